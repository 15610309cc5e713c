#include "menus/AudioListenerCheck.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(AudioListenerCheck)

void AudioListenerCheck::Describe(TypeInfo<AudioListenerCheck>&) {}

void AudioListenerCheck::OnEnable() {}

}  // namespace sr
