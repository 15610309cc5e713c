#include "menus/StripWindow.h"

#include <algorithm>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace sr {

void StripWindow::Describe(TypeInfo<StripWindow>& t) { t.field("margin", &StripWindow::margin); }

void StripWindow::LateUpdate() {
    auto* scroll = gameObject()->GetComponent<ScrollRect>();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    RectTransform* window = RectTransform::Of(gameObject());
    if (!content || !window) return;
    Transform* ct = content->transform();
    // Tiles are laid out in the content's units, which may be scaled down in the strip.
    const float k = ct->localScale().x;
    // The tiles' extent along the strip, in the content's units.
    float first = std::numeric_limits<float>::max(), last = std::numeric_limits<float>::lowest();
    for (int i = 0; i < ct->childCount(); ++i) {
        RectTransform* tile = RectTransform::Of(ct->GetChild(i)->gameObject());
        if (!tile) continue;
        float x = tile->anchoredPosition().x * k, half = tile->sizeDelta().x * 0.5f * k;
        first = std::min(first, x - half);
        last = std::max(last, x + half);
    }
    if (first > last) return;
    const float half = window->rect().width * 0.5f - margin;
    // The content's own position is where the page scrolled it (the newest open level in
    // the middle); the slide between the window and the content moves it on only as far
    // as it takes to keep the window full.
    RectTransform* slide = ct->parent() ? RectTransform::Of(ct->parent()->gameObject()) : nullptr;
    if (slide == window) slide = nullptr;
    Vector2 at = content->anchoredPosition();
    Vector2 by = slide ? slide->anchoredPosition() : Vector2(0, 0);
    // A strip narrower than its window stands in the middle; a wider one fills it.
    float want = last - first <= 2.0f * half ? -(first + last) * 0.5f
                                             : std::clamp(at.x + by.x, half - last, -half - first);
    if (slide) {
        if (want - at.x != by.x) slide->setAnchoredPosition({want - at.x, by.y});
    } else if (want != at.x) {
        content->setAnchoredPosition({want, at.y});
    }
    const float x = want;
    for (int i = 0; i < ct->childCount(); ++i) {
        GameObject* go = ct->GetChild(i)->gameObject();
        RectTransform* tile = RectTransform::Of(go);
        if (!tile) continue;
        float c = x + tile->anchoredPosition().x * k, w = tile->sizeDelta().x * 0.5f * k;
        bool inside = c - w >= -half - margin && c + w <= half + margin;
        if (go->activeSelf() != inside) go->SetActive(inside);
    }
}

}  // namespace sr
