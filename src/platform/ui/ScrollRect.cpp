#include "platform/ui/ScrollRect.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/RectTransform.h"

namespace sr {

void ScrollRect::Describe(TypeInfo<ScrollRect>& t) {
    t.field("content", &ScrollRect::content_)
        .field("viewport", &ScrollRect::viewport_)
        .field("horizontal", &ScrollRect::horizontal_)
        .field("vertical", &ScrollRect::vertical_)
        .field("clamped", &ScrollRect::clamped_);
}

RectTransform* ScrollRect::viewport() const {
    if (auto* v = viewport_.get()) return v;
    return RectTransform::Of(gameObject());
}

void ScrollRect::MoveContentOnScreen(const Vector2& d) {
    RectTransform* c = content();
    if (!c || (d.x == 0 && d.y == 0)) return;
    // The offset in the content's parent units (the map's linear part, inverted).
    Transform* parent = c->transform()->parent();
    Affine2D parentMap;
    if (parent) parentMap = ui::ResolveFrame(parent->gameObject()).toScreen;
    Affine2D inv;
    // A parent collapsed to zero scale has no inverse, so the content stays where it is.
    if (!parentMap.Invert(inv)) return;
    // The translation is left out because this is an offset, not a point. Under a scale of 2, 10
    // screen pixels become 5 local units.
    Vector2 local(inv.a * d.x + inv.c * d.y, inv.b * d.x + inv.d * d.y);
    Vector3 lp = c->transform()->localPosition();
    c->transform()->setLocalPosition({lp.x + local.x, lp.y + local.y, lp.z});
}

void ScrollRect::Clamp() {
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (!clamped_ || !c || !v) return;
    UiRect cr = c->screenRect(), vr = v->screenRect();
    Vector2 fix(0, 0);
    // A short content stays inside the viewport; a long one leaves no gap at either end.
    auto axis = [](float cMin, float cMax, float vMin, float vMax) {
        // With a viewport of 0..100, long content at 20..220 leaves a gap at the low end and gets
        // -20; short content at 80..120 sticks out at the high end and also gets -20.
        bool shorter = cMax - cMin <= vMax - vMin;
        if (shorter ? cMin < vMin : cMin > vMin) return vMin - cMin;
        if (shorter ? cMax > vMax : cMax < vMax) return vMax - cMax;
        return 0.0f;
    };
    fix.x = axis(cr.xMin(), cr.xMax(), vr.xMin(), vr.xMax());
    fix.y = axis(cr.yMin(), cr.yMax(), vr.yMin(), vr.yMax());
    MoveContentOnScreen(fix);
}

void ScrollRect::ScrollBy(const Vector2& screenDelta) {
    MoveContentOnScreen({horizontal_ ? screenDelta.x : 0.0f, vertical_ ? screenDelta.y : 0.0f});
    Clamp();
}

static float Normalized(float cMin, float cMax, float vMin, float vMax) {
    float range = (cMax - cMin) - (vMax - vMin);
    // Content no longer than the viewport has nothing to scroll, and returning here avoids
    // dividing by zero. Content at -50..150 in a viewport of 0..100 has range 100 and gives 0.5.
    if (range <= 1e-4f) return 0.0f;
    return Mathf::Clamp01((vMin - cMin) / range);
}

float ScrollRect::horizontalNormalizedPosition() {
    if (!content() || !viewport()) return 0.0f;
    UiRect cr = content()->screenRect(), vr = viewport()->screenRect();
    return Normalized(cr.xMin(), cr.xMax(), vr.xMin(), vr.xMax());
}

float ScrollRect::verticalNormalizedPosition() {
    if (!content() || !viewport()) return 0.0f;
    UiRect cr = content()->screenRect(), vr = viewport()->screenRect();
    return Normalized(cr.yMin(), cr.yMax(), vr.yMin(), vr.yMax());
}

void ScrollRect::setHorizontalNormalizedPosition(float t) {
    if (!content() || !viewport()) return;
    UiRect cr = content()->screenRect(), vr = viewport()->screenRect();
    float range = cr.width - vr.width;
    if (range <= 0) return;
    // The inverse of Normalized: with range 100, t 0.25 puts the content's left edge 25 pixels
    // left of the viewport's. Limiting t to 0..1 leaves no gap, so Clamp() is not called;
    // horizontal_ is not consulted either.
    float wantMin = vr.xMin() - Mathf::Clamp01(t) * range;
    MoveContentOnScreen({wantMin - cr.xMin(), 0.0f});
}

void ScrollRect::setVerticalNormalizedPosition(float t) {
    if (!content() || !viewport()) return;
    UiRect cr = content()->screenRect(), vr = viewport()->screenRect();
    float range = cr.height - vr.height;
    if (range <= 0) return;
    float wantMin = vr.yMin() - Mathf::Clamp01(t) * range;
    MoveContentOnScreen({0.0f, wantMin - cr.yMin()});
}

// The latest step, e.delta, is held back from this catch-up: pressed at x 100 and now at 115 with
// a delta of 5, the content scrolls by 10.
void ScrollRect::OnBeginDrag(PointerEventData& e) {
    dragging_ = true;
    // Catch up with the motion under the drag threshold, so the content follows the
    // finger from where it went down.
    ScrollBy(e.position - e.pressPosition - e.delta);
}
void ScrollRect::OnDrag(PointerEventData& e) { ScrollBy(e.delta); }
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

}  // namespace sr
