#include "shared/PopUpAnimationEffects.h"

#include "gameplay/StaticVAriables.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace sr {

void PopUpAnimationEffects::Describe(TypeInfo<PopUpAnimationEffects>& t) {
    t.field("BG_panel", &PopUpAnimationEffects::BG_panel)
        .field("PopUpObjects", &PopUpAnimationEffects::PopUpObjects)
        .method("OnPanelFade", &PopUpAnimationEffects::OnPanelFade);
}

namespace {
// An in-game page stops whatever still moves it and pops in fast. The game state changes
// only once the page is up; until then the HUD keeps it at None so nothing in play
// reacts to the half-open page.
constexpr PageSteps kGameSteps{.stopTweens = true,
                               .settle = 0.1f,
                               .panelFade = 0.1f,
                               .afterFade = 0.15f,
                               .grow = 0.05f,
                               .between = 0.035f,
                               .afterLast = 0.05f,
                               .exit = 0.3f};
}  // namespace

Routine PopUpAnimationEffects::OnEntryAnimation(eGAME_STATE next) {
    return GrowIn(kGameSteps, BG_panel, PopUpObjects,
                  [next] { StaticVAriables::mGameState = next; });
}

Routine PopUpAnimationEffects::OnExitAnimation() { return GoAway(kGameSteps.exit); }

}  // namespace sr
