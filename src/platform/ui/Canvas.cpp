#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace sr {

void Canvas::Describe(TypeInfo<Canvas>& t) {
    t.field("sortingOrder", &Canvas::sortingOrder_)
        .field("scaleMode", &Canvas::scaleMode_)
        .field("referenceResolution", &Canvas::referenceResolution_)
        .field("matchWidthOrHeight", &Canvas::match_)
        .field("scaleFactor", &Canvas::constantScale_);
}

namespace {
// The reference layout's scale on a screen, before the player's own.
float ScreenScale(float w, float h, float rw, float rh, float match) {
    // A missing size gives a scale of 1 and keeps log2 away from zero and negative ratios.
    if (w <= 0 || h <= 0 || rw <= 0 || rh <= 0) return 1.0f;
    float m = Mathf::Clamp01(match);
    // On a 3840x1080 screen with a 1920x1080 reference the logs are 1 and 0, so a match of 0.5
    // gives 2^0.5, about 1.41.
    float logW = std::log2(w / rw), logH = std::log2(h / rh);
    return std::exp2(logW + (logH - logW) * m);
}

// `k` is the screen's own scale of a layout made for `ref`.
float UiScaleWithin(float w, float h, float k, const Vector2& ref) {
    float want = std::clamp(PlayerSettings::Current().uiScale, PlayerSettings::kMinUiScale,
                            PlayerSettings::kMaxUiScale);
    if (want <= 1.0f || w <= 0 || h <= 0 || k <= 0) return std::min(want, 1.0f);
    // The largest enlargement that leaves the layout its minimum share each way. At 1920x1080 with
    // k = 1 it is 1 / 0.87, so a wish of 1.3 would be cut to about 1.15. Where the room is below
    // 1, the clamp returns 1 and does not shrink the layout.
    float room = std::min(w / (k * ref.x), h / (k * ref.y)) / Canvas::kMinCanvasShare;
    return std::clamp(room, 1.0f, want);
}
}  // namespace

float Canvas::EffectiveUiScale(int screenW, int screenH) {
    float w = static_cast<float>(screenW), h = static_cast<float>(screenH);
    return UiScaleWithin(w, h, ScreenScale(w, h, 1920.0f, 1080.0f, 0.5f), {1920.0f, 1080.0f});
}

float Canvas::scaleFactor() const {
    // The player's scale is not applied in this mode. A zero or negative constant becomes 1, since
    // canvasSize divides by the result.
    if (scaleMode_ == CanvasScaleMode::ConstantPixelSize)
        return constantScale_ > 0.0f ? constantScale_ : 1.0f;
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float k = ScreenScale(w, h, referenceResolution_.x, referenceResolution_.y, match_);
    return k * UiScaleWithin(w, h, k, referenceResolution_);
}

Vector2 Canvas::canvasSize() const {
    float k = scaleFactor();
    return {static_cast<float>(Screen::width()) / k, static_cast<float>(Screen::height()) / k};
}

bool Canvas::isRootCanvas() const {
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (p->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::DriveTransform() {
    Transform* t = transform();
    float k = scaleFactor();
    Vector3 pos(Screen::width() * 0.5f, Screen::height() * 0.5f, 0.0f);
    if (!t->parent()) {
        // Each setter is called only on a difference, so a canvas that is already in place writes
        // nothing here.
        if (t->localPosition() != pos) t->setLocalPosition(pos);
        if (t->localRotation() != Quat::Identity()) t->setLocalRotation(Quat::Identity());
        if (t->localScale() != Vector3(k, k, 1.0f)) t->setLocalScale({k, k, 1.0f});
    } else {
        // Under a plain object: undo whatever the parent does, so the canvas still
        // covers the screen.
        t->setPosition(pos);
        t->setRotation(Quat::Identity());
        // Dividing by the parent's world scale cancels it: k = 1.5 under a parent scaled by 2
        // gives a local 0.75. An axis scaled to nearly zero is left undivided.
        Vector3 ps = t->parent()->lossyScale();
        auto div = [](float a, float b) { return std::fabs(b) > 1e-6f ? a / b : a; };
        t->setLocalScale({div(k, ps.x), div(k, ps.y), div(1.0f, ps.z)});
    }
    if (auto* rt = RectTransform::Of(gameObject())) rt->SetDrivenByCanvas(canvasSize());
}

std::string Canvas::ValidateLoaded() const {
    // The check is const but placing the canvas writes to its transform, hence the cast. A nested
    // canvas is left to the layout of its parent.
    if (isRootCanvas()) const_cast<Canvas*>(this)->DriveTransform();
    return {};
}

void Canvas::OnEnable() {
    if (World* w = gameObject()->world()) w->system<EventSystem>().RegisterCanvas(this);
}

void Canvas::OnDisable() {
    if (World* w = gameObject()->world())
        if (auto* es = w->findSystem<EventSystem>()) es->UnregisterCanvas(this);
}

}  // namespace sr
