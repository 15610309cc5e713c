#pragma once
// Grows a menu page in element by element; the menu state is handed over only when the
// entry animation ends, so presses during it are ignored.
#include <vector>

#include "gameplay/GameEnums.h"
#include "shared/PageAnimation.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class MenuPopupAnimationEffect : public PageAnimation {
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
    void OnPanelFade(float value) { FadePanel(go_BGpanel, value); }
};

}  // namespace sr
