#include "menus/PopUpAnimationEffects.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(PopUpAnimationEffects)

void PopUpAnimationEffects::Describe(TypeInfo<PopUpAnimationEffects>& t) {
    t.field("BG_panel", &PopUpAnimationEffects::BG_panel)
        .field("PopUpObjects", &PopUpAnimationEffects::PopUpObjects)
        .method("OnPanelFade", &PopUpAnimationEffects::OnPanelFade);
}

Routine PopUpAnimationEffects::OnEntryAnimation(eGAME_STATE /*next*/) { co_return; }

Routine PopUpAnimationEffects::OnExitAnimation() { co_return; }

void PopUpAnimationEffects::OnPanelFade(float /*value*/) {}

}  // namespace sr
