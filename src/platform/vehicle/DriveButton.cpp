#include "platform/vehicle/DriveButton.h"

#include "platform/core/GameObject.h"

namespace sr {

void DriveButton::Describe(TypeInfo<DriveButton>& t) {
    t.field("role", &DriveButton::role).field("pressedScale", &DriveButton::pressedScale);
}

void DriveButton::OnPointerDown(PointerEventData& e) {
    if (pointer_ >= 0) return;
    pointer_ = e.pointerId;
    restScale_ = transform()->localScale();
    transform()->setLocalScale(restScale_ * pressedScale);
}

void DriveButton::OnPointerUp(PointerEventData& e) {
    if (e.pointerId == pointer_) Release();
}

void DriveButton::Release() {
    if (pointer_ < 0) return;
    pointer_ = -1;
    transform()->setLocalScale(restScale_);
}

}  // namespace sr
