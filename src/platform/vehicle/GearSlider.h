#pragma once
// The gear slider: a knob slid up to drive or down to reverse. A tap on the slot moves
// the knob to that end; a drag follows the finger and lets go at the nearer end, and
// the bus changes gear with it (the on-screen controls pass the slider's gear on).
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/ui/PointerEvents.h"

namespace sr {

class RectTransform;

class GearSlider : public Behaviour,
                   public IPointerDownHandler,
                   public IDragHandler,
                   public IPointerUpHandler {
  public:
    // The knob's element, a child of the slot; it travels the slot's height less its own.
    ObjPtr<RectTransform> knob;

    static void Describe(TypeInfo<GearSlider>& t);

    bool reverse() const { return reverse_; }
    void SetReverse(bool r);
    // The dashboard's gear control: puts the bus in the gear the slider shows (what the
    // HUD's "Drive" and "Reverse" buttons call).
    void ApplyGear();
    // Where the knob stands: 1 at the drive end, 0 at the reverse end.
    float position() const { return position_; }

    void Start() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

  private:
    // The knob's place for a screen point, 0..1 along the slot.
    bool Follow(const Vector2& screen);
    void PlaceKnob();

    bool reverse_ = false;
    float position_ = 1.0f;
};

}  // namespace sr
