/*
 * Builds on tweens that run from a given value to the object's present one, so the object is put
 * at its resting state before a tween starts.
 */
#include "pages/PageMotion.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace sr::PageMotion {

namespace {
constexpr float kDropHeight = 1000.0f;
constexpr float kSlideSeconds = 0.4f;
}  // namespace

void SlideIn(GameObject* panel) {
    if (!panel) return;
    panel->transform()->setLocalPosition(Vector3(0.0f));
    Tween::MoveFrom(panel).y(kDropHeight).local().time(kSlideSeconds).ease(EaseType::spring);
}

void GrowIn(GameObject* button, float seconds, float delay) {
    if (!button) return;
    Tween::ScaleFrom(button).x(0.0f).y(0.0f).time(seconds).delay(delay).ease(EaseType::spring);
}

void RegrowIn(GameObject* button, const Vector3& home, float seconds, float delay) {
    if (!button) return;
    // The order matters: a tween still running could overwrite the scale, and GrowIn takes the
    // scale set here as its target.
    Tween::Stop(button);
    button->transform()->setLocalScale(home);
    GrowIn(button, seconds, delay);
}

}  // namespace sr::PageMotion
