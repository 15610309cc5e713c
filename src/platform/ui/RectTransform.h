#pragma once
// The rectangle of an interface element, placed in its parent's rectangle by anchors.
//
// Position rule: the object's Transform keeps the truth. Its local x/y is the pivot's
// position relative to the parent's pivot, so
//     localPosition.xy = anchorReference + anchoredPosition
// where anchorReference is the point of the parent's rectangle at
// lerp(anchorMin, anchorMax, pivot). anchoredPosition() is read back from the Transform,
// so tweens that move the object (local or world) move the element. When the anchors or
// the parent's size change (another screen size), the local position is shifted to keep
// anchoredPosition. The scene's "anchoredPosition" (default 0) is applied when the scene
// is built (or at the element's first layout when it was made in code); z is the
// Transform's own local z unless a third value is given.
//
// Scale and rotation come from the Transform too: an element scaled to zero covers no
// pixels and takes no touches. An object under a canvas without a RectTransform counts as
// one that fills its parent (same size and pivot; at local position 0 it
// covers the parent exactly).
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"
#include "platform/math/Math.h"
#include "platform/ui/UiGeometry.h"

namespace sr {

// The scene's anchoredPosition, applied to the Transform once the scene is in place
// (when its components are validated, before any Awake).
struct PendingAnchoredPosition {
    Vector3 value{0, 0, 0};
    bool pending = false;
    bool hasZ = false;
};

template <>
struct FieldCodec<PendingAnchoredPosition> {
    static std::string Read(PendingAnchoredPosition& out, const json& j, LoadContext& ctx);
};

class RectTransform : public Component {
  public:
    static void Describe(TypeInfo<RectTransform>& t);
    // The element's RectTransform, or null.
    static RectTransform* Of(const GameObject* go);

    const Vector2& anchorMin() const { return anchorMin_; }
    const Vector2& anchorMax() const { return anchorMax_; }
    const Vector2& pivot() const { return pivot_; }
    const Vector2& sizeDelta() const { return sizeDelta_; }
    // These keep anchoredPosition.
    void setAnchorMin(const Vector2& v);
    void setAnchorMax(const Vector2& v);
    void setPivot(const Vector2& v);
    void setSizeDelta(const Vector2& v);

    Vector2 anchoredPosition();
    Vector3 anchoredPosition3D();
    void setAnchoredPosition(const Vector2& v);
    void setAnchoredPosition3D(const Vector3& v);

    // The rectangle in the element's own units, relative to its pivot (x, y are the
    // lower-left corner: -pivot * size).
    UiRect rect();
    // Local units to screen pixels (includes every scale and rotation above).
    Affine2D localToScreen();
    // Bounding box on screen, in pixels.
    UiRect screenRect();
    Vector2 screenCenter();
    // Corners on screen, counter-clockwise from the lower left.
    void GetScreenCorners(Vector2 out[4]);
    // The screen point in the rectangle's local units; false when the element is
    // collapsed (scale 0).
    bool ScreenPointToLocal(const Vector2& screen, Vector2& local);
    bool ContainsScreenPoint(const Vector2& screen);

    // Brings the Transform in line with anchors, parent size and a pending scene value.
    void SyncNow();
    // Goes up whenever an element's anchors, pivot, size or anchored position is set, so
    // the layout pass can tell a frame where nothing in the interface moved.
    static uint64_t layoutVersion() { return layoutVersion_; }
    std::string ValidateLoaded() const override;

    // ---- layout plumbing ----
    Vector2 SizeIn(const Vector2& parentSize) const {
        return parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
    }
    void SyncWith(const Vector2& parentSize, const Vector2& parentPivot);
    void SetDrivenByCanvas(const Vector2& size);

  private:
    template <class F>
    void Reanchor(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    PendingAnchoredPosition anchored_;
    Vector2 appliedRef_{0, 0};
    bool synced_ = false;
    static inline uint64_t layoutVersion_ = 0;
};

namespace ui {

// The resolved frame of an element: its rectangle size and pivot in its own units and
// the map from those units to screen pixels. Brings the chain's transforms in line.
struct ElementFrame {
    Vector2 size{0, 0};
    Vector2 pivot{0.5f, 0.5f};
    Affine2D toScreen;
    UiRect localRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
};
ElementFrame ResolveFrame(GameObject* go);

}  // namespace ui
}  // namespace sr
