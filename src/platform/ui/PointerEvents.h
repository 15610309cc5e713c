#pragma once
// What a pointer (a finger, or the mouse acting as one) does to interface elements, and
// the handler interfaces behaviours implement to hear it. A behaviour gets an event when
// it implements the interface, is active and enabled, and sits on the object the event
// goes to: the nearest object, from the element hit upward, that has a handler of that
// kind (so a touch on a button's label reaches the button). Every such behaviour on that
// object is called, in component order.
#include "platform/math/Math.h"

namespace sr {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0, 0};                 // screen pixels, origin bottom-left
    Vector2 delta{0, 0};                    // since the last event of this pointer
    Vector2 pressPosition{0, 0};            // where it went down
    GameObject* pointerEnter = nullptr;     // element under the pointer now (may be null)
    GameObject* rawPointerPress = nullptr;  // element hit when it went down
    GameObject* pointerPress = nullptr;     // object that took the press
    GameObject* pointerDrag = nullptr;      // object that takes drags, if any
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
// Down and up on the same object, with no drag taken by another object in between.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// A drag starts once the pointer has moved the event system's threshold from where it
// went down; a press on another object is then called off (no click).
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

// Asked before an element that contains the point counts as hit: a behaviour on the
// element's own object can turn the hit down (a button masked by its image's alpha).
struct IHitTestFilter {
    virtual ~IHitTestFilter() = default;
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint) = 0;
};

}  // namespace sr
