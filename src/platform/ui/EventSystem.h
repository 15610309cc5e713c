#pragma once
// Lays out the canvases and sends pointer events to interface elements. Every frame,
// after input, it brings the canvases in line with the screen and turns this frame's
// touches (the mouse acts as one touch) into down, move/drag, up and click events.
//
// Hit order: the element drawn last is on top. Canvases draw by sortingOrder (ties: in
// hierarchy order); inside a canvas, in hierarchy order (a parent before its children,
// later siblings above earlier ones). An element takes touches when it is an active,
// enabled Graphic with raycastTarget, its rectangle holds the point and no hit-test
// filter on its object refuses.
#include <array>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/WorldSystem.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiGeometry.h"

namespace sr {

class Canvas;
class GameObject;
class Graphic;

// One drawn element, back to front: what the renderer draws and what the hit test reads.
struct UiElement {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the canvas layer it belongs to
    int sortingOrder = 0;
    Affine2D toScreen;  // element units -> screen pixels
    UiRect rect;        // in element units

    // Screen corners: lower left, lower right, upper right, upper left.
    std::array<Vector2, 4> Corners() const {
        return {
            toScreen.Apply({rect.xMin(), rect.yMin()}), toScreen.Apply({rect.xMax(), rect.yMin()}),
            toScreen.Apply({rect.xMax(), rect.yMax()}), toScreen.Apply({rect.xMin(), rect.yMax()})};
    }
};

class EventSystem : public WorldSystem {
  public:
    // Pointer ids from here up are free for callers that press without a touch.
    static constexpr int kSyntheticPointerId = 1000;

    FramePhase phase() const override { return FramePhase::Events; }
    void OnFrameStart() override;

    void RegisterCanvas(Canvas* c);
    void UnregisterCanvas(Canvas* c);

    // Brings root canvases and the elements under them in line with the screen.
    // Inactive subtrees are visited too when the screen size changed since last time.
    // A frame where neither the screen, a canvas, the objects nor an element's layout
    // changed has nothing to bring in line and is skipped unless `evenIfUnchanged`.
    void LayoutPass(bool evenIfUnchanged = false);
    // Every active element of every enabled canvas, back to front. The reference stays
    // valid until the next call.
    const std::vector<UiElement>& CollectElements();

    // The object of the topmost element taking touches at the point, or null.
    GameObject* Raycast(const Vector2& screen);
    bool IsPointerOverUi(const Vector2& screen) { return Raycast(screen) != nullptr; }

    void PointerDown(int pointerId, const Vector2& screen);
    void PointerMove(int pointerId, const Vector2& screen);
    // A cancelled pointer gets its up and end-of-drag events but no click.
    void PointerUp(int pointerId, const Vector2& screen, bool cancelled = false);
    // Down and up at one point at once.
    void Press(const Vector2& screen, int pointerId = kSyntheticPointerId);
    bool isPointerDown(int pointerId) const { return pointers_.count(pointerId) != 0; }

    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float px) { dragThreshold_ = px; }

  private:
    struct PointerState {
        PointerEventData data;
        ObjPtr<GameObject> rawPress, press, drag, enter;
    };
    void Collect(GameObject* go, Canvas* canvas, int group, const Affine2D& parentToScreen,
                 const Vector2& parentSize, const Vector2& parentPivot, bool inactiveToo);
    void Fill(PointerState& s);

    std::vector<ObjPtr<Canvas>> canvases_;
    struct Group {
        Canvas* canvas;
        int order;
        size_t seq;
        std::vector<UiElement> elements;
    };
    std::vector<Group> groups_;
    size_t groupCount_ = 0;
    std::vector<UiElement> flat_;
    std::unordered_map<int, PointerState> pointers_;
    float dragThreshold_ = 10.0f;
    int lastScreenW_ = -1, lastScreenH_ = -1;
    // What the last layout pass saw: the world's structure, the elements' layout and
    // each root canvas's scale and size.
    struct LayoutStamp {
        uint64_t structure = ~0ull, layout = ~0ull;
        std::vector<std::pair<Canvas*, Vector3>> canvases;
        bool operator==(const LayoutStamp&) const = default;
    };
    LayoutStamp laidOut_;
    bool collectForLayoutOnly_ = false;
};

}  // namespace sr
