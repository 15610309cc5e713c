#pragma once
// The silent backend of headless runs and tests. It reads a clip's header to know how
// long it lasts (WAV and Ogg Vorbis), lets voices run out on real time, and records
// every play and each voice's current volume.
#include <map>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace sr {

class NullAudioBackend : public AudioBackend {
  public:
    struct PlayRecord {
        std::string clip;
        float volume;  // effective volume when it started
        bool loop;
    };
    struct Voice {
        std::string clip;
        float volume;
        bool loop;
        float remaining;  // seconds left (non-looping)
    };

    const char* name() const override { return "null"; }
    std::shared_ptr<AudioClip> LoadClip(const std::string& path, const std::string& name,
                                        std::string& error) override;
    VoiceId Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) override;
    void SetVolume(VoiceId v, float volume) override;
    void Stop(VoiceId v) override;
    bool IsPlaying(VoiceId v) const override;
    void Update(float realDt) override;

    const std::vector<PlayRecord>& plays() const { return plays_; }
    const std::map<VoiceId, Voice>& voices() const { return voices_; }
    // The current volume of a playing voice, or -1.
    float VolumeOf(VoiceId v) const;
    // True when some voice of this clip is playing at a volume above zero.
    bool Audible(const std::string& clip) const;

    // Seconds of audio in a WAV or Ogg Vorbis file; false (with the reason) otherwise.
    static bool ReadLength(const std::string& path, float& seconds, std::string& error);

  private:
    std::vector<PlayRecord> plays_;
    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
};

}  // namespace sr
