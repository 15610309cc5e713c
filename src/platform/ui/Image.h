#pragma once
// A sprite drawn over the element's rectangle, tinted by its colour; a filled image
// shows only the fillAmount share of it (gauges, timers). Scene data names the image
// type "imageType", as "type" names the component.
#include "platform/core/EnumTable.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace sr {

SR_ENUM(ImageType, Simple = 0, Sliced = 1, Tiled = 2, Filled = 3)
SR_ENUM(FillMethod, Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4)

class Image : public Graphic {
  public:
    Image() : Graphic(true) {}
    static void Describe(TypeInfo<Image>& t);

    const Sprite& sprite() const { return sprite_; }
    void setSprite(const Sprite& s) { sprite_ = s; }
    ImageType type() const { return type_; }
    void setType(ImageType t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    // Always within 0..1, whatever was set or loaded.
    float fillAmount() const { return Mathf::Clamp01(fillAmount_); }
    void setFillAmount(float f) { fillAmount_ = Mathf::Clamp01(f); }
    // Which edge (or, radial, which corner/side) the fill starts from.
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int o) { fillOrigin_ = o; }
    bool fillClockwise() const { return fillClockwise_; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool p) { preserveAspect_ = p; }

  private:
    Sprite sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace sr
