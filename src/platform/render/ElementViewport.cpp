/*
 * Matches the camera's enabled state to the element's visibility, then converts the element's
 * pixel rectangle into screen fractions for Camera::rect.
 */
#include "platform/render/ElementViewport.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace sr {

bool FitCameraToElement(Camera& cam, GameObject* element) {
    if (!element) return true;
    const bool shown = element->activeInHierarchy();
    if (cam.enabled() != shown) cam.setEnabled(shown);
    RectTransform* rt = RectTransform::Of(element);
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    // The old rect stays in these cases; a zero screen size would otherwise divide by zero.
    if (!shown || !rt || sw <= 0 || sh <= 0) return shown;
    UiRect r = rt->screenRect();
    cam.rect = {r.x / sw, r.y / sh, r.width / sw, r.height / sh};
    return true;
}

}  // namespace sr
