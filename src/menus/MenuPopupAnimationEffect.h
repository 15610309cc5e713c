#pragma once
// Grows a menu page in element by element; the menu state is handed over only when the
// entry animation ends, so presses during it are ignored.
#include <vector>

#include "core/GameEnums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class MenuPopupAnimationEffect : public Behaviour {
  public:
    static void Describe(TypeInfo<MenuPopupAnimationEffect>& t);

    ObjPtr<GameObject> go_BGpanel;                 // with an image; may be missing
    std::vector<ObjPtr<GameObject>> PouUpobjects;  // in growing order

    Routine OnEntryAnimation(eMENU_STATE next);
    Routine OnExitAnimation();

    // Activates `page` and grows it in on a routine of `runner`; a page without this
    // animation hands over `next` at once, or its menu would wait in None for good.
    static void Open(Behaviour& runner, GameObject* page, eMENU_STATE next);
    // Shrinks `page` away on a routine of `runner` (at once without the animation).
    static void Close(Behaviour& runner, GameObject* page);
    // each step of the panel's fade-in
    void OnPanelFade(float value);

  private:
    // Counts the animations started on this page; only the latest may hide the page or
    // hand over a state, so a page reopened while it shrinks away stays up.
    int started_ = 0;
};

}  // namespace sr
