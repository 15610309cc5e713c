#include "menus/MenusTypes.h"

#include "menus/AlphaButtonClickMask.h"
#include "menus/ButtonAnims.h"
#include "menus/ButtonClickAnimation.h"
#include "menus/CarRotationScript.h"
#include "menus/ControlSettings.h"
#include "menus/MakeTextureAlphaZero.h"
#include "menus/MoveUIBase.h"
#include "menus/RewardRequest.h"
#include "menus/StartScreen.h"
#include "menus/StripWindow.h"
#include "menus/Trackstweener.h"
#include "menus/pinpongeffects.h"
#include "platform/core/TypeRegistry.h"

namespace sr {

// One line per type, in name order: a type missing here is an unknown type in scenes.
void RegisterMenusTypes(TypeRegistry& r) {
    r.Register<AlphaButtonClickMask>("AlphaButtonClickMask");
    r.Register<ButtonAnims>("ButtonAnims");
    r.Register<ButtonClickAnimation>("ButtonClickAnimation");
    r.Register<CarRotationScript>("CarRotationScript");
    r.Register<ControlSettings>("ControlSettings");
    r.Register<MakeTextureAlphaZero>("MakeTextureAlphaZero");
    r.Register<MoveUIBase>("MoveUIBase");
    r.Register<pinpongeffects>("pinpongeffects");
    r.Register<RewardRequest>("RewardRequest");
    r.Register<StartScreen>("StartScreen");
    r.Register<StripWindow>("StripWindow");
    r.Register<Trackstweener>("Trackstweener");
}

}  // namespace sr
