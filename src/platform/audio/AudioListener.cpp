/*
 * Holds the process-wide volume and pause values and, on each change, asks the current world's
 * AudioSystem to apply volumes again. With no world or no such system, the value is simply stored.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Statics.h"
#include "platform/core/World.h"

namespace sr {

struct AudioListenerStatics {
    // Writes the fields directly, so a reset does not trigger Refresh.
    static void Reset() {
        AudioListener::volume_ = 1.0f;
        AudioListener::pause_ = false;
    }
};
SR_STATIC_RESET(AudioListenerStatics::Reset())

namespace {
void Refresh() {
    if (World* w = World::current())
        if (auto* a = w->findSystem<AudioSystem>()) a->ApplyVolumes();
}
}  // namespace

void AudioListener::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    Refresh();
}

void AudioListener::setPause(bool p) {
    pause_ = p;
    Refresh();
}

}  // namespace sr
