#include "menus/pagelist/Settings.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Image.h"
#include "shared/AudioManager.h"

namespace sr {

void Settings::Describe(TypeInfo<Settings>& t) {
    t.field("SoundButn", &Settings::SoundButn)
        .field("SoundSprites", &Settings::SoundSprites)
        .method("Mute", &Settings::Mute);
}

void Settings::ShowIcon(size_t index) {
    if (!SoundButn) return;
    if (SoundSprites.size() < 2) {
        if (!warned_)
            Log::Error("Settings on \"{}\": SoundSprites needs two icons (off, on), has {}",
                       gameObject()->path(), SoundSprites.size());
        warned_ = true;
        return;
    }
    SoundButn->setSprite(SoundSprites[index]);
}

void Settings::Start() { ShowIcon(AudioListener::volume() != 0.0f ? 1 : 0); }

// The game's one sound setting, so a level (and the next start) keeps what the player
// chose here.
void Settings::Mute() {
    const bool on = AudioListener::volume() == 0.0f;
    AudioManager::SetSound(on);
    ShowIcon(on ? 1 : 0);
}

}  // namespace sr
