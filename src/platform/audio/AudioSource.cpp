#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace sr {

void AudioSource::Describe(TypeInfo<AudioSource>& t) {
    t.field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("volume", &AudioSource::volume)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("mute", &AudioSource::mute)
        .method("Play", &AudioSource::Play)
        .method("Stop", &AudioSource::Stop);
}

namespace {
AudioSystem* SystemOf(const AudioSource& s) {
    World* w = s.gameObject() ? s.gameObject()->world() : nullptr;
    return w ? &w->system<AudioSystem>() : nullptr;
}
}  // namespace

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

float AudioSource::effectiveVolume() const {
    // Mute and pause only bring the volume to 0; they do not stop the voice. Otherwise a volume of
    // 0.5 under a master of 0.5 gives 0.25.
    if (mute || AudioListener::pause()) return 0.0f;
    return std::clamp(volume, 0.0f, 1.0f) * AudioListener::volume();
}

void AudioSource::Play() {
    AudioSystem* sys = SystemOf(*this);
    if (!sys) return;
    // Comes before the checks below, so even a Play that fails ends the old sound, and the old id
    // is not lost when voice_ is overwritten.
    Stop();
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on \"{}\" cannot play while disabled", gameObject()->path());
        return;
    }
    if (clip.empty()) {
        // Warns once, until setClip switches to another file.
        if (!warnedNoClip_) Log::Warning("AudioSource on \"{}\" has no clip", gameObject()->path());
        warnedNoClip_ = true;
        return;
    }
    auto c = sys->Clip(clip);
    if (!c) return;  // already logged once for this clip
    voice_ = sys->backend().Play(c, loop, effectiveVolume());
    if (voice_) sys->Register(this);
}

void AudioSource::Stop() {
    if (!voice_) return;
    if (AudioSystem* sys = SystemOf(*this)) {
        sys->backend().Stop(voice_);
        sys->Unregister(this);
    }
    // Cleared even without a system, so a repeated Stop, as from OnDisable and then OnDestroy,
    // does nothing.
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    if (!voice_) return false;
    AudioSystem* sys = SystemOf(*this);
    return sys && sys->backend().IsPlaying(voice_);
}

void AudioSource::setVolume(float v) {
    volume = v;
    if (AudioSystem* sys = SystemOf(*this); sys && voice_)
        sys->backend().SetVolume(voice_, effectiveVolume());
}

void AudioSource::setMute(bool m) {
    mute = m;
    // Passes the unchanged volume through again so that a playing voice picks up the new mute
    // flag.
    setVolume(volume);
}

void AudioSource::setClip(const std::string& file) {
    // Setting the same file leaves a playing sound alone; a different one stops it and waits for
    // the next Play.
    if (file == clip) return;
    Stop();
    clip = file;
    warnedNoClip_ = false;
}

}  // namespace sr
