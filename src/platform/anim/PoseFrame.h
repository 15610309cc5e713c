#pragma once
// The parts of a figure made of simple meshes, and one moment of a motion on them. A
// figure is a root object with children named after its parts, found anywhere below it:
//
//   Hips      pivot of the whole body at hip height; carries the rest (optional)
//   Body      the torso (also "Torso")
//   Head, LeftArm, RightArm, LeftLeg, RightLeg
//
// Each limb's origin sits at its joint (shoulder, hip) with its mesh hanging down the
// local -Y axis, so a rotation about X swings it forward (negative) or back (positive).
// A frame gives every part a rotation (Euler degrees, on top of its rest rotation) and
// an offset (on top of its rest position). The motions themselves are the game's
// (PoseTable.h).
#include <array>

#include "platform/math/Math.h"

namespace sr {

enum class BodyPart { Hips = 0, Body, Head, LeftArm, RightArm, LeftLeg, RightLeg, Count };
constexpr int kBodyPartCount = static_cast<int>(BodyPart::Count);

struct PartPose {
    Vector3 euler{0.0f};
    Vector3 offset{0.0f};
};

struct PoseFrame {
    std::array<PartPose, kBodyPartCount> parts{};
    PartPose& operator[](BodyPart p) { return parts[static_cast<int>(p)]; }
    const PartPose& operator[](BodyPart p) const { return parts[static_cast<int>(p)]; }
};

namespace Poses {

PoseFrame Blend(const PoseFrame& a, const PoseFrame& b, float t);
// The child name of a part (and an alternative name, or null).
const char* PartName(BodyPart p);
const char* PartAltName(BodyPart p);

}  // namespace Poses
}  // namespace sr
