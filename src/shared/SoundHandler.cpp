#include "shared/SoundHandler.h"

#include "gameplay/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PrefStore.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

namespace sr {

SR_STATIC_RESET(SoundHandler::Instance.reset())

void SoundHandler::Describe(TypeInfo<SoundHandler>& t) {
    t.field("_goSoundOn", &SoundHandler::_goSoundOn)
        .field("_goSoundOff", &SoundHandler::_goSoundOff)
        .method("SoundButtonFunction", &SoundHandler::SoundButtonFunction);
}

void SoundHandler::Awake() {
    DontDestroyOnLoad(gameObject());
    Instance = this;
    if (!Prefs::HasKey(PrefKeys::GameSound)) Prefs::SetInt(PrefKeys::GameSound, 1);
}

// Only the stored flag and the icons change; no volume follows this switch.
void SoundHandler::SoundButtonFunction() {
    Log::Info("Sound Function");
    const bool on = Prefs::GetInt(PrefKeys::GameSound) != 0;
    Prefs::SetInt(PrefKeys::GameSound, on ? 0 : 1);
    if (_goSoundOn) _goSoundOn->SetActive(on);
    if (_goSoundOff) _goSoundOff->SetActive(!on);
}

}  // namespace sr
