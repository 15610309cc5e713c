#pragma once
// A scroll view: dragging moves its content rectangle inside the viewport (its own
// rectangle unless a viewport is set), along the allowed axes. When clamped the content
// never leaves a gap at either end.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/ui/PointerEvents.h"

namespace sr {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    static void Describe(TypeInfo<ScrollRect>& t);

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* c) { content_ = c; }
    RectTransform* viewport() const;
    bool horizontal() const { return horizontal_; }
    bool vertical() const { return vertical_; }
    void setHorizontal(bool h) { horizontal_ = h; }
    void setVertical(bool v) { vertical_ = v; }
    bool dragging() const { return dragging_; }

    // 0 shows the left (bottom) end of the content, 1 the right (top) end.
    float horizontalNormalizedPosition();
    float verticalNormalizedPosition();
    void setHorizontalNormalizedPosition(float v);
    void setVerticalNormalizedPosition(float v);

    // Moves the content by a screen-pixel offset (respecting axes and clamping).
    void ScrollBy(const Vector2& screenDelta);

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

  private:
    void Clamp();
    void MoveContentOnScreen(const Vector2& screenDelta);
    ObjPtr<RectTransform> content_;
    ObjPtr<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    bool clamped_ = true;
    bool dragging_ = false;
};

}  // namespace sr
