#include "platform/vehicle/OnScreenDriveControls.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/vehicle/DriverInputHub.h"

namespace sr {

void OnScreenDriveControls::Describe(TypeInfo<OnScreenDriveControls>& t) {
    t.field("wheel", &OnScreenDriveControls::wheel)
        .field("gas", &OnScreenDriveControls::gas)
        .field("brake", &OnScreenDriveControls::brake)
        .field("left", &OnScreenDriveControls::left)
        .field("right", &OnScreenDriveControls::right)
        .field("gearSlider", &OnScreenDriveControls::gearSlider)
        .field("wheelGroup", &OnScreenDriveControls::wheelGroup)
        .field("arrowGroup", &OnScreenDriveControls::arrowGroup)
        .field("controlType", &OnScreenDriveControls::controlType)
        .field("arrowSteerSpeed", &OnScreenDriveControls::arrowSteerSpeed)
        .method("ChangeControl", &OnScreenDriveControls::ChangeControl);
}

// Any stored text other than "arrows" gives the wheel, so an unknown setting still yields a mode
// that can steer.
DriveControlType OnScreenDriveControls::PlayersChoice() {
    return PlayerSettings::Current().onScreenControls == "arrows" ? DriveControlType::TouchButton
                                                                  : DriveControlType::SteeringWheel;
}

// The words written here must match the one PlayersChoice compares with, or the choice is lost at
// the next level.
void OnScreenDriveControls::KeepChoice(DriveControlType t) {
    PlayerSettings& s = PlayerSettings::Current();
    s.onScreenControls = t == DriveControlType::TouchButton ? "arrows" : "wheel";
    s.controlsChosen = true;
    PlayerSettings::SaveCurrent();
}

// Every level opens with the controls the player chose, whatever the scene was saved with.
void OnScreenDriveControls::Start() { SetControlType(PlayersChoice()); }

// A switch in play is a choice too: the next level opens with it.
void OnScreenDriveControls::ChangeControl() {
    SetControlType(controlType == DriveControlType::SteeringWheel
                       ? DriveControlType::TouchButton
                       : DriveControlType::SteeringWheel);
    // SetControlType has already stored the new mode, so this saves the mode switched to, not the
    // one left.
    KeepChoice(controlType);
}

void OnScreenDriveControls::SetControlType(DriveControlType t) {
    controlType = t;
    // Steering built up by the arrows must not carry over into the new mode.
    arrowSteer_ = 0.0f;
    ShowMode();
}

void OnScreenDriveControls::ShowMode() {
    bool wheelMode = controlType == DriveControlType::SteeringWheel;
    if (wheelGroup) wheelGroup->SetActive(wheelMode);
    if (arrowGroup) arrowGroup->SetActive(!wheelMode);
}

// A wheel or pedal that is unset or inactive leaves its part of the input at the default. The gear
// slider is read even when it is inactive.
DriverInput OnScreenDriveControls::current() const {
    DriverInput in;
    if (controlType == DriveControlType::SteeringWheel) {
        if (wheel && wheel->isActiveAndEnabled()) in.steer = wheel->steer();
    } else {
        in.steer = arrowSteer_;
    }
    if (gas && gas->isActiveAndEnabled()) in.throttle = gas->value();
    if (brake && brake->isActiveAndEnabled()) in.brake = brake->value();
    if (gearSlider) in.gear = gearSlider->reverse() ? DriveGear::Reverse : DriveGear::Drive;
    return in;
}

void OnScreenDriveControls::Update() {
    // Both arrows held cancel out: -1 + 1 = 0. At the default speed of 2.5, going from the middle
    // to full lock takes 0.4 s, and from one lock to the other 0.8 s.
    float target = 0.0f;
    if (left && left->held()) target -= 1.0f;
    if (right && right->held()) target += 1.0f;
    // Let go, the arrows centre the steering as fast as they turned it.
    arrowSteer_ =
        Mathf::MoveTowards(arrowSteer_, target, arrowSteerSpeed * Time::unscaledDeltaTime());
    if (World* w = gameObject()->world()) w->system<DriverInputHub>().Set(kSource, current());
}

void OnScreenDriveControls::LateUpdate() {
    World* w = gameObject()->world();
    auto* hub = w ? w->findSystem<DriverInputHub>() : nullptr;
    if (!hub) return;
    const DriverInput all = hub->Combined();
    if (wheel) wheel->ShowSteer(all.steer);
    constexpr float kPressed = 0.05f;
    // A pedal under a finger keeps its own look; a free one looks pressed only above 0.05, so a
    // faint trigger reading of 0.03 does not show.
    if (gas && !gas->held()) gas->ShowPressed(all.throttle > kPressed);
    if (brake && !brake->held()) brake->ShowPressed(all.brake > kPressed);
    // The slider follows a gear chosen elsewhere; its own record then names that gear, so
    // it changes nothing.
    const bool reverse = hub->gear() == DriveGear::Reverse;
    if (gearSlider && gearSlider->reverse() != reverse) gearSlider->SetReverse(reverse);
}

// No Update replaces the last "touch" record while this is disabled, so it is released here rather
// than left to go on driving the bus.
void OnScreenDriveControls::OnDisable() {
    arrowSteer_ = 0.0f;
    if (World* w = gameObject()->world())
        if (auto* hub = w->findSystem<DriverInputHub>()) hub->Release(kSource);
}

}  // namespace sr
