#include "shared/AudioManager.h"

#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Text.h"

namespace sr {

namespace {
// The caption names what a press will do, not the current state.
constexpr const char* kTurnOff = "SOUND OFF";
constexpr const char* kTurnOn = "SOUND ON";
}  // namespace

void AudioManager::Describe(TypeInfo<AudioManager>& t) {
    t.field("mText_sound", &AudioManager::mText_sound)
        .method("SoundClick", &AudioManager::SoundClick);
}

void AudioManager::SetCaption(const char* text) {
    if (mText_sound) mText_sound->setText(text);
}

void AudioManager::OnEnable() {
    staticscript_audio.TakeIfFree(this);
    SetCaption(StaticVAriables::sv_bsound ? kTurnOff : kTurnOn);
}

void AudioManager::OnDisable() { staticscript_audio.Clear(); }

void AudioManager::Start() {
    if (StaticVAriables::sv_bsound) {
        SetCaption(kTurnOff);
        AudioListener::setVolume(1.0f);
    } else {
        SetCaption(kTurnOn);
        AudioListener::setVolume(0.0f);
    }
}

void AudioManager::SoundClick() { SetSound(!StaticVAriables::sv_bsound); }

void AudioManager::SetSound(bool on) {
    StaticVAriables::sv_bsound = on;
    AudioListener::setVolume(on ? 1.0f : 0.0f);
    if (AudioManager* live = staticscript_audio.get()) live->SetCaption(on ? kTurnOff : kTurnOn);
    if (Prefs::GetInt(PrefKeys::GameSound, 1) != (on ? 1 : 0))
        Prefs::SetInt(PrefKeys::GameSound, on ? 1 : 0);
}

void AudioManager::RestoreStoredSound() {
    const bool on = Prefs::GetInt(PrefKeys::GameSound, 1) != 0;
    StaticVAriables::sv_bsound = on;
    AudioListener::setVolume(on ? 1.0f : 0.0f);
}

}  // namespace sr
