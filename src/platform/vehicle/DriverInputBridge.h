#pragma once
// Turns the keyboard, the first gamepad and the scripted driving controls into driver
// input ("keyboard", "gamepad" and "script" sources of the DriverInputHub), every frame
// right after the input system has read its devices. A bus in the scene brings it in.
//
//   keyboard: Up/W throttle, Down/S brake, Left/A and Right/D steer, Space handbrake,
//             R switches between drive and reverse
//   gamepad:  left stick steers, right trigger throttle, left trigger brake,
//             A handbrake, Y switches the gear
//   script:   the named controls "steer", "throttle", "brake" and "gear" (above 0.5 is
//             reverse) that --script entries hold
#include "platform/core/WorldSystem.h"
#include "platform/vehicle/DriverInput.h"

namespace sr {

class DriverInputBridge : public WorldSystem {
  public:
    // After the input system (-100), before anything reads the hub.
    FramePhase phase() const override { return FramePhase::DriverInput; }
    void OnFrameStart() override;

  private:
    DriveGear keyboardGear_ = DriveGear::Drive;
    DriveGear padGear_ = DriveGear::Drive;
};

}  // namespace sr
