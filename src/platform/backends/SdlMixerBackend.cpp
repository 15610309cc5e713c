#include "platform/backends/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace sr {

namespace {

constexpr int kChannels = 32;
bool gMixerOpen = false;

class MixerClip : public AudioClip {
  public:
    MixerClip(std::string n, Mix_Chunk* c) : chunk(c) {
        name_ = std::move(n);
        // 16-bit stereo at the device rate, as the chunk was converted on load.
        int freq = 0, channels = 0;
        Uint16 format = 0;
        if (Mix_QuerySpec(&freq, &format, &channels) && freq > 0 && channels > 0)
            length_ = static_cast<float>(c->alen) /
                      static_cast<float>(freq * channels * (SDL_AUDIO_BITSIZE(format) / 8));
    }
    ~MixerClip() override {
        if (gMixerOpen) Mix_FreeChunk(chunk);
    }
    Mix_Chunk* chunk;
};

int ToMixerVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

bool SdlMixerBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    owner_.assign(kChannels, 0);
    playing_.assign(kChannels, nullptr);
    open_ = gMixerOpen = true;
    return true;
}

SdlMixerBackend::~SdlMixerBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    playing_.clear();
    gMixerOpen = false;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> SdlMixerBackend::LoadClip(const std::string& path,
                                                     const std::string& name, std::string& error) {
    if (!open_) {
        error = "no audio device";
        return nullptr;
    }
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (!c) {
        error = Mix_GetError();
        return nullptr;
    }
    return std::make_shared<MixerClip>(name, c);
}

VoiceId SdlMixerBackend::Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
    auto* mc = dynamic_cast<MixerClip*>(clip.get());
    if (!open_ || !mc) return 0;
    const int ch = Mix_PlayChannel(-1, mc->chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return 0;  // every channel busy: the sound is dropped
    Mix_Volume(ch, ToMixerVolume(volume));
    const VoiceId id = next_++;
    owner_[static_cast<size_t>(ch)] = id;
    playing_[static_cast<size_t>(ch)] = clip;
    return id;
}

int SdlMixerBackend::ChannelOf(VoiceId v) const {
    if (v == 0) return -1;
    auto it = std::find(owner_.begin(), owner_.end(), v);
    return it == owner_.end() ? -1 : static_cast<int>(it - owner_.begin());
}

void SdlMixerBackend::SetVolume(VoiceId v, float volume) {
    if (int ch = ChannelOf(v); ch >= 0) Mix_Volume(ch, ToMixerVolume(volume));
}

void SdlMixerBackend::Stop(VoiceId v) {
    if (int ch = ChannelOf(v); ch >= 0) {
        Mix_HaltChannel(ch);
        owner_[static_cast<size_t>(ch)] = 0;
        playing_[static_cast<size_t>(ch)] = nullptr;
    }
}

bool SdlMixerBackend::IsPlaying(VoiceId v) const {
    const int ch = ChannelOf(v);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

}  // namespace sr
