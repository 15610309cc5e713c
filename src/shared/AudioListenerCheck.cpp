#include "shared/AudioListenerCheck.h"

#include "gameplay/StaticVAriables.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/TypeInfo.h"

namespace sr {

void AudioListenerCheck::Describe(TypeInfo<AudioListenerCheck>&) {}

void AudioListenerCheck::OnEnable() {
    AudioListener::setVolume(StaticVAriables::sv_bsound ? 1.0f : 0.0f);
}

}  // namespace sr
