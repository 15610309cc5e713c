#include "platform/anim/PoseFrame.h"

namespace sr::Poses {

PoseFrame Blend(const PoseFrame& a, const PoseFrame& b, float t) {
    PoseFrame out;
    t = Mathf::Clamp01(t);
    for (int i = 0; i < kBodyPartCount; ++i) {
        out.parts[i].euler = a.parts[i].euler + (b.parts[i].euler - a.parts[i].euler) * t;
        out.parts[i].offset = a.parts[i].offset + (b.parts[i].offset - a.parts[i].offset) * t;
    }
    return out;
}

const char* PartName(BodyPart p) {
    switch (p) {
        case BodyPart::Hips:
            return "Hips";
        case BodyPart::Body:
            return "Body";
        case BodyPart::Head:
            return "Head";
        case BodyPart::LeftArm:
            return "LeftArm";
        case BodyPart::RightArm:
            return "RightArm";
        case BodyPart::LeftLeg:
            return "LeftLeg";
        case BodyPart::RightLeg:
            return "RightLeg";
        case BodyPart::Count:
            break;
    }
    return "";
}

const char* PartAltName(BodyPart p) { return p == BodyPart::Body ? "Torso" : nullptr; }

}  // namespace sr::Poses
