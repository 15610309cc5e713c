#include "shared/PageAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace sr {

namespace {
Image* PanelImage(const ObjPtr<GameObject>& panel) {
    return panel ? panel->GetComponent<Image>() : nullptr;
}
}  // namespace

Routine PageAnimation::GrowIn(PageSteps s, ObjPtr<GameObject> panel,
                              std::vector<ObjPtr<GameObject>> elements,
                              std::function<void()> handOver) {
    const ObjPtr<PageAnimation> self(this);
    const int mine = ++started_;
    if (s.stopTweens) Tween::Stop(gameObject());
    for (auto& el : elements)
        if (el) el->transform()->setLocalScale(Vector3(0.0f));
    if (Image* img = PanelImage(panel)) img->setColor(Color(1, 1, 1, 0));

    co_await WaitForSeconds(s.settle);
    if (!self || started_ != mine) co_return;
    if (s.recentre) gameObject()->transform()->setLocalPosition(Vector3(0.0f));
    // The fade calls OnPanelFade on this page's object, by name.
    if (panel) Tween::ValueTo(gameObject(), 0.0f, 1.0f).time(s.panelFade).onUpdate("OnPanelFade");
    if (s.afterFade > 0) {
        co_await WaitForSeconds(s.afterFade);
        if (!self || started_ != mine) co_return;
    }
    for (auto& el : elements) {
        if (el) Tween::ScaleTo(el.get(), Vector3(1.0f)).time(s.grow).ease(EaseType::spring);
        co_await WaitForSeconds(s.between);
        if (!self || started_ != mine) co_return;
    }
    if (s.afterLast > 0) {
        co_await WaitForSeconds(s.afterLast);
        if (!self || started_ != mine) co_return;
    }
    handOver();
}

// A page opened again before this has run its course stays up.
Routine PageAnimation::GoAway(float seconds) {
    const ObjPtr<PageAnimation> self(this);
    const int mine = ++started_;
    co_await WaitForSeconds(seconds);
    if (!self || started_ != mine) co_return;
    gameObject()->SetActive(false);
}

void PageAnimation::FadePanel(const ObjPtr<GameObject>& panel, float alpha) {
    if (Image* img = PanelImage(panel)) img->setAlpha(alpha);
}

}  // namespace sr
