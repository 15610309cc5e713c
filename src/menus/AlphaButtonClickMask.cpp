#include "menus/AlphaButtonClickMask.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/render/SpritePixels.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace sr {

void AlphaButtonClickMask::Describe(TypeInfo<AlphaButtonClickMask>&) {}

void AlphaButtonClickMask::Start() {
    _image = GetComponent<Image>();
    pixels_.reset();
    if (_image && !_image->sprite().empty()) {
        std::string error;
        const std::string dataDir = gameObject()->world() ? gameObject()->world()->dataDir() : "";
        pixels_ = SpritePixels::Load(dataDir, _image->sprite().name, error);
        if (pixels_) return;
        Log::Error(error);
    }
    Log::Error("AlphaButtonClickMask on \"{}\" needs an Image whose sprite has a readable texture",
               gameObject()->path());
}

// Without a readable picture there is nothing to mask by, so the button takes touches
// over its whole rectangle as any other does.
bool AlphaButtonClickMask::IsRaycastLocationValid(const Vector2& screenPoint) {
    if (!pixels_) return true;
    RectTransform* rt = RectTransform::Of(gameObject());
    if (!rt) return true;
    Vector2 local;
    if (!rt->ScreenPointToLocal(screenPoint, local)) return false;
    const UiRect r = rt->rect();
    if (r.width <= 0.0f || r.height <= 0.0f) return false;
    // Fractions across the rectangle from its lower-left corner; the sprite covers the
    // whole picture, so these are the texture coordinates too.
    const float u = (local.x - r.x) / r.width;
    const float v = (local.y - r.y) / r.height;
    return Hits(SpritePixels::SampleAlpha(*pixels_, u, v));
}

}  // namespace sr
