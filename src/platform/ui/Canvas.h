#pragma once
// The root of a screen-space interface. A root canvas covers the whole screen: its
// object's transform is driven so that world coordinates below it are screen pixels
// (origin bottom-left, y up), scaled from a reference resolution. A canvas inside
// another canvas is laid out like any element but draws and takes touches as its own
// layer, ordered by its sortingOrder. A disabled canvas hides its whole subtree.
#include "platform/core/Behaviour.h"
#include "platform/core/EnumTable.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

namespace sr {

SR_ENUM(CanvasScaleMode, ConstantPixelSize = 0, ScaleWithScreenSize = 1)

class Canvas : public Behaviour {
  public:
    static void Describe(TypeInfo<Canvas>& t);

    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int o) { sortingOrder_ = o; }
    CanvasScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(CanvasScaleMode m) { scaleMode_ = m; }
    const Vector2& referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(const Vector2& r) { referenceResolution_ = r; }
    // 0 matches the screen width to the reference width, 1 the height, between blends
    // the two in log space (so a wide screen and a tall one are treated alike).
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float m) { match_ = Mathf::Clamp01(m); }
    void setConstantScaleFactor(float f) { constantScale_ = f; }

    // Screen pixels per canvas unit for the current screen size and the player's interface
    // scale (screen-scaled canvases only).
    float scaleFactor() const;
    // The player's interface scale as far as this screen allows (for the default
    // 1920x1080 layout): larger than 1 only while the layout keeps kMinCanvasShare of its
    // reference size each way to lie in (every screen shape's layout is made to fit in
    // that much), so nothing is pushed off screen or onto another widget; smaller always
    // works.
    static float EffectiveUiScale(int screenW, int screenH);
    static constexpr float kMinCanvasShare = 0.87f;
    // The canvas rectangle's size in canvas units (the screen divided by scaleFactor).
    Vector2 canvasSize() const;
    // No other canvas above this one in the hierarchy.
    bool isRootCanvas() const;
    // Places a root canvas's transform over the screen (the event system does it every
    // frame; anyone reading world positions of elements first may call it).
    void DriveTransform();

    // Placed as soon as the scene is built, so elements read screen positions in Awake.
    std::string ValidateLoaded() const override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    int sortingOrder_ = 0;
    CanvasScaleMode scaleMode_ = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{1920.0f, 1080.0f};
    float match_ = 0.5f;
    float constantScale_ = 1.0f;
};

}  // namespace sr
