#include "shared/SharedTypes.h"

#include "platform/core/TypeRegistry.h"
#include "shared/AudioListenerCheck.h"
#include "shared/AudioManager.h"
#include "shared/MenuPopupAnimationEffect.h"
#include "shared/PopUpAnimationEffects.h"
#include "shared/SoundHandler.h"
#include "shared/SoundManager.h"

namespace sr {

// One line per type, in name order: a type missing here is an unknown type in scenes.
void RegisterSharedTypes(TypeRegistry& r) {
    r.Register<AudioListenerCheck>("AudioListenerCheck");
    r.Register<AudioManager>("AudioManager");
    r.Register<MenuPopupAnimationEffect>("MenuPopupAnimationEffect");
    r.Register<PopUpAnimationEffects>("PopUpAnimationEffects");
    r.Register<SoundHandler>("SoundHandler");
    r.Register<SoundManager>("SoundManager");
}

}  // namespace sr
