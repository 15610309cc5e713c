#pragma once
// A control held with a finger: the gas or brake pedal, or a steering arrow of the
// button mode. value() is 1 while it is held, 0 otherwise; the element shrinks a little
// while pressed, so the player sees it take the touch.
#include "platform/core/Behaviour.h"
#include "platform/core/EnumTable.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/ui/PointerEvents.h"

namespace sr {

SR_ENUM(DriveButtonRole, Gas = 0, Brake = 1, SteerLeft = 2, SteerRight = 3)

class DriveButton : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
  public:
    DriveButtonRole role = DriveButtonRole::Gas;
    float pressedScale = 0.92f;

    static void Describe(TypeInfo<DriveButton>& t);

    bool held() const { return pointer_ >= 0; }
    float value() const { return held() ? 1.0f : 0.0f; }
    void Release();
    // The pressed look, also while another source (keys, a gamepad) works this pedal;
    // a finger on the button keeps it pressed whatever this says.
    void ShowPressed(bool on);

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDisable() override { Release(); }

  private:
    int pointer_ = -1;
    Vector3 restScale_{1, 1, 1};
    bool shownPressed_ = false;
};

}  // namespace sr
