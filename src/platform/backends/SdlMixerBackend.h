#pragma once
// Sound through SDL_mixer: every clip is loaded whole as a chunk and each play takes a
// mixer channel.
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace sr {

class SdlMixerBackend : public AudioBackend {
  public:
    ~SdlMixerBackend() override;
    // Opens the audio device; false (with the reason) when there is none.
    bool Open(std::string& error);

    const char* name() const override { return "SDL_mixer"; }
    std::shared_ptr<AudioClip> LoadClip(const std::string& path, const std::string& name,
                                        std::string& error) override;
    VoiceId Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) override;
    void SetVolume(VoiceId v, float volume) override;
    void Stop(VoiceId v) override;
    bool IsPlaying(VoiceId v) const override;

  private:
    int ChannelOf(VoiceId v) const;
    bool open_ = false;
    std::vector<VoiceId> owner_;                       // the voice playing on each channel
    std::vector<std::shared_ptr<AudioClip>> playing_;  // keeps a chunk alive while it plays
    VoiceId next_ = 1;
};

}  // namespace sr
