#include "platform/vehicle/SteeringWheelControl.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/RectTransform.h"

namespace sr {

void SteeringWheelControl::Describe(TypeInfo<SteeringWheelControl>& t) {
    t.field("maxAngle", &SteeringWheelControl::maxAngle)
        .field("returnSpeed", &SteeringWheelControl::returnSpeed)
        .method("Centre", &SteeringWheelControl::Centre);
}

void SteeringWheelControl::Centre() {
    angle_ = 0.0f;
    pointer_ = -1;
    ShowAngle();
}

void SteeringWheelControl::OnPointerDown(PointerEventData& e) {
    if (pointer_ >= 0) return;  // another finger already holds it
    pointer_ = e.pointerId;
    last_ = e.position;
}

void SteeringWheelControl::OnDrag(PointerEventData& e) {
    if (e.pointerId != pointer_) return;
    // Each drag adds only the step since last_, so the wheel does not jump to the finger when it
    // is first touched.
    TurnBy(last_, e.position);
    last_ = e.position;
}

void SteeringWheelControl::OnPointerUp(PointerEventData& e) {
    if (e.pointerId != pointer_) return;
    TurnBy(last_, e.position);
    pointer_ = -1;
}

void SteeringWheelControl::OnDisable() { Centre(); }

void SteeringWheelControl::TurnBy(const Vector2& from, const Vector2& to) {
    RectTransform* rt = RectTransform::Of(gameObject());
    Vector2 c = rt ? rt->screenCenter() : Vector2(transform()->position());
    Vector2 a = from - c, b = to - c;
    // Too close to the hub the direction means nothing.
    if (glm::length(a) < 4.0f || glm::length(b) < 4.0f) return;
    // DeltaAngle takes the short way across the 180 degree seam: from 170 to -170 is +20, not
    // -340, so angle_ drops by 20.
    float ccw = Mathf::DeltaAngle(std::atan2(a.y, a.x) * Mathf::Rad2Deg,
                                  std::atan2(b.y, b.x) * Mathf::Rad2Deg);
    // Screen y points up, so a clockwise turn (to the right) is a negative angle.
    angle_ = Mathf::Clamp(angle_ - ccw, -maxAngle, maxAngle);
    ShowAngle();
}

void SteeringWheelControl::Update() {
    if (pointer_ >= 0 || angle_ == 0.0f) return;
    angle_ = Mathf::MoveTowards(angle_, 0.0f, returnSpeed * Time::unscaledDeltaTime());
    ShowAngle();
}

// Only the picture changes: steer() reads angle_ alone, so steering shown from another source is
// not sent back as touch input.
void SteeringWheelControl::ShowSteer(float steer) {
    float s = Mathf::Clamp(steer, -1.0f, 1.0f);
    if (s == other_) return;
    other_ = s;
    ShowAngle();
}

void SteeringWheelControl::ShowAngle() {
    // The wheel's own angle wins until it is back at zero. After that, a steer of 0.5 from
    // elsewhere shows as 100 degrees at the default maxAngle.
    float shown = held() || angle_ != 0.0f ? angle_ : other_ * maxAngle;
    Vector3 e = transform()->localEulerAngles();
    transform()->setLocalEulerAngles({e.x, e.y, -shown});
}

}  // namespace sr
