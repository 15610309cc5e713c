#include "platform/vehicle/GearSlider.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/DriverInputHub.h"

namespace sr {

void GearSlider::Describe(TypeInfo<GearSlider>& t) {
    t.field("knob", &GearSlider::knob)
        .field("reverse", &GearSlider::reverse_)
        .method("SetReverse", &GearSlider::SetReverse)
        .method("ApplyGear", &GearSlider::ApplyGear);
}

void GearSlider::Start() {
    position_ = reverse_ ? 0.0f : 1.0f;
    PlaceKnob();
}

void GearSlider::ApplyGear() {
    if (World* w = gameObject()->world())
        w->system<DriverInputHub>().SetGear(reverse_ ? DriveGear::Reverse : DriveGear::Drive);
}

void GearSlider::SetReverse(bool r) {
    reverse_ = r;
    position_ = r ? 0.0f : 1.0f;
    PlaceKnob();
}

bool GearSlider::Follow(const Vector2& screen) {
    RectTransform* slot = RectTransform::Of(gameObject());
    Vector2 local;
    if (!slot || !slot->ScreenPointToLocal(screen, local)) return false;
    UiRect r = slot->rect();
    float knobH = knob ? knob->rect().height : 0.0f;
    float travel = r.height - knobH;
    // A knob as tall as the slot has no room to move, and the division below needs a positive
    // travel.
    if (travel <= 0) return false;
    // Measured at the knob's middle: with a slot from -100 to 100 and a knob 40 high, local y 0
    // gives (0 + 100 - 20) / 160 = 0.5.
    position_ = Mathf::Clamp01((local.y - r.y - knobH * 0.5f) / travel);
    PlaceKnob();
    return true;
}

void GearSlider::OnPointerDown(PointerEventData& e) { Follow(e.position); }
void GearSlider::OnDrag(PointerEventData& e) { Follow(e.position); }

void GearSlider::OnPointerUp(PointerEventData& e) {
    Follow(e.position);
    // Exactly halfway counts as drive. If Follow fails, the last position decides.
    SetReverse(position_ < 0.5f);
}

void GearSlider::PlaceKnob() {
    RectTransform* slot = RectTransform::Of(gameObject());
    if (!knob || !slot) return;
    UiRect r = slot->rect();
    float knobH = knob->rect().height;
    // The knob is anchored at the slot's centre.
    float y = (position_ - 0.5f) * (r.height - knobH);
    Vector2 p = knob->anchoredPosition();
    knob->setAnchoredPosition({p.x, y});
}

}  // namespace sr
