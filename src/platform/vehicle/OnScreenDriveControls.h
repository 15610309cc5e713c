#pragma once
// The on-screen driving controls of the bus: in steering-wheel mode the wheel steers, in
// button mode two arrows do; the gas and brake pedals and the gear slider work in both.
// Every frame while enabled they hand their state to the DriverInputHub as the source
// "touch", beside the keyboard and the gamepad; disabled, they let go.
//
//   {"type": "OnScreenDriveControls", "wheel": {"ref": "Wheel"}, "gas": {"ref": "Gas"},
//    "brake": {"ref": "Brake"}, "left": {"ref": "Arrows/Left"}, "right": {"ref": "Arrows/Right"},
//    "gearSlider": {"ref": "Gear"}, "wheelGroup": {"ref": "Wheel"}, "arrowGroup": {"ref":
//    "Arrows"}}
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/EnumTable.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/vehicle/DriveButton.h"
#include "platform/vehicle/DriverInput.h"
#include "platform/vehicle/GearSlider.h"
#include "platform/vehicle/SteeringWheelControl.h"

namespace sr {

SR_ENUM(DriveControlType, SteeringWheel = 0, TouchButton = 1)

class OnScreenDriveControls : public Behaviour {
  public:
    ObjPtr<SteeringWheelControl> wheel;
    ObjPtr<DriveButton> gas, brake, left, right;
    ObjPtr<GearSlider> gearSlider;
    // What each mode shows; the other mode's group is hidden.
    ObjPtr<GameObject> wheelGroup, arrowGroup;
    DriveControlType controlType = DriveControlType::SteeringWheel;
    // How fast the arrows move the steering, in full turns per second.
    float arrowSteerSpeed = 2.5f;

    static void Describe(TypeInfo<OnScreenDriveControls>& t);

    // The control-change button: the other mode, kept as the player's choice.
    void ChangeControl();
    // The player's settings: which mode a level opens with, and keeping a new choice.
    static DriveControlType PlayersChoice();
    static void KeepChoice(DriveControlType t);
    void SetControlType(DriveControlType t);
    // What the controls ask for now.
    DriverInput current() const;

    void Start() override;
    void Update() override;
    // The wheel, the pedals and the gear slider show what reaches the bus, whoever
    // drives: the keys, a gamepad or these controls.
    void LateUpdate() override;
    void OnDisable() override;

    static constexpr const char* kSource = "touch";

  private:
    void ShowMode();
    float arrowSteer_ = 0.0f;
};

}  // namespace sr
