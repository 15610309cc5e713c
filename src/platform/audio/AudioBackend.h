#pragma once
// What plays sound: SDL_mixer in the windowed game, a recorder in headless runs and
// tests. Volumes handed to a backend are final (the source's volume times the master).
#include <cstdint>
#include <memory>
#include <string>

namespace sr {

using VoiceId = uint64_t;

// A loaded clip; each backend keeps its own data in a subclass.
class AudioClip {
  public:
    virtual ~AudioClip() = default;
    const std::string& name() const { return name_; }
    float length() const { return length_; }  // seconds; 0 when unknown

  protected:
    std::string name_;
    float length_ = 0.0f;
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // Null, with the reason in `error`, when the file is missing or cannot be decoded.
    virtual std::shared_ptr<AudioClip> LoadClip(const std::string& path, const std::string& name,
                                                std::string& error) = 0;
    // 0 when nothing could be played.
    virtual VoiceId Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) = 0;
    virtual void SetVolume(VoiceId v, float volume) = 0;
    virtual void Stop(VoiceId v) = 0;
    virtual bool IsPlaying(VoiceId v) const = 0;
    // Once a frame, with the frame's real time.
    virtual void Update(float /*realDt*/) {}
};

}  // namespace sr
