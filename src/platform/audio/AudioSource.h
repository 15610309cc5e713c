#pragma once
// A sound on an object: a clip file under data/audio/ (e.g. "menu_music.wav"), played
// once or looped at `volume` times the master volume. Sources are silent until Play()
// unless `playOnAwake`, which plays whenever the source becomes active and enabled;
// disabling or destroying a source stops it.
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

namespace sr {

class AudioSource : public Behaviour {
  public:
    static void Describe(TypeInfo<AudioSource>& t);

    // ---- scene data ----
    std::string clip;
    bool loop = false;
    float volume = 1.0f;
    bool playOnAwake = false;
    bool mute = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Starts the clip from its beginning (again, if it was playing).
    void Play();
    void Stop();
    bool isPlaying() const;

    void setVolume(float v);
    void setMute(bool m);
    void setClip(const std::string& file);
    // The volume the backend plays it at: volume x master, 0 when muted.
    float effectiveVolume() const;
    VoiceId voice() const { return voice_; }

  private:
    VoiceId voice_ = 0;
    bool warnedNoClip_ = false;
};

}  // namespace sr
