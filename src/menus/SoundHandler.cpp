#include "menus/SoundHandler.h"

#include "platform/core/Statics.h"
#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(SoundHandler)
SR_STATIC_RESET(SoundHandler::Instance.reset())

void SoundHandler::Describe(TypeInfo<SoundHandler>& t) {
    t.field("_goSoundOn", &SoundHandler::_goSoundOn)
        .field("_goSoundOff", &SoundHandler::_goSoundOff)
        .method("SoundButtonFunction", &SoundHandler::SoundButtonFunction);
}

void SoundHandler::Awake() {}

void SoundHandler::SoundButtonFunction() {}

}  // namespace sr
