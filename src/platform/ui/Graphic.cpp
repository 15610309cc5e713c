#include "platform/ui/Graphic.h"

#include "platform/core/TypeInfo.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sr {

void Graphic::Describe(TypeInfo<Graphic>& t) {
    t.field("color", &Graphic::color_).field("raycastTarget", &Graphic::raycastTarget_);
}

void Image::Describe(TypeInfo<Image>& t) {
    // These bindings reach the members without passing through the setters: a loaded fillAmount of
    // 1.5 stays in fillAmount_, and fillAmount() clamps it to 1 on reading.
    t.base<Graphic>()
        .field("sprite", &Image::sprite_)
        .field("imageType", &Image::type_)
        .field("fillMethod", &Image::fillMethod_)
        .field("fillAmount", &Image::fillAmount_)
        .field("fillOrigin", &Image::fillOrigin_)
        .field("fillClockwise", &Image::fillClockwise_)
        .field("preserveAspect", &Image::preserveAspect_);
}

void Text::Describe(TypeInfo<Text>& t) {
    t.base<Graphic>()
        .field("text", &Text::text_)
        .field("fontSize", &Text::fontSize_)
        .field("alignment", &Text::alignment_)
        .field("fontStyle", &Text::fontStyle_)
        .field("lineSpacing", &Text::lineSpacing_)
        .field("font", &Text::font_)
        .field("bestFit", &Text::bestFit_)
        .field("minFontSize", &Text::minFontSize_)
        .method("SetText", &Text::setText);
}

}  // namespace sr
