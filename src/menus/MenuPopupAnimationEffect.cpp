#include "menus/MenuPopupAnimationEffect.h"

#include "core/StaticVAriables.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace sr {

void MenuPopupAnimationEffect::Describe(TypeInfo<MenuPopupAnimationEffect>& t) {
    t.field("go_BGpanel", &MenuPopupAnimationEffect::go_BGpanel)
        .field("PouUpobjects", &MenuPopupAnimationEffect::PouUpobjects)
        .method("OnPanelFade", &MenuPopupAnimationEffect::OnPanelFade);
}

namespace {
Image* PanelImage(const ObjPtr<GameObject>& panel) {
    return panel ? panel->GetComponent<Image>() : nullptr;
}
}  // namespace

// The state is handed over while the last elements are still growing, so the page's
// buttons come alive as soon as they can be seen.
Routine MenuPopupAnimationEffect::OnEntryAnimation(eMENU_STATE next) {
    // The caller owns this routine: stop quietly if the page goes away meanwhile, or if
    // a later entry or exit of this page has taken over.
    const ObjPtr<MenuPopupAnimationEffect> self(this);
    const int mine = ++started_;
    for (auto& el : PouUpobjects)
        if (el) el->transform()->setLocalScale(Vector3(0.0f));
    if (Image* img = PanelImage(go_BGpanel)) img->setColor(Color(1, 1, 1, 0));

    co_await WaitForSeconds(0.05f);
    if (!self || started_ != mine) co_return;

    gameObject()->transform()->setLocalPosition(Vector3(0.0f));
    if (go_BGpanel) Tween::ValueTo(gameObject(), 0.0f, 1.0f).time(0.5f).onUpdate("OnPanelFade");

    for (auto& el : PouUpobjects) {
        if (el) Tween::ScaleTo(el.get(), Vector3(1.0f)).time(0.65f).ease(EaseType::spring);
        co_await WaitForSeconds(0.1f);
        if (!self || started_ != mine) co_return;
    }
    StaticVAriables::mMenuState = next;
}

// A page opened again before this has run its course stays up.
Routine MenuPopupAnimationEffect::OnExitAnimation() {
    const ObjPtr<MenuPopupAnimationEffect> self(this);
    const int mine = ++started_;
    co_await WaitForSeconds(0.1f);
    if (!self || started_ != mine) co_return;
    gameObject()->SetActive(false);
}

void MenuPopupAnimationEffect::Open(Behaviour& runner, GameObject* page, eMENU_STATE next) {
    if (!page) {
        StaticVAriables::mMenuState = next;
        return;
    }
    page->SetActive(true);
    if (auto* anim = page->GetComponent<MenuPopupAnimationEffect>())
        runner.StartCoroutine(anim->OnEntryAnimation(next));
    else
        StaticVAriables::mMenuState = next;
}

void MenuPopupAnimationEffect::Close(Behaviour& runner, GameObject* page) {
    if (!page) return;
    if (auto* anim = page->GetComponent<MenuPopupAnimationEffect>())
        runner.StartCoroutine(anim->OnExitAnimation());
    else
        page->SetActive(false);
}

void MenuPopupAnimationEffect::OnPanelFade(float value) {
    if (Image* img = PanelImage(go_BGpanel)) img->setAlpha(value);
}

}  // namespace sr
