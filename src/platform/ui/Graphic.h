#pragma once
// Something drawn in a canvas: a colour with alpha and whether it takes touches.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

namespace sr {

class Graphic : public Behaviour {
  public:
    static void Describe(TypeInfo<Graphic>& t);

    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    void setAlpha(float a) { color_.a = a; }
    // "Takes touches": the element stops a touch (even when fully transparent) and the
    // touch goes to its handlers instead of what lies below.
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool r) { raycastTarget_ = r; }

  protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}
    Color color_ = Color::White();
    bool raycastTarget_;
};

}  // namespace sr
