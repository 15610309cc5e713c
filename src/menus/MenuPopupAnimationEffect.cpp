#include "menus/MenuPopupAnimationEffect.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(MenuPopupAnimationEffect)

void MenuPopupAnimationEffect::Describe(TypeInfo<MenuPopupAnimationEffect>& t) {
    t.field("go_BGpanel", &MenuPopupAnimationEffect::go_BGpanel)
        .field("PouUpobjects", &MenuPopupAnimationEffect::PouUpobjects)
        .method("OnPanelFade", &MenuPopupAnimationEffect::OnPanelFade);
}

Routine MenuPopupAnimationEffect::OnEntryAnimation(eMENU_STATE /*next*/) { co_return; }

Routine MenuPopupAnimationEffect::OnExitAnimation() { co_return; }

void MenuPopupAnimationEffect::OnPanelFade(float /*value*/) {}

}  // namespace sr
