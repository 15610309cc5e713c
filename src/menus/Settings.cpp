#include "menus/Settings.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(Settings)

void Settings::Describe(TypeInfo<Settings>& t) {
    // TODO(register when ui lands): SoundButn
    t.field("SoundSprites", &Settings::SoundSprites).method("Mute", &Settings::Mute);
}

void Settings::Start() {}

void Settings::Mute() {}

}  // namespace sr
