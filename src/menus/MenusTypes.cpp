#include "menus/MenusTypes.h"

#include "menus/AlphaButtonClickMask.h"
#include "menus/AudioListenerCheck.h"
#include "menus/AudioManager.h"
#include "menus/ButtonAnims.h"
#include "menus/ButtonClickAnimation.h"
#include "menus/CarRotationScript.h"
#include "menus/CarSelection.h"
#include "menus/CarSelectionHandler.h"
#include "menus/ControlSettings.h"
#include "menus/LevelButtonhandler.h"
#include "menus/LevelSelection.h"
#include "menus/LevelSelectionHandler.h"
#include "menus/LevelUnlockSystem.h"
#include "menus/MakeTextureAlphaZero.h"
#include "menus/MenuHAndler.h"
#include "menus/MenuManager.h"
#include "menus/MenuPopupAnimationEffect.h"
#include "menus/MoveUIBase.h"
#include "menus/PopUpAnimationEffects.h"
#include "menus/RewardRequest.h"
#include "menus/Settings.h"
#include "menus/SoundHandler.h"
#include "menus/SoundManager.h"
#include "menus/StartScreen.h"
#include "menus/StripWindow.h"
#include "menus/Trackstweener.h"
#include "menus/pinpongeffects.h"
#include "menus/subscribeandEarn.h"
#include "platform/core/TypeRegistry.h"

namespace sr {

// One line per type, in name order: a type missing here is an unknown type in scenes.
void RegisterMenusTypes(TypeRegistry& r) {
    r.Register<AlphaButtonClickMask>("AlphaButtonClickMask");
    r.Register<AudioListenerCheck>("AudioListenerCheck");
    r.Register<AudioManager>("AudioManager");
    r.Register<ButtonAnims>("ButtonAnims");
    r.Register<ButtonClickAnimation>("ButtonClickAnimation");
    r.Register<CarRotationScript>("CarRotationScript");
    r.Register<CarSelection>("CarSelection");
    r.Register<CarSelectionHandler>("CarSelectionHandler");
    r.Register<ControlSettings>("ControlSettings");
    r.Register<LevelButtonhandler>("LevelButtonhandler");
    r.Register<LevelSelection>("LevelSelection");
    r.Register<LevelSelectionHandler>("LevelSelectionHandler");
    r.Register<LevelUnlockSystem>("LevelUnlockSystem");
    r.Register<MakeTextureAlphaZero>("MakeTextureAlphaZero");
    r.Register<MenuHAndler>("MenuHAndler");
    r.Register<MenuManager>("MenuManager");
    r.Register<MenuPopupAnimationEffect>("MenuPopupAnimationEffect");
    r.Register<MoveUIBase>("MoveUIBase");
    r.Register<pinpongeffects>("pinpongeffects");
    r.Register<PopUpAnimationEffects>("PopUpAnimationEffects");
    r.Register<RewardRequest>("RewardRequest");
    r.Register<Settings>("Settings");
    r.Register<SoundHandler>("SoundHandler");
    r.Register<SoundManager>("SoundManager");
    r.Register<StartScreen>("StartScreen");
    r.Register<StripWindow>("StripWindow");
    r.Register<subscribeandEarn>("subscribeandEarn");
    r.Register<Trackstweener>("Trackstweener");
}

}  // namespace sr
