#include "platform/vehicle/DriverInputBridge.h"

#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/vehicle/DriverInputHub.h"

namespace sr {

namespace {
DriveGear Other(DriveGear g) {
    return g == DriveGear::Drive ? DriveGear::Reverse : DriveGear::Drive;
}
float Axis(bool neg, bool pos) { return (pos ? 1.0f : 0.0f) - (neg ? 1.0f : 0.0f); }
}  // namespace

void DriverInputBridge::OnFrameStart() {
    InputSystem& in = world_->system<InputSystem>();
    DriverInputHub& hub = world_->system<DriverInputHub>();

    if (in.GetKeyDown(KeyCode::R)) keyboardGear_ = Other(keyboardGear_);
    DriverInput keys;
    keys.steer = Axis(in.GetKey(KeyCode::LeftArrow) || in.GetKey(KeyCode::A),
                      in.GetKey(KeyCode::RightArrow) || in.GetKey(KeyCode::D));
    keys.throttle = in.GetKey(KeyCode::UpArrow) || in.GetKey(KeyCode::W) ? 1.0f : 0.0f;
    keys.brake = in.GetKey(KeyCode::DownArrow) || in.GetKey(KeyCode::S) ? 1.0f : 0.0f;
    keys.handbrake = in.GetKey(KeyCode::Space);
    keys.gear = keyboardGear_;
    hub.Set("keyboard", keys);

    if (in.gamepadCount() > 0) {
        if (in.GetGamepadButtonDown(GamepadButton::Y)) padGear_ = Other(padGear_);
        DriverInput pad;
        float x = in.GetGamepadAxis(GamepadAxis::LeftX);
        pad.steer = std::abs(x) < 0.15f ? 0.0f : x;
        pad.throttle = in.GetGamepadAxis(GamepadAxis::TriggerRight);
        pad.brake = in.GetGamepadAxis(GamepadAxis::TriggerLeft);
        pad.handbrake = in.GetGamepadButton(GamepadButton::A);
        pad.gear = padGear_;
        hub.Set("gamepad", pad);
    } else if (hub.Get("gamepad")) {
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
