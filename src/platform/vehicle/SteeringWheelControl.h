#pragma once
// The on-screen steering wheel: a finger (or the mouse) turns it about its centre, up to
// maxAngle either way; let go, it turns back to the middle at returnSpeed. Its picture
// turns with it. steer() runs from -1 (full left) to 1 (full right).
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/ui/PointerEvents.h"

namespace sr {

class SteeringWheelControl : public Behaviour,
                             public IPointerDownHandler,
                             public IDragHandler,
                             public IPointerUpHandler {
  public:
    float maxAngle = 200.0f;     // degrees of wheel turn for full steering
    float returnSpeed = 400.0f;  // degrees per second back to the middle when let go

    static void Describe(TypeInfo<SteeringWheelControl>& t);

    float steer() const { return maxAngle > 0 ? angle_ / maxAngle : 0.0f; }
    // Wheel turn in degrees, positive clockwise on screen (to the right).
    float angle() const { return angle_; }
    bool held() const { return pointer_ >= 0; }
    // Back to the middle at once (a level start, a respawn).
    void Centre();
    // Shows the steering that reaches the bus from elsewhere (keys, a gamepad) while no
    // finger turns the wheel and it has come back to the middle; steer -1 .. 1.
    void ShowSteer(float steer);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void Update() override;
    void OnDisable() override;

  private:
    void TurnBy(const Vector2& from, const Vector2& to);
    void ShowAngle();

    float angle_ = 0.0f;
    float other_ = 0.0f;  // steering from other sources, shown while the wheel is free
    int pointer_ = -1;
    Vector2 last_{0, 0};
};

}  // namespace sr
