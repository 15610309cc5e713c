#include "ingame/camera/TailingChaseView.h"

#include "gameplay/LevelManagerScript.h"
#include "gameplay/LevelObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace sr {

void TailingChaseView::Describe(TypeInfo<TailingChaseView>& t) {
    t.field("chase", &TailingChaseView::chase)
        .field("position", &TailingChaseView::position)
        .field("eulerAngles", &TailingChaseView::eulerAngles);
}

bool TailingChaseView::FollowsACar() {
    LevelManagerScript* lm = LevelManagerScript::Instance.get();
    if (!lm) return false;
    for (const LevelObjects* o : lm->_LevelTargetsobjects)
        if (o && o->_LevelType == eLEVEL_TYPE::Tailing) return true;
    return false;
}

void TailingChaseView::Start() {
    // The view switcher applies the marker a moment after the level starts, and again
    // whenever the player comes back to this view, so moving the marker is enough.
    if (!chase || !FollowsACar()) return;
    chase->transform()->setLocalPosition(position);
    chase->transform()->setLocalEulerAngles(eulerAngles);
}

}  // namespace sr
