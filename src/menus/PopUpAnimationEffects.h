#pragma once
// Grows an in-game page in element by element and sets the game state when it is up.
#include <vector>

#include "core/GameEnums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class PopUpAnimationEffects : public Behaviour {
  public:
    static void Describe(TypeInfo<PopUpAnimationEffects>& t);

    ObjPtr<GameObject> BG_panel;                   // with an image; may be missing
    std::vector<ObjPtr<GameObject>> PopUpObjects;  // in growing order

    Routine OnEntryAnimation(eGAME_STATE next);
    Routine OnExitAnimation();
    // each step of the panel's fade-in
    void OnPanelFade(float value);

  private:
    // Counts the animations started on this page; only the latest may hide the page or
    // hand over a state, so a page reopened while it shrinks away stays up.
    int started_ = 0;
};

}  // namespace sr
