#include "platform/vehicle/DriverInputBridge.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/vehicle/DriverInputHub.h"

namespace sr {

namespace {
DriveGear Other(DriveGear g) {
    return g == DriveGear::Drive ? DriveGear::Reverse : DriveGear::Drive;
}
// Opposite keys held together cancel to 0.
float Axis(bool neg, bool pos) { return (pos ? 1.0f : 0.0f) - (neg ? 1.0f : 0.0f); }
}  // namespace

void DriverInputBridge::OnFrameStart() {
    InputSystem& in = world_->system<InputSystem>();
    DriverInputHub& hub = world_->system<DriverInputHub>();

    const PlayerSettings& settings = PlayerSettings::Current();
    auto held = [&](DriveAction a) {
        for (KeyCode k : settings.Keys(a))
            if (in.GetKey(k)) return true;
        return false;
    };
    for (KeyCode k : settings.Keys(DriveAction::Gear))
        if (in.GetKeyDown(k)) {
            keyboardGear_ = Other(keyboardGear_);
            // Stops at the first key, so two gear keys pressed in one frame do not toggle twice
            // and cancel out.
            break;
        }
    // Sensitivity scales how far a full press or a full stick turns the wheel.
    float sensitivity = settings.steeringSensitivity;
    // At sensitivity 0.5 a full press steers 0.5; at 2 a stick at 0.6 gives 1.2, clamped to 1.
    auto steer = [sensitivity](float v) { return std::clamp(v * sensitivity, -1.0f, 1.0f); };
    DriverInput keys;
    keys.steer = steer(Axis(held(DriveAction::Left), held(DriveAction::Right)));
    keys.throttle = held(DriveAction::Throttle) ? 1.0f : 0.0f;
    keys.brake = held(DriveAction::Brake) ? 1.0f : 0.0f;
    keys.handbrake = held(DriveAction::Handbrake);
    keys.gear = keyboardGear_;
    hub.Set("keyboard", keys);

    if (in.gamepadCount() > 0) {
        if (in.GetGamepadButtonDown(GamepadButton::Y)) padGear_ = Other(padGear_);
        DriverInput pad;
        float x = in.GetGamepadAxis(GamepadAxis::LeftX);
        // The dead zone tests the raw stick, so sensitivity does not change its size.
        pad.steer = std::abs(x) < 0.15f ? 0.0f : steer(x);
        pad.throttle = in.GetGamepadAxis(GamepadAxis::TriggerRight);
        pad.brake = in.GetGamepadAxis(GamepadAxis::TriggerLeft);
        pad.handbrake = in.GetGamepadButton(GamepadButton::A);
        pad.gear = padGear_;
        hub.Set("gamepad", pad);
    } else if (hub.Get("gamepad")) {
        // Hub records stay until released, so without this an unplugged pad would keep its last
        // throttle or steering applied.
        hub.Release("gamepad");
    }

    DriverInput script;
    script.steer = in.control("steer");
    script.throttle = in.control("throttle");
    script.brake = in.control("brake");
    script.gear = in.control("gear") > 0.5f ? DriveGear::Reverse : DriveGear::Drive;
    hub.Set("script", script);
}

}  // namespace sr
