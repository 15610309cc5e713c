#pragma once
// Procedural motions for the figures made of simple meshes. A figure is a root object
// with children named after its parts, found anywhere below it:
//
//   Hips      pivot of the whole body at hip height; carries the rest (optional)
//   Body      the torso (also "Torso")
//   Head, LeftArm, RightArm, LeftLeg, RightLeg
//
// Each limb's origin sits at its joint (shoulder, hip) with its mesh hanging down the
// local -Y axis, so a rotation about X swings it forward (negative) or back (positive).
// A motion gives every part a rotation (Euler degrees, on top of its rest rotation) and
// an offset (on top of its rest position) for a moment of the motion.
#include <array>

#include "platform/core/EnumTable.h"
#include "platform/math/Math.h"

namespace sr {

SR_ENUM(Pose, None = 0, Idle, Idle2, Idle3, Walk, Run, SlowRun, PsycoRun, Sit, SitOnRoad, Drive,
        Dance, Dead, Crouch, ClimbingRope, Shoot, WithGun, Yelling, TalkingOnPhone, GirlTalking,
        TellingSecret, Hanging)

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

// The frame of `pose` at `seconds` into it. Cyclic motions repeat; Dead falls over
// once and stays down.
PoseFrame Evaluate(Pose pose, float seconds);
// Seconds of one cycle (the unit of a state's normalised time).
float CycleLength(Pose pose);
PoseFrame Blend(const PoseFrame& a, const PoseFrame& b, float t);
// The child name of a part (and an alternative name, or null).
const char* PartName(BodyPart p);
const char* PartAltName(BodyPart p);

}  // namespace Poses
}  // namespace sr
