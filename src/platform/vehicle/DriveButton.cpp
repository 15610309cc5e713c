#include "platform/vehicle/DriveButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace sr {

void DriveButton::Describe(TypeInfo<DriveButton>& t) {
    t.field("role", &DriveButton::role).field("pressedScale", &DriveButton::pressedScale);
}

void DriveButton::OnPointerDown(PointerEventData& e) {
    // The first finger owns the button; others are ignored until it lifts.
    if (pointer_ >= 0) return;
    pointer_ = e.pointerId;
    ShowPressed(true);
}

void DriveButton::OnPointerUp(PointerEventData& e) {
    if (e.pointerId == pointer_) Release();
}

void DriveButton::Release() {
    if (pointer_ < 0) return;
    pointer_ = -1;
    ShowPressed(false);
}

void DriveButton::ShowPressed(bool on) {
    if (on == shownPressed_) return;
    // Captured only on the change to pressed, so repeated calls cannot shrink the element further.
    if (on) restScale_ = transform()->localScale();
    shownPressed_ = on;
    transform()->setLocalScale(on ? restScale_ * pressedScale : restScale_);
}

}  // namespace sr
