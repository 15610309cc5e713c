#include "menus/PopUpAnimationEffects.h"

#include "core/StaticVAriables.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace sr {

void PopUpAnimationEffects::Describe(TypeInfo<PopUpAnimationEffects>& t) {
    t.field("BG_panel", &PopUpAnimationEffects::BG_panel)
        .field("PopUpObjects", &PopUpAnimationEffects::PopUpObjects)
        .method("OnPanelFade", &PopUpAnimationEffects::OnPanelFade);
}

namespace {
Image* PanelImage(const ObjPtr<GameObject>& panel) {
    return panel ? panel->GetComponent<Image>() : nullptr;
}
}  // namespace

// The game state changes only once the page is up; until then the HUD keeps it at None
// so nothing in play reacts to the half-open page.
Routine PopUpAnimationEffects::OnEntryAnimation(eGAME_STATE next) {
    // The caller owns this routine: stop quietly if the page goes away meanwhile, or if
    // a later entry or exit of this page has taken over.
    const ObjPtr<PopUpAnimationEffects> self(this);
    const int mine = ++started_;
    Tween::Stop(gameObject());
    for (auto& el : PopUpObjects)
        if (el) el->transform()->setLocalScale(Vector3(0.0f));
    if (Image* img = PanelImage(BG_panel)) img->setColor(Color(1, 1, 1, 0));

    co_await WaitForSeconds(0.1f);
    if (!self || started_ != mine) co_return;
    if (BG_panel) Tween::ValueTo(gameObject(), 0.0f, 1.0f).time(0.1f).onUpdate("OnPanelFade");
    co_await WaitForSeconds(0.15f);
    if (!self || started_ != mine) co_return;

    for (auto& el : PopUpObjects) {
        if (el) Tween::ScaleTo(el.get(), Vector3(1.0f)).time(0.05f).ease(EaseType::spring);
        co_await WaitForSeconds(0.035f);
        if (!self || started_ != mine) co_return;
    }
    co_await WaitForSeconds(0.05f);
    if (!self || started_ != mine) co_return;
    StaticVAriables::mGameState = next;
}

// A page opened again before this has run its course stays up.
Routine PopUpAnimationEffects::OnExitAnimation() {
    const ObjPtr<PopUpAnimationEffects> self(this);
    const int mine = ++started_;
    co_await WaitForSeconds(0.3f);
    if (!self || started_ != mine) co_return;
    gameObject()->SetActive(false);
}

void PopUpAnimationEffects::OnPanelFade(float value) {
    if (Image* img = PanelImage(BG_panel)) img->setAlpha(value);
}

}  // namespace sr
