/*
 * Lays out the registered canvases, builds the back-to-front list of drawn elements and turns
 * touches into pointer events. OnFrameStart runs the layout pass first and then feeds each touch
 * to the down, move and up methods; down and up hit-test through Raycast, which gathers the
 * elements anew. Collect walks the tree both for layout and for gathering, and
 * collectForLayoutOnly_ tells it which. The groups and the flat list are reused, so any hit test
 * overwrites the list an earlier CollectElements returned.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace sr {
namespace {

template <class I>
bool HasLiveHandler(const GameObject* go) {
    for (auto& c : go->components()) {
        // A handler that is not a Behaviour does not count, as it has no enabled state to ask for.
        if (!ComponentCast<I>(c.get())) continue;
        auto* b = ComponentCast<Behaviour>(c.get());
        if (b && b->isActiveAndEnabled()) return true;
    }
    return false;
}

// The nearest object, from `go` upward, with a live handler of kind I.
template <class I>
GameObject* FindHandler(GameObject* go) {
    // The search starts at `go` itself, and a null `go` gives null, so PointerUp can pass on a hit
    // test that found nothing.
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (HasLiveHandler<I>(t->gameObject())) return t->gameObject();
    return nullptr;
}

// Calls every live handler of kind I on `go`; false when there was none.
template <class I, class Fn>
bool Execute(GameObject* go, Fn&& fn) {
    if (!go) return false;
    // Targets are gathered before the first call, because a handler may add or destroy components
    // and upset a loop over them. Each is tested again at its turn, since an earlier handler may
    // have destroyed or disabled it.
    std::vector<ObjPtr<Behaviour>> targets;
    for (auto& c : go->components())
        if (ComponentCast<I>(c.get()))
            if (auto* b = ComponentCast<Behaviour>(c.get()); b && b->isActiveAndEnabled())
                targets.emplace_back(b);
    for (auto& t : targets)
        if (Behaviour* b = t.get(); b && b->isActiveAndEnabled()) fn(*ComponentCast<I>(b));
    return !targets.empty();
}

// Sibling-index path from the scene root, for ordering canvases of equal sortingOrder.
std::vector<int> HierarchyKey(World* world, GameObject* go) {
    // Built from the object upward and reversed at the end. Sibling index 1 under root 2 of scene
    // 0 gives {0, 2, 1}. Such keys compare from the left and a shorter prefix sorts first, so a
    // parent comes before its children.
    std::vector<int> key;
    Transform* t = go->transform();
    for (; t->parent(); t = t->parent()) key.push_back(t->GetSiblingIndex());
    GameObject* root = t->gameObject();
    // An object whose scene is not among the loaded ones keeps this large scene index and sorts
    // after the others.
    int rootIndex = 0, sceneIndex = 1 << 20;
    if (Scene* s = root->scene()) {
        auto& roots = s->GetRootGameObjects();
        rootIndex = static_cast<int>(std::find(roots.begin(), roots.end(), root) - roots.begin());
        if (world) {
            auto scenes = world->loadedScenes();
            auto it = std::find(scenes.begin(), scenes.end(), s);
            if (it != scenes.end()) sceneIndex = static_cast<int>(it - scenes.begin());
        }
    }
    key.push_back(rootIndex);
    key.push_back(sceneIndex);
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

void EventSystem::RegisterCanvas(Canvas* c) {
    // A second entry would have a root canvas gathered twice.
    for (auto& p : canvases_)
        if (p.get() == c) return;
    canvases_.emplace_back(c);
}

void EventSystem::UnregisterCanvas(Canvas* c) {
    // Entries whose canvas has been destroyed are dropped along the way.
    std::erase_if(canvases_, [c](const ObjPtr<Canvas>& p) { return !p || p.get() == c; });
}

// Handles one object, then its children. `parentMap` takes the parent's units to screen pixels and
// gains one local transform per level. A negative `group` marks a hidden branch, which is laid out
// but adds no elements.
void EventSystem::Collect(GameObject* go, Canvas* canvas, int group, const Affine2D& parentMap,
                          const Vector2& parentSize, const Vector2& parentPivot, bool inactiveToo) {
    RectTransform* rt = nullptr;
    Canvas* ownCanvas = nullptr;
    for (auto& c : go->components()) {
        Component* p = c.get();
        if (!rt) rt = ComponentCast<RectTransform>(p);
        if (!ownCanvas) ownCanvas = ComponentCast<Canvas>(p);
    }
    Vector2 size = parentSize, pivot = parentPivot;
    if (rt) {
        // Synced before the local transform is read below, so the map is built on the result. An
        // object without a rectangle hands its parent's size and pivot down unchanged.
        rt->SyncWith(parentSize, parentPivot);
        size = rt->SizeIn(parentSize);
        pivot = rt->pivot();
    }
    const Transform* t = go->transform();
    Affine2D map =
        parentMap * Affine2D::FromTrs(t->localPosition(), t->localRotation(), t->localScale());
    // The negative group of a hidden parent is passed down, so nothing below it can become visible
    // again.
    bool visible = group >= 0 && go->activeInHierarchy();
    if (visible && ownCanvas) {
        if (!ownCanvas->enabled()) {
            visible = false;
        } else if (!collectForLayoutOnly_) {
            // From here on the nested canvas is the layer for its own object's graphics and for
            // everything below it.
            canvas = ownCanvas;
            group = static_cast<int>(groupCount_);
            if (groups_.size() <= groupCount_) groups_.emplace_back();
            Group& g = groups_[groupCount_++];
            g.canvas = ownCanvas;
            g.order = ownCanvas->sortingOrder();
            g.seq = static_cast<size_t>(group);
            g.elements.clear();
        }
    }
    if (!visible) {
        // Hidden branches are skipped unless the caller asks for them, as the layout pass does
        // after a resize.
        if (!inactiveToo) return;
        group = -1;
    }
    // The rectangle is measured from the pivot: a 200x100 element with pivot (0.5, 0) spans x from
    // -100 to 100 and y from 0 to 100.
    if (group >= 0 && !collectForLayoutOnly_) {
        for (auto& c : go->components())
            if (auto* gr = ComponentCast<Graphic>(c.get()); gr && gr->isActiveAndEnabled())
                groups_[group].elements.push_back(
                    {gr,
                     canvas,
                     groups_[group].order,
                     map,
                     {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}});
    }
    // Children come after their parent's own graphics, which puts them in front of it.
    for (Transform* ch : t->children())
        Collect(ch->gameObject(), canvas, group, map, size, pivot, inactiveToo);
}

void EventSystem::LayoutPass(bool evenIfUnchanged) {
    // The remembered size starts at -1, so the first pass counts as a resize and reaches inactive
    // objects too.
    bool resized = Screen::width() != lastScreenW_ || Screen::height() != lastScreenH_;
    lastScreenW_ = Screen::width();
    lastScreenH_ = Screen::height();
    std::erase_if(canvases_, [](const ObjPtr<Canvas>& p) { return !p; });
    std::vector<ObjPtr<Canvas>> roots = canvases_;
    LayoutStamp now;
    for (auto& c : roots) {
        Canvas* canvas = c.get();
        if (!canvas || !canvas->isRootCanvas()) continue;
        // Roots are placed before the stamps are compared, so a root transform that was moved is
        // put back even in a frame whose layout is skipped.
        canvas->DriveTransform();
        Vector2 size = canvas->canvasSize();
        now.canvases.emplace_back(canvas, Vector3(canvas->scaleFactor(), size.x, size.y));
    }
    now.structure = world_ ? world_->structureVersion() : 0;
    now.layout = RectTransform::layoutVersion();
    // Without a world there is no structure version to compare, so the pass then always runs.
    if (!resized && !evenIfUnchanged && world_ && now == laidOut_) return;
    // In this mode Collect opens no groups and stores nothing, so the group 0 passed below means
    // only "not hidden". Were the flag left set, CollectElements would return just the graphics on
    // the root canvases' own objects.
    collectForLayoutOnly_ = true;
    for (auto& c : roots) {
        Canvas* canvas = c.get();
        if (!canvas || !canvas->isRootCanvas()) continue;
        float k = canvas->scaleFactor();
        // Puts the canvas origin at the screen's centre. With k = 2 on a 3840x2160 screen, the
        // unit point (100, 50) lands on pixel (2120, 1180).
        Affine2D map{k, 0, 0, k, Screen::width() * 0.5f, Screen::height() * 0.5f};
        Vector2 size = canvas->canvasSize(), pivot{0.5f, 0.5f};
        for (Transform* ch : canvas->transform()->children())
            Collect(ch->gameObject(), canvas, 0, map, size, pivot, resized);
    }
    collectForLayoutOnly_ = false;
    // Taken after the pass: what the pass itself set is in line already.
    now.structure = world_ ? world_->structureVersion() : 0;
    now.layout = RectTransform::layoutVersion();
    laidOut_ = std::move(now);
}

const std::vector<UiElement>& EventSystem::CollectElements() {
    groupCount_ = 0;
    flat_.clear();
    std::erase_if(canvases_, [](const ObjPtr<Canvas>& p) { return !p; });
    std::vector<Canvas*> roots;
    for (auto& c : canvases_)
        if (Canvas* canvas = c.get();
            canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas())
            roots.push_back(canvas);
    // Puts the roots in hierarchy order, which the later sort by sortingOrder keeps for ties. A
    // single root needs no key.
    if (roots.size() > 1) {
        std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
        for (Canvas* r : roots) keyed.emplace_back(HierarchyKey(world_, r->gameObject()), r);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](auto& a, auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < roots.size(); ++i) roots[i] = keyed[i].second;
    }
    for (Canvas* canvas : roots) {
        canvas->DriveTransform();
        float k = canvas->scaleFactor();
        Vector2 size = canvas->canvasSize();
        GameObject* go = canvas->gameObject();
        int group = static_cast<int>(groupCount_);
        if (groups_.size() <= groupCount_) groups_.emplace_back();
        // This reference must not be used once Collect runs below: a nested canvas may grow
        // groups_ and move its contents.
        Group& g = groups_[groupCount_++];
        g.canvas = canvas;
        g.order = canvas->sortingOrder();
        g.seq = static_cast<size_t>(group);
        g.elements.clear();
        Affine2D map{k, 0, 0, k, Screen::width() * 0.5f, Screen::height() * 0.5f};
        for (auto& c : go->components())
            if (auto* gr = ComponentCast<Graphic>(c.get()); gr && gr->isActiveAndEnabled())
                g.elements.push_back(
                    {gr, canvas, g.order, map, {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}});
        for (Transform* ch : go->transform()->children())
            Collect(ch->gameObject(), canvas, group, map, size, {0.5f, 0.5f}, false);
    }
    // Indices are sorted, not the groups. Orders 5, 0, 5 give 1, 0, 2, since equal ones stay in
    // the order they were opened. A nested canvas with its parent's order therefore draws above
    // all of the parent layer's elements, later siblings included.
    std::vector<size_t> order(groupCount_);
    for (size_t i = 0; i < groupCount_; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return groups_[a].order < groups_[b].order; });
    for (size_t i : order)
        flat_.insert(flat_.end(), groups_[i].elements.begin(), groups_[i].elements.end());
    return flat_;
}

GameObject* EventSystem::Raycast(const Vector2& screen) {
    const auto& elements = CollectElements();
    // Runs from the front element to the back. Testing before the decrement takes effect ends the
    // unsigned count at zero and copes with an empty list.
    for (size_t i = elements.size(); i-- > 0;) {
        const UiElement& e = elements[i];
        if (!e.graphic->raycastTarget()) continue;
        Affine2D inv;
        // A map without an inverse, such as one with a zero scale, covers no area, so the element
        // is passed over.
        if (!e.toScreen.Invert(inv)) continue;
        if (!e.rect.Contains(inv.Apply(screen))) continue;
        GameObject* go = e.graphic->gameObject();
        bool refused = false;
        // One refusal is enough, and the search then goes on to the element behind. A disabled
        // filter has no say.
        for (auto& c : go->components()) {
            auto* f = ComponentCast<IHitTestFilter>(c.get());
            if (!f) continue;
            auto* b = ComponentCast<Behaviour>(c.get());
            if (b && !b->isActiveAndEnabled()) continue;
            if (!f->IsRaycastLocationValid(screen)) {
                refused = true;
                break;
            }
        }
        if (!refused) return go;
    }
    return nullptr;
}

void EventSystem::Fill(PointerState& s) {
    // Handlers get plain pointers, so this must run again whenever one of the four references
    // changes. An object destroyed in the meantime shows up as null.
    s.data.rawPointerPress = s.rawPress.get();
    s.data.pointerPress = s.press.get();
    s.data.pointerDrag = s.drag.get();
    s.data.pointerEnter = s.enter.get();
}

void EventSystem::PointerDown(int id, const Vector2& pos) {
    // A down for an id that is still held first ends the old press as cancelled, so no click comes
    // of it.
    if (pointers_.count(id)) PointerUp(id, pos, true);
    PointerState s;
    s.data.pointerId = id;
    s.data.position = s.data.pressPosition = pos;
    s.data.eligibleForClick = true;
    GameObject* hit = Raycast(pos);
    s.enter = hit;
    s.rawPress = hit;
    if (hit) {
        s.drag = FindHandler<IDragHandler>(hit);
        GameObject* downTarget = FindHandler<IPointerDownHandler>(hit);
        // The press is not decided yet, so pointerPress is null while the down handlers run.
        Fill(s);
        if (downTarget)
            Execute<IPointerDownHandler>(downTarget, [&](auto& h) { h.OnPointerDown(s.data); });
        // With no down handler, the nearest click handler counts as pressed, which is how a Button
        // gets its clicks. When a down handler is found on another object than the click handler,
        // that object is the one pressed and no click follows.
        s.press = downTarget ? downTarget : FindHandler<IPointerClickHandler>(hit);
    }
    Fill(s);
    pointers_[id] = std::move(s);
}

void EventSystem::PointerMove(int id, const Vector2& pos) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    if (pos == it->second.data.position) return;
    // Out of the map while handlers run: they may press or lift other pointers.
    PointerState s = std::move(it->second);
    pointers_.erase(it);
    s.data.delta = pos - s.data.position;
    s.data.position = pos;
    Fill(s);
    if (s.drag && !s.data.dragging) {
        Vector2 moved = pos - s.data.pressPosition;
        // Squared lengths are compared, measured from the press point and not the last position.
        // With a threshold of 10, a move of (6, 8) gives 100 and starts the drag.
        if (glm::dot(moved, moved) >= dragThreshold_ * dragThreshold_) {
            s.data.dragging = true;
            Execute<IBeginDragHandler>(s.drag.get(), [&](auto& h) { h.OnBeginDrag(s.data); });
            // A drag taken by another object calls the press off.
            if (s.press && s.press.get() != s.drag.get()) {
                Execute<IPointerUpHandler>(s.press.get(), [&](auto& h) { h.OnPointerUp(s.data); });
                s.data.eligibleForClick = false;
                s.press.reset();
                Fill(s);
            }
        }
    }
    // The move that starts a drag also sends its first OnDrag.
    if (s.data.dragging && s.drag)
        Execute<IDragHandler>(s.drag.get(), [&](auto& h) { h.OnDrag(s.data); });
    // If a handler pressed the same id again, that newer press stays and this state is dropped.
    if (!pointers_.count(id)) pointers_.emplace(id, std::move(s));
}

void EventSystem::PointerUp(int id, const Vector2& pos, bool cancelled) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // Taken out before any handler runs, so a handler that lifts the same id again finds nothing
    // to do.
    PointerState s = std::move(it->second);
    pointers_.erase(it);
    s.data.delta = pos - s.data.position;
    s.data.position = pos;
    GameObject* hit = Raycast(pos);
    s.enter = hit;
    Fill(s);
    if (GameObject* press = s.press.get()) {
        Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(s.data); });
        // The up event goes to the pressed object wherever the pointer is, but a click also needs
        // that object to be the nearest click handler under the release point. The press is read
        // again because an up handler may have destroyed it.
        if (!cancelled && s.data.eligibleForClick && s.press &&
            FindHandler<IPointerClickHandler>(hit) == s.press.get()) {
            ++s.data.clickCount;
            Execute<IPointerClickHandler>(s.press.get(),
                                          [&](auto& h) { h.OnPointerClick(s.data); });
        }
    }
    // Sent for a cancelled pointer too, so a drag handler can tidy up.
    if (s.data.dragging && s.drag)
        Execute<IEndDragHandler>(s.drag.get(), [&](auto& h) { h.OnEndDrag(s.data); });
}

void EventSystem::Press(const Vector2& screen, int pointerId) {
    PointerDown(pointerId, screen);
    PointerUp(pointerId, screen);
}

void EventSystem::OnFrameStart() {
    // Layout comes first so that touches are tested against this frame's positions. It runs even
    // when there is no input system.
    LayoutPass();
    InputSystem* input = world_ ? world_->findSystem<InputSystem>() : nullptr;
    if (!input) return;
    // Copied: a handler may read input while we go through it, never change it.
    std::vector<Touch> touches = input->touches();
    for (const Touch& t : touches) {
        switch (t.phase) {
            case TouchPhase::Began:
                PointerDown(t.fingerId, t.position);
                break;
            case TouchPhase::Moved:
                PointerMove(t.fingerId, t.position);
                break;
            case TouchPhase::Ended:
                PointerUp(t.fingerId, t.position);
                break;
            case TouchPhase::Canceled:
                PointerUp(t.fingerId, t.position, true);
                break;
            case TouchPhase::Stationary:
                break;
        }
    }
}

}  // namespace sr
