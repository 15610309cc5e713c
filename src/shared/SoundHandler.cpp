#include "shared/SoundHandler.h"

#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "shared/AudioManager.h"

namespace sr {

void SoundHandler::Describe(TypeInfo<SoundHandler>& t) {
    t.field("_goSoundOn", &SoundHandler::_goSoundOn)
        .field("_goSoundOff", &SoundHandler::_goSoundOff)
        .method("SoundButtonFunction", &SoundHandler::SoundButtonFunction);
}

void SoundHandler::Awake() {
    DontDestroyOnLoad(gameObject());
    Instance.Take(this);
    if (!Prefs::HasKey(PrefKeys::GameSound)) Prefs::SetInt(PrefKeys::GameSound, 1);
}

void SoundHandler::Start() { ShowIcons(); }

// The stored flag is the game's one sound setting: this button switches the sound too.
// Its icons name what a press will do, as the text button's caption does.
void SoundHandler::SoundButtonFunction() {
    Log::Info("Sound Function");
    AudioManager::SetSound(!StaticVAriables::sv_bsound);
    ShowIcons();
}

void SoundHandler::ShowIcons() {
    const bool on = StaticVAriables::sv_bsound;
    if (_goSoundOn) _goSoundOn->SetActive(!on);
    if (_goSoundOff) _goSoundOff->SetActive(on);
}

}  // namespace sr
