#pragma once
// Grows an in-game page in element by element and sets the game state when it is up.
#include <vector>

#include "gameplay/GameEnums.h"
#include "shared/PageAnimation.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class PopUpAnimationEffects : public PageAnimation {
  public:
    static void Describe(TypeInfo<PopUpAnimationEffects>& t);

    ObjPtr<GameObject> BG_panel;                   // with an image; may be missing
    std::vector<ObjPtr<GameObject>> PopUpObjects;  // in growing order

    Routine OnEntryAnimation(eGAME_STATE next);
    Routine OnExitAnimation();
    void OnPanelFade(float value) { FadePanel(BG_panel, value); }
};

}  // namespace sr
