#include "menus/AudioManager.h"

#include "platform/core/Statics.h"
#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(AudioManager)
SR_STATIC_RESET(AudioManager::staticscript_audio.reset())

void AudioManager::Describe(TypeInfo<AudioManager>& t) {
    // TODO(register when ui lands): mText_sound
    t.method("SoundClick", &AudioManager::SoundClick);
}

void AudioManager::OnEnable() {}

void AudioManager::OnDisable() {}

void AudioManager::Start() {}

void AudioManager::SoundClick() {}

}  // namespace sr
