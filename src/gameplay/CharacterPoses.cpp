#include "gameplay/CharacterPoses.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/PoseTable.h"

namespace sr {

namespace {

using P = BodyPart;

float Wave(float seconds, float cycle, float phase = 0.0f) {
    return std::sin((seconds / cycle + phase) * 2.0f * Mathf::PI);
}

// Legs and arms swinging in opposition, the torso bobbing twice a stride.
PoseFrame Stride(float s, float cycle, float leg, float arm, float lean, float bob) {
    PoseFrame f;
    const float w = Wave(s, cycle);
    f[P::LeftLeg].euler.x = -leg * w;
    f[P::RightLeg].euler.x = leg * w;
    f[P::LeftArm].euler.x = arm * w;
    f[P::RightArm].euler.x = -arm * w;
    f[P::Body].euler.x = lean;
    f[P::Hips].offset.y = bob * std::fabs(w);
    f[P::Head].euler.x = -lean * 0.5f;
    return f;
}

// Thighs forward and the body lowered; `drop` is how far the hips go down.
PoseFrame Seated(float s, float drop, float lean) {
    PoseFrame f;
    f[P::Hips].offset.y = -drop;
    f[P::LeftLeg].euler.x = -90.0f;
    f[P::RightLeg].euler.x = -90.0f;
    f[P::Body].euler.x = lean + 1.5f * Wave(s, 3.0f);
    return f;
}

// Every wave of a motion repeats within its cycle, so a state loops without a jump.
PoseFrame IdleBreathing(float s, float period = 3.0f) {
    PoseFrame f;
    f[P::Body].euler.x = 1.5f * Wave(s, period);
    f[P::Hips].offset.y = 0.01f * Wave(s, period);
    f[P::LeftArm].euler.z = -4.0f - 2.0f * Wave(s, period);
    f[P::RightArm].euler.z = 4.0f + 2.0f * Wave(s, period);
    return f;
}

constexpr float kDeadCycle = 0.5f;

PoseFrame Idle(float s) { return IdleBreathing(s); }

PoseFrame Idle2(float s) {  // looks around
    PoseFrame f = IdleBreathing(s, 4.0f);
    f[P::Head].euler.y = 40.0f * Wave(s, 4.0f);
    f[P::Head].euler.x = 5.0f * Wave(s, 2.0f);
    return f;
}

PoseFrame Idle3(float s) {  // hands on hips, weight from foot to foot
    PoseFrame f = IdleBreathing(s);
    f[P::LeftArm].euler.z = -35.0f;
    f[P::RightArm].euler.z = 35.0f;
    f[P::LeftArm].euler.x = 20.0f;
    f[P::RightArm].euler.x = 20.0f;
    f[P::Hips].euler.z = 4.0f * Wave(s, 3.0f);
    f[P::Hips].offset.x = 0.03f * Wave(s, 3.0f);
    return f;
}

PoseFrame Walk(float s) { return Stride(s, 1.0f, 30.0f, 25.0f, 3.0f, 0.03f); }

PoseFrame SlowRun(float s) { return Stride(s, 0.8f, 40.0f, 35.0f, 8.0f, 0.05f); }

PoseFrame Run(float s) {
    PoseFrame f = Stride(s, 0.6f, 55.0f, 50.0f, 15.0f, 0.08f);
    f[P::LeftArm].euler.x -= 20.0f;  // arms held bent forward
    f[P::RightArm].euler.x -= 20.0f;
    return f;
}

PoseFrame PsycoRun(float s) {
    PoseFrame f = Stride(s, 0.5f, 60.0f, 0.0f, 20.0f, 0.1f);
    f[P::LeftArm].euler.z = -150.0f + 25.0f * Wave(s, 0.25f);
    f[P::RightArm].euler.z = 150.0f + 25.0f * Wave(s, 0.25f, 0.5f);
    f[P::Head].euler.z = 15.0f * Wave(s, 0.25f);
    return f;
}

PoseFrame Sit(float s) {
    PoseFrame f = Seated(s, 0.45f, 0.0f);
    f[P::LeftArm].euler.x = -25.0f;
    f[P::RightArm].euler.x = -25.0f;
    return f;
}

PoseFrame SitOnRoad(float s) {
    PoseFrame f = Seated(s, 0.9f, -12.0f);
    f[P::LeftArm].euler.x = 35.0f;  // leaning back on the hands
    f[P::RightArm].euler.x = 35.0f;
    return f;
}

PoseFrame Drive(float s) {
    PoseFrame f = Seated(s, 0.45f, -5.0f);
    f[P::LeftArm].euler.x = -70.0f;
    f[P::RightArm].euler.x = -70.0f;
    f[P::LeftArm].euler.z = -8.0f * Wave(s, 3.0f);  // a hand on the wheel
    f[P::RightArm].euler.z = -8.0f * Wave(s, 3.0f);
    return f;
}

PoseFrame Dance(float s) {
    PoseFrame f;
    const float w = Wave(s, 0.8f);
    f[P::Hips].offset.x = 0.08f * w;
    f[P::Hips].offset.y = 0.04f * std::fabs(Wave(s, 0.8f, 0.25f));
    f[P::Hips].euler.z = 10.0f * w;
    f[P::Body].euler.z = -6.0f * w;
    f[P::LeftArm].euler.x = -150.0f + 30.0f * w;
    f[P::RightArm].euler.x = -150.0f - 30.0f * w;
    f[P::LeftLeg].euler.x = -20.0f * std::max(0.0f, w);
    f[P::RightLeg].euler.x = 20.0f * std::min(0.0f, w);
    f[P::Head].euler.x = 8.0f * Wave(s, 0.4f);
    return f;
}

// Falls over once and stays down.
PoseFrame Dead(float s) {
    PoseFrame f;
    const float k = Mathf::Clamp01(s / kDeadCycle);
    const float fall = k * k;  // speeds up as it goes over
    f[P::Hips].euler.x = -90.0f * fall;
    f[P::Hips].offset.y = -0.85f * fall;
    f[P::LeftArm].euler.z = -60.0f * fall;
    f[P::RightArm].euler.z = 60.0f * fall;
    f[P::Head].euler.y = 30.0f * fall;
    return f;
}

PoseFrame Crouch(float s) {
    PoseFrame f;
    f[P::Hips].offset.y = -0.4f + 0.01f * Wave(s, 3.0f);
    f[P::LeftLeg].euler.x = -60.0f;
    f[P::RightLeg].euler.x = -60.0f;
    f[P::Body].euler.x = 30.0f;
    f[P::Head].euler.x = -20.0f;
    f[P::LeftArm].euler.x = -20.0f;
    f[P::RightArm].euler.x = -20.0f;
    return f;
}

PoseFrame ClimbingRope(float s) {
    PoseFrame f;
    const float w = Wave(s, 1.2f);
    f[P::LeftArm].euler.x = -170.0f + 15.0f * w;
    f[P::RightArm].euler.x = -170.0f - 15.0f * w;
    f[P::LeftLeg].euler.x = -30.0f - 20.0f * std::max(0.0f, w);
    f[P::RightLeg].euler.x = -30.0f + 20.0f * std::min(0.0f, w);
    f[P::Hips].offset.y = 0.05f * w;
    return f;
}

PoseFrame Shoot(float s) {
    PoseFrame f = IdleBreathing(s);
    const float recoil = std::max(0.0f, Wave(s, 0.5f)) * 8.0f;
    f[P::RightArm].euler = Vector3(-90.0f + recoil, 0.0f, 0.0f);
    f[P::LeftArm].euler = Vector3(-80.0f + recoil, 20.0f, 0.0f);
    f[P::Body].euler.x -= recoil * 0.3f;
    return f;
}

PoseFrame WithGun(float s) {
    PoseFrame f = IdleBreathing(s);
    f[P::RightArm].euler = Vector3(-60.0f, 0.0f, 0.0f);
    f[P::LeftArm].euler = Vector3(-55.0f, 25.0f, 0.0f);
    return f;
}

PoseFrame Yelling(float s) {
    PoseFrame f;
    const float w = Wave(s, 0.4f);
    f[P::LeftArm].euler = Vector3(-120.0f + 15.0f * w, 0.0f, -20.0f);
    f[P::RightArm].euler = Vector3(-120.0f - 15.0f * w, 0.0f, 20.0f);
    f[P::Head].euler = Vector3(-15.0f, 10.0f * w, 0.0f);
    f[P::Body].euler.x = -5.0f;
    return f;
}

PoseFrame TalkingOnPhone(float s) {
    PoseFrame f = IdleBreathing(s);
    f[P::RightArm].euler = Vector3(-150.0f, 0.0f, -35.0f);  // hand at the ear
    f[P::LeftArm].euler.x = -20.0f - 15.0f * Wave(s, 3.0f);
    f[P::Head].euler.z = 10.0f;
    f[P::Head].euler.x = 5.0f * Wave(s, 1.5f);
    return f;
}

PoseFrame GirlTalking(float s) {
    PoseFrame f = IdleBreathing(s);
    f[P::LeftArm].euler.x = -40.0f + 20.0f * Wave(s, 1.5f);
    f[P::RightArm].euler.x = -40.0f + 20.0f * Wave(s, 1.5f, 0.5f);
    f[P::LeftArm].euler.z = -15.0f;
    f[P::RightArm].euler.z = 15.0f;
    f[P::Head].euler.x = 6.0f * Wave(s, 1.0f);
    f[P::Hips].euler.z = 3.0f * Wave(s, 3.0f);
    return f;
}

PoseFrame TellingSecret(float s) {
    PoseFrame f = IdleBreathing(s);
    f[P::Body].euler.z = 15.0f;
    f[P::Body].euler.x = 10.0f;
    f[P::RightArm].euler = Vector3(-130.0f, 0.0f, -20.0f);  // hand at the mouth
    f[P::Head].euler = Vector3(5.0f, 0.0f, 12.0f + 3.0f * Wave(s, 1.5f));
    return f;
}

PoseFrame Hanging(float s) {
    PoseFrame f;
    const float w = Wave(s, 2.5f);
    f[P::LeftArm].euler.x = 180.0f;
    f[P::RightArm].euler.x = 180.0f;
    f[P::Hips].euler.x = 5.0f * w;
    f[P::LeftLeg].euler.x = 10.0f * w;
    f[P::RightLeg].euler.x = 10.0f * Wave(s, 2.5f, 0.2f);
    return f;
}

}  // namespace

void CharacterPoses::Install() {
    PoseTable::Install(
        {
            {"None", {3.0f, nullptr}},
            {"Idle", {3.0f, Idle}},
            {"Idle2", {4.0f, Idle2}},
            {"Idle3", {3.0f, Idle3}},
            {"Walk", {1.0f, Walk}},
            {"Run", {0.6f, Run}},
            {"SlowRun", {0.8f, SlowRun}},
            {"PsycoRun", {0.5f, PsycoRun}},
            {"Sit", {3.0f, Sit}},
            {"SitOnRoad", {3.0f, SitOnRoad}},
            {"Drive", {3.0f, Drive}},
            {"Dance", {0.8f, Dance}},
            {"Dead", {kDeadCycle, Dead}},
            {"Crouch", {3.0f, Crouch}},
            {"ClimbingRope", {1.2f, ClimbingRope}},
            {"Shoot", {3.0f, Shoot}},
            {"WithGun", {3.0f, WithGun}},
            {"Yelling", {0.4f, Yelling}},
            {"TalkingOnPhone", {3.0f, TalkingOnPhone}},
            {"GirlTalking", {3.0f, GirlTalking}},
            {"TellingSecret", {3.0f, TellingSecret}},
            {"Hanging", {2.5f, Hanging}},
        },
        "Idle");
}

}  // namespace sr
