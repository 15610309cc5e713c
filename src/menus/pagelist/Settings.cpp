#include "menus/pagelist/Settings.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Image.h"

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

// Works on the master volume alone: the run's sound switch is left as it is, so the two
// switches may disagree until the next AudioManager start-up sets the volume again.
void Settings::Mute() {
    if (AudioListener::volume() != 0.0f) {
        AudioListener::setVolume(0.0f);
        ShowIcon(0);
    } else {
        AudioListener::setVolume(1.0f);
        ShowIcon(1);
    }
}

}  // namespace sr
