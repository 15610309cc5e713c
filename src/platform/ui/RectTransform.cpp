#include "platform/ui/RectTransform.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Canvas.h"

namespace sr {

std::string FieldCodec<PendingAnchoredPosition>::Read(PendingAnchoredPosition& out, const json& j,
                                                      LoadContext&) {
    if (!j.is_array() || (j.size() != 2 && j.size() != 3))
        return JsonTypeError("[x, y] or [x, y, z]", j);
    // Gathered in a local array first, so a bad element returns the error with out unchanged.
    float v[3] = {0, 0, 0};
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return JsonTypeError("[x, y] or [x, y, z]", j);
        v[i] = j[i].get<float>();
    }
    out.value = {v[0], v[1], v[2]};
    // [10, 20] leaves the Transform's own z alone, while [10, 20, 0] sets it to 0.
    out.hasZ = j.size() == 3;
    out.pending = true;
    return {};
}

void RectTransform::Describe(TypeInfo<RectTransform>& t) {
    t.field("anchorMin", &RectTransform::anchorMin_)
        .field("anchorMax", &RectTransform::anchorMax_)
        .field("pivot", &RectTransform::pivot_)
        .field("sizeDelta", &RectTransform::sizeDelta_)
        .field("anchoredPosition", &RectTransform::anchored_);
}

RectTransform* RectTransform::Of(const GameObject* go) {
    if (!go) return nullptr;
    for (auto& c : go->components())
        if (auto* rt = ComponentCast<RectTransform>(c.get())) return rt;
    return nullptr;
}

void RectTransform::SyncWith(const Vector2& parentSize, const Vector2& parentPivot) {
    // The anchor reference, measured from the parent's pivot. For a parent 200 wide with pivot
    // 0.5, both anchors at x 1 give -100 + 200 = 100, the right edge.
    Vector2 ref =
        -parentPivot * parentSize + parentSize * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
    Transform* t = transform();
    // At the first layout, or with a value pending, x and y are set outright. An element that was
    // given no position lands on its reference, since the value defaults to 0.
    if (!synced_ || anchored_.pending) {
        Vector3 lp = t->localPosition();
        lp.x = ref.x + anchored_.value.x;
        lp.y = ref.y + anchored_.value.y;
        if (anchored_.hasZ) lp.z = anchored_.value.z;
        t->setLocalPosition(lp);
        anchored_.pending = false;
        synced_ = true;
        appliedRef_ = ref;
    } else if (ref != appliedRef_) {
        // Only the change in the reference is added, so moves made directly on the Transform
        // survive. When ref.x goes from 100 to 150, a local x of 110 becomes 160 and the anchored
        // x stays 10.
        Vector3 lp = t->localPosition();
        lp.x += ref.x - appliedRef_.x;
        lp.y += ref.y - appliedRef_.y;
        t->setLocalPosition(lp);
        appliedRef_ = ref;
    }
}

void RectTransform::SetDrivenByCanvas(const Vector2& size) {
    // Compared before the assignments, so driving with an unchanged size does not raise
    // layoutVersion_ again.
    if (size != sizeDelta_ || anchorMin_ != Vector2(0, 0) || anchorMax_ != Vector2(0, 0))
        ++layoutVersion_;
    anchorMin_ = anchorMax_ = Vector2(0, 0);
    pivot_ = Vector2(0.5f, 0.5f);
    sizeDelta_ = size;
    // Taking the current local position as the reference makes the anchored offset zero here, and
    // dropping the pending value keeps it from being applied later over the canvas's position.
    anchored_.pending = false;
    synced_ = true;
    appliedRef_ = Vector2(transform()->localPosition());
}

void RectTransform::SyncNow() { ui::ResolveFrame(gameObject()); }

std::string RectTransform::ValidateLoaded() const {
    // The scene is in place now, parents included: place the element before anything
    // awakes and reads its world position.
    const_cast<RectTransform*>(this)->SyncNow();
    return {};
}

// Applies an anchor or pivot change while keeping the anchored position: the old value is read,
// then made pending so that SyncNow places it against the new reference. With local x 30 on
// reference 0, a change that moves the reference to 100 gives local x 130. The Transform's z is
// left as it is.
template <class F>
void RectTransform::Reanchor(F&& change) {
    ++layoutVersion_;
    Vector3 ap = anchoredPosition3D();
    change();
    anchored_.value = ap;
    anchored_.hasZ = false;
    anchored_.pending = true;
    SyncNow();
}

void RectTransform::setAnchorMin(const Vector2& v) {
    Reanchor([&] { anchorMin_ = v; });
}
void RectTransform::setAnchorMax(const Vector2& v) {
    Reanchor([&] { anchorMax_ = v; });
}
void RectTransform::setPivot(const Vector2& v) {
    Reanchor([&] { pivot_ = v; });
}
void RectTransform::setSizeDelta(const Vector2& v) {
    if (v != sizeDelta_) ++layoutVersion_;
    // Needs no sync: the size plays no part in this element's own reference, and children pick it
    // up when their frames are next resolved.
    sizeDelta_ = v;
}

Vector2 RectTransform::anchoredPosition() {
    SyncNow();
    return Vector2(transform()->localPosition()) - appliedRef_;
}

Vector3 RectTransform::anchoredPosition3D() {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, transform()->localPosition().z};
}

void RectTransform::setAnchoredPosition(const Vector2& v) {
    ++layoutVersion_;
    // Settles a value that is still pending. Without this, one carrying its own z would lose it
    // when hasZ is cleared below.
    SyncNow();
    anchored_.value = {v.x, v.y, 0};
    anchored_.hasZ = false;
    anchored_.pending = true;
    SyncNow();
}

void RectTransform::setAnchoredPosition3D(const Vector3& v) {
    ++layoutVersion_;
    SyncNow();
    anchored_.value = v;
    anchored_.hasZ = true;
    anchored_.pending = true;
    SyncNow();
}

UiRect RectTransform::rect() { return ui::ResolveFrame(gameObject()).localRect(); }

Affine2D RectTransform::localToScreen() { return ui::ResolveFrame(gameObject()).toScreen; }

UiRect RectTransform::screenRect() {
    auto f = ui::ResolveFrame(gameObject());
    return f.toScreen.Bounds(f.localRect());
}

Vector2 RectTransform::screenCenter() {
    auto f = ui::ResolveFrame(gameObject());
    return f.toScreen.Apply(f.localRect().center());
}

void RectTransform::GetScreenCorners(Vector2 out[4]) {
    auto f = ui::ResolveFrame(gameObject());
    UiRect r = f.localRect();
    out[0] = f.toScreen.Apply({r.xMin(), r.yMin()});
    out[1] = f.toScreen.Apply({r.xMax(), r.yMin()});
    out[2] = f.toScreen.Apply({r.xMax(), r.yMax()});
    out[3] = f.toScreen.Apply({r.xMin(), r.yMax()});
}

bool RectTransform::ScreenPointToLocal(const Vector2& screen, Vector2& local) {
    Affine2D inv;
    if (!localToScreen().Invert(inv)) return false;
    local = inv.Apply(screen);
    return true;
}

// The point is brought back into the element's units instead of being tested against screenRect(),
// so a rotated element is hit only within its true outline, not its bounding box.
bool RectTransform::ContainsScreenPoint(const Vector2& screen) {
    auto f = ui::ResolveFrame(gameObject());
    Affine2D inv;
    if (!f.toScreen.Invert(inv)) return false;
    return f.localRect().Contains(inv.Apply(screen));
}

namespace ui {

ElementFrame ResolveFrame(GameObject* go) {
    ElementFrame f;
    if (!go) return f;
    // The chain from go up to the outermost canvas (or the root when there is none).
    std::vector<GameObject*> chain;
    size_t top = 0;
    bool haveCanvas = false;
    for (Transform* t = go->transform(); t; t = t->parent()) {
        chain.push_back(t->gameObject());
        // The climb goes on after a canvas is found, so a later find overwrites top and the
        // outermost one wins. Nested canvases are then laid out like other elements.
        if (t->gameObject()->GetComponent<Canvas>()) {
            top = chain.size() - 1;
            haveCanvas = true;
        }
    }
    if (!haveCanvas) top = chain.size() - 1;

    GameObject* root = chain[top];
    if (auto* canvas = haveCanvas ? root->GetComponent<Canvas>() : nullptr) {
        canvas->DriveTransform();
        float k = canvas->scaleFactor();
        f.size = canvas->canvasSize();
        f.pivot = {0.5f, 0.5f};
        // Scales by k about the screen centre; the canvas's own Transform does not enter the map.
        // On a 1920 by 1080 screen with k 2, the point (100, 0) lands at (1160, 540).
        f.toScreen = {k, 0, 0, k, Screen::width() * 0.5f, Screen::height() * 0.5f};
    } else {
        // Not under a canvas: the screen is the parent rectangle, world units are pixels.
        Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        Transform* parent = root->transform()->parent();
        Affine2D parentMap = parent ? Affine2D::FromMatrix(parent->localToWorldMatrix())
                                    : Affine2D{1, 0, 0, 1, screen.x * 0.5f, screen.y * 0.5f};
        Vector2 size = screen, pivot{0.5f, 0.5f};
        if (auto* rt = RectTransform::Of(root)) {
            rt->SyncWith(size, pivot);
            size = rt->SizeIn(screen);
            pivot = rt->pivot();
        }
        const Transform* t = root->transform();
        f.toScreen =
            parentMap * Affine2D::FromTrs(t->localPosition(), t->localRotation(), t->localScale());
        f.size = size;
        f.pivot = pivot;
    }
    // Goes from the child of the top object down to go itself at index 0. With top 2 the body runs
    // for 1 and 0; with top 0 it does not run.
    for (size_t i = top; i-- > 0;) {
        GameObject* g = chain[i];
        // Without a RectTransform the object fills its parent: at local position 0 its
        // rectangle is the parent's.
        Vector2 size = f.size, pivot = f.pivot;
        if (auto* rt = RectTransform::Of(g)) {
            // Here f still describes the parent. The sync may change the local position, so it
            // must come before FromTrs reads it.
            rt->SyncWith(f.size, f.pivot);
            size = rt->SizeIn(f.size);
            pivot = rt->pivot();
        }
        const Transform* t = g->transform();
        f.toScreen =
            f.toScreen * Affine2D::FromTrs(t->localPosition(), t->localRotation(), t->localScale());
        f.size = size;
        f.pivot = pivot;
    }
    return f;
}

}  // namespace ui
}  // namespace sr
