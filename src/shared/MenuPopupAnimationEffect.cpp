#include "shared/MenuPopupAnimationEffect.h"

#include "gameplay/StaticVAriables.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace sr {

void MenuPopupAnimationEffect::Describe(TypeInfo<MenuPopupAnimationEffect>& t) {
    t.field("go_BGpanel", &MenuPopupAnimationEffect::go_BGpanel)
        .field("PouUpobjects", &MenuPopupAnimationEffect::PouUpobjects)
        .method("OnPanelFade", &MenuPopupAnimationEffect::OnPanelFade);
}

namespace {
// The menu pages recentre themselves (they may have been parked off-screen) and grow
// slowly; the state is handed over while the last elements are still growing, so the
// page's buttons come alive as soon as they can be seen.
constexpr PageSteps kMenuSteps{.recentre = true,
                               .settle = 0.05f,
                               .panelFade = 0.5f,
                               .grow = 0.65f,
                               .between = 0.1f,
                               .exit = 0.1f};
}  // namespace

Routine MenuPopupAnimationEffect::OnEntryAnimation(eMENU_STATE next) {
    return GrowIn(kMenuSteps, go_BGpanel, PouUpobjects,
                  [next] { StaticVAriables::mMenuState = next; });
}

Routine MenuPopupAnimationEffect::OnExitAnimation() { return GoAway(kMenuSteps.exit); }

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

}  // namespace sr
