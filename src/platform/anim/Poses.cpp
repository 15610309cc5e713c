/*
 * Computes a figure's pose purely from a motion and a time, with no stored state, so equal inputs
 * give equal frames. Evaluate starts from an all-zero frame, which means the rest pose, and many
 * motions then take a shared base (Stride, Seated or IdleBreathing) and overwrite or add to its
 * values, so the base must come first. CycleLength has to agree with the wave periods used in
 * Evaluate. Blend mixes two finished frames, and the name functions link body parts to a figure's
 * child objects.
 */
#include "platform/anim/Poses.h"

#include <cmath>

namespace sr::Poses {

namespace {

using P = BodyPart;

// A sine between -1 and 1 that repeats every `cycle` seconds, which must not be zero. `phase` is a
// fraction of a cycle: 0.5 turns the wave upside down. With a cycle of 1, 0.25 seconds gives
// sin(pi / 2) = 1.
float Wave(float seconds, float cycle, float phase = 0.0f) {
    return std::sin((seconds / cycle + phase) * 2.0f * Mathf::PI);
}

// Legs and arms swinging in opposition, the torso bobbing twice a stride.
PoseFrame Stride(float s, float cycle, float leg, float arm, float lean, float bob) {
    PoseFrame f;
    const float w = Wave(s, cycle);
    // For Walk (leg 30, arm 25) a quarter into the cycle, w is 1: the left leg is at -30, forward,
    // and the left arm at 25, back, while the right side does the reverse.
    f[P::LeftLeg].euler.x = -leg * w;
    f[P::RightLeg].euler.x = leg * w;
    f[P::LeftArm].euler.x = arm * w;
    f[P::RightArm].euler.x = -arm * w;
    f[P::Body].euler.x = lean;
    // The absolute value makes two humps of one sine wave. With the positive bobs passed in here
    // the hips never sink below rest height.
    f[P::Hips].offset.y = bob * std::fabs(w);
    f[P::Head].euler.x = -lean * 0.5f;
    return f;
}

// Thighs forward and the body lowered; `drop` is how far the hips go down.
PoseFrame Seated(float s, float drop, float lean) {
    PoseFrame f;
    f[P::Hips].offset.y = -drop;
    // A quarter turn forward brings a hanging leg level.
    f[P::LeftLeg].euler.x = -90.0f;
    f[P::RightLeg].euler.x = -90.0f;
    // The 3 second sway matches the default cycle length, which the seated poses use.
    f[P::Body].euler.x = lean + 1.5f * Wave(s, 3.0f);
    return f;
}

// Every wave of a motion repeats within its cycle, so a state loops without a jump.
PoseFrame IdleBreathing(float s, float period = 3.0f) {
    PoseFrame f;
    f[P::Body].euler.x = 1.5f * Wave(s, period);
    f[P::Hips].offset.y = 0.01f * Wave(s, period);
    // Opposite signs about Z mirror the arms: the left moves between -6 and -2 degrees, the right
    // between 2 and 6.
    f[P::LeftArm].euler.z = -4.0f - 2.0f * Wave(s, period);
    f[P::RightArm].euler.z = 4.0f + 2.0f * Wave(s, period);
    return f;
}

}  // namespace

// Each wave period in Evaluate must fit a whole number of times into the value here, as PsycoRun's
// 0.25 goes twice into 0.5; otherwise the loop jumps at its seam. Changing the pace of a motion
// means changing both places.
float CycleLength(Pose pose) {
    switch (pose) {
        case Pose::Walk:
            return 1.0f;
        case Pose::Run:
            return 0.6f;
        case Pose::SlowRun:
            return 0.8f;
        case Pose::PsycoRun:
            return 0.5f;
        case Pose::Dance:
            return 0.8f;
        case Pose::Yelling:
            return 0.4f;
        case Pose::ClimbingRope:
            return 1.2f;
        case Pose::Idle2:
            return 4.0f;
        case Pose::Hanging:
            return 2.5f;
        // The duration of the fall, not of a loop; Evaluate divides by it.
        case Pose::Dead:
            return 0.5f;
        // The remaining motions use waves of 3, 1.5, 1 or 0.5 seconds, which all fit evenly into
        // 3.
        default:
            return 3.0f;
    }
}

PoseFrame Evaluate(Pose pose, float s) {
    PoseFrame f;
    switch (pose) {
        case Pose::None:
            break;
        case Pose::Idle:
            f = IdleBreathing(s);
            break;
        case Pose::Idle2:  // looks around
            f = IdleBreathing(s, 4.0f);
            f[P::Head].euler.y = 40.0f * Wave(s, 4.0f);
            f[P::Head].euler.x = 5.0f * Wave(s, 2.0f);
            break;
        case Pose::Idle3:  // hands on hips, weight from foot to foot
            f = IdleBreathing(s);
            // Plain assignment replaces the breathing sway of the arms; the torso and the hip
            // height keep theirs.
            f[P::LeftArm].euler.z = -35.0f;
            f[P::RightArm].euler.z = 35.0f;
            f[P::LeftArm].euler.x = 20.0f;
            f[P::RightArm].euler.x = 20.0f;
            f[P::Hips].euler.z = 4.0f * Wave(s, 3.0f);
            f[P::Hips].offset.x = 0.03f * Wave(s, 3.0f);
            break;
        case Pose::Walk:
            f = Stride(s, 1.0f, 30.0f, 25.0f, 3.0f, 0.03f);
            break;
        case Pose::SlowRun:
            f = Stride(s, 0.8f, 40.0f, 35.0f, 8.0f, 0.05f);
            break;
        case Pose::Run:
            f = Stride(s, 0.6f, 55.0f, 50.0f, 15.0f, 0.08f);
            // Subtracting keeps the swing from Stride and moves its range from -50..50 to -70..30.
            f[P::LeftArm].euler.x -= 20.0f;  // arms held bent forward
            f[P::RightArm].euler.x -= 20.0f;
            break;
        case Pose::PsycoRun:
            // An arm swing of 0 leaves the arms to the lines below, which raise and shake them.
            f = Stride(s, 0.5f, 60.0f, 0.0f, 20.0f, 0.1f);
            f[P::LeftArm].euler.z = -150.0f + 25.0f * Wave(s, 0.25f);
            // The half-cycle phase mirrors the left arm: when that is at -125, this one is at 125.
            f[P::RightArm].euler.z = 150.0f + 25.0f * Wave(s, 0.25f, 0.5f);
            f[P::Head].euler.z = 15.0f * Wave(s, 0.25f);
            break;
        case Pose::Sit:
            f = Seated(s, 0.45f, 0.0f);
            f[P::LeftArm].euler.x = -25.0f;
            f[P::RightArm].euler.x = -25.0f;
            break;
        case Pose::SitOnRoad:
            f = Seated(s, 0.9f, -12.0f);
            f[P::LeftArm].euler.x = 35.0f;  // leaning back on the hands
            f[P::RightArm].euler.x = 35.0f;
            break;
        case Pose::Drive:
            f = Seated(s, 0.45f, -5.0f);
            f[P::LeftArm].euler.x = -70.0f;
            f[P::RightArm].euler.x = -70.0f;
            // Both arms get the same sign, unlike the mirrored idle sway, so they tilt to one side
            // together.
            f[P::LeftArm].euler.z = -8.0f * Wave(s, 3.0f);  // a hand on the wheel
            f[P::RightArm].euler.z = -8.0f * Wave(s, 3.0f);
            break;
        case Pose::Dance: {
            const float w = Wave(s, 0.8f);
            f[P::Hips].offset.x = 0.08f * w;
            // A quarter-cycle phase puts the peak where w is 0, so the hips are highest in the
            // middle and at rest height at either side.
            f[P::Hips].offset.y = 0.04f * std::fabs(Wave(s, 0.8f, 0.25f));
            f[P::Hips].euler.z = 10.0f * w;
            f[P::Body].euler.z = -6.0f * w;
            f[P::LeftArm].euler.x = -150.0f + 30.0f * w;
            f[P::RightArm].euler.x = -150.0f - 30.0f * w;
            // max and min split the wave so that the legs take turns: w = 1 gives left -20 and
            // right 0, w = -1 gives left 0 and right -20. Neither leg swings back.
            f[P::LeftLeg].euler.x = -20.0f * std::max(0.0f, w);
            f[P::RightLeg].euler.x = 20.0f * std::min(0.0f, w);
            f[P::Head].euler.x = 8.0f * Wave(s, 0.4f);
            break;
        }
        case Pose::Dead: {
            // Clamping holds the final pose once the fall is over, so the time must arrive
            // unwrapped or the figure would stand up again. At 0.25 seconds k is 0.5 and fall
            // 0.25, which tips the hips by -22.5 degrees.
            const float k = Mathf::Clamp01(s / CycleLength(pose));
            const float fall = k * k;  // speeds up as it goes over
            f[P::Hips].euler.x = -90.0f * fall;
            f[P::Hips].offset.y = -0.85f * fall;
            f[P::LeftArm].euler.z = -60.0f * fall;
            f[P::RightArm].euler.z = 60.0f * fall;
            f[P::Head].euler.y = 30.0f * fall;
            break;
        }
        case Pose::Crouch:
            f[P::Hips].offset.y = -0.4f + 0.01f * Wave(s, 3.0f);
            f[P::LeftLeg].euler.x = -60.0f;
            f[P::RightLeg].euler.x = -60.0f;
            f[P::Body].euler.x = 30.0f;
            f[P::Head].euler.x = -20.0f;
            f[P::LeftArm].euler.x = -20.0f;
            f[P::RightArm].euler.x = -20.0f;
            break;
        case Pose::ClimbingRope: {
            const float w = Wave(s, 1.2f);
            f[P::LeftArm].euler.x = -170.0f + 15.0f * w;
            f[P::RightArm].euler.x = -170.0f - 15.0f * w;
            // The legs take turns as in Dance, each moving between -30 and -50.
            f[P::LeftLeg].euler.x = -30.0f - 20.0f * std::max(0.0f, w);
            f[P::RightLeg].euler.x = -30.0f + 20.0f * std::min(0.0f, w);
            f[P::Hips].offset.y = 0.05f * w;
            break;
        }
        case Pose::Shoot: {
            f = IdleBreathing(s);
            // Cutting off the negative half gives a kick lasting 0.25 seconds, then 0.25 seconds
            // of stillness. At the peak of 8 the right arm is at -82 and the torso angle is 2.4
            // lower.
            const float recoil = std::max(0.0f, Wave(s, 0.5f)) * 8.0f;
            f[P::RightArm].euler = Vector3(-90.0f + recoil, 0.0f, 0.0f);
            f[P::LeftArm].euler = Vector3(-80.0f + recoil, 20.0f, 0.0f);
            f[P::Body].euler.x -= recoil * 0.3f;
            break;
        }
        case Pose::WithGun:
            f = IdleBreathing(s);
            // Assigning the whole vector also clears the Z sway that IdleBreathing put on the
            // arms.
            f[P::RightArm].euler = Vector3(-60.0f, 0.0f, 0.0f);
            f[P::LeftArm].euler = Vector3(-55.0f, 25.0f, 0.0f);
            break;
        case Pose::Yelling: {
            const float w = Wave(s, 0.4f);
            f[P::LeftArm].euler = Vector3(-120.0f + 15.0f * w, 0.0f, -20.0f);
            f[P::RightArm].euler = Vector3(-120.0f - 15.0f * w, 0.0f, 20.0f);
            f[P::Head].euler = Vector3(-15.0f, 10.0f * w, 0.0f);
            f[P::Body].euler.x = -5.0f;
            break;
        }
        case Pose::TalkingOnPhone:
            f = IdleBreathing(s);
            f[P::RightArm].euler = Vector3(-150.0f, 0.0f, -35.0f);  // hand at the ear
            f[P::LeftArm].euler.x = -20.0f - 15.0f * Wave(s, 3.0f);
            f[P::Head].euler.z = 10.0f;
            f[P::Head].euler.x = 5.0f * Wave(s, 1.5f);
            break;
        case Pose::GirlTalking:
            f = IdleBreathing(s);
            f[P::LeftArm].euler.x = -40.0f + 20.0f * Wave(s, 1.5f);
            // Half a cycle apart, the arms alternate: one is at -20 while the other is at -60.
            f[P::RightArm].euler.x = -40.0f + 20.0f * Wave(s, 1.5f, 0.5f);
            f[P::LeftArm].euler.z = -15.0f;
            f[P::RightArm].euler.z = 15.0f;
            f[P::Head].euler.x = 6.0f * Wave(s, 1.0f);
            f[P::Hips].euler.z = 3.0f * Wave(s, 3.0f);
            break;
        case Pose::TellingSecret:
            f = IdleBreathing(s);
            f[P::Body].euler.z = 15.0f;
            f[P::Body].euler.x = 10.0f;
            f[P::RightArm].euler = Vector3(-130.0f, 0.0f, -20.0f);  // hand at the mouth
            f[P::Head].euler = Vector3(5.0f, 0.0f, 12.0f + 3.0f * Wave(s, 1.5f));
            break;
        case Pose::Hanging: {
            const float w = Wave(s, 2.5f);
            f[P::LeftArm].euler.x = 180.0f;
            f[P::RightArm].euler.x = 180.0f;
            f[P::Hips].euler.x = 5.0f * w;
            f[P::LeftLeg].euler.x = 10.0f * w;
            // The phase runs this leg 0.5 seconds ahead of the left one, so the legs do not swing
            // in unison. A phase shift leaves the period alone, so the loop still closes.
            f[P::RightLeg].euler.x = 10.0f * Wave(s, 2.5f, 0.2f);
            break;
        }
    }
    return f;
}

// Mixes each axis as a plain number: a quarter of the way from 0 to -90 is -22.5. Values of `t`
// outside 0..1 give `a` or `b` exactly or nearly so, never an overshoot.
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
    // Reached for Count or a value outside the enum. The result is empty, not null, whereas
    // PartAltName uses null for no name.
    return "";
}

const char* PartAltName(BodyPart p) { return p == BodyPart::Body ? "Torso" : nullptr; }

}  // namespace sr::Poses
