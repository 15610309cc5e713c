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
    // Opens the first sound device that answers, else SDL's silent driver (with one
    // warning); false (with the reason) only when even that fails.
    bool Open(std::string& error);
    // True when no device answered and sound goes nowhere.
    bool silent() const { return silent_; }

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
    bool silent_ = false;
    std::vector<VoiceId> owner_;                       // the voice playing on each channel
    std::vector<std::shared_ptr<AudioClip>> playing_;  // keeps a chunk alive while it plays
    VoiceId next_ = 1;
};

}  // namespace sr
