#pragma once
// What a driver asks of the bus in one frame. Every way of driving (keyboard, gamepad,
// the on-screen wheel and pedals, a test script, the autopilot) fills one of these and
// hands it to the DriverInputHub; the VehicleController reads the hub.
#include "platform/core/EnumTable.h"
#include "platform/core/TypeInfo.h"

namespace sr {

SR_ENUM(DriveGear, Drive = 0, Reverse = 1)

struct DriverInput {
    float steer = 0.0f;     // -1 full left .. 1 full right
    float throttle = 0.0f;  // 0 .. 1
    float brake = 0.0f;     // 0 .. 1
    bool handbrake = false;
    DriveGear gear = DriveGear::Drive;

    bool operator==(const DriverInput&) const = default;

    static void Describe(RecordInfo<DriverInput>& r) {
        r.field("steer", &DriverInput::steer)
            .field("throttle", &DriverInput::throttle)
            .field("brake", &DriverInput::brake)
            .field("handbrake", &DriverInput::handbrake)
            .field("gear", &DriverInput::gear);
    }
};

}  // namespace sr
