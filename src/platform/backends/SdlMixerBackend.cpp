#include "platform/backends/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backends/SdlSubsystem.h"
#include "platform/core/Log.h"
#ifndef __EMSCRIPTEN__
#include "platform/core/LibraryLoad.h"
#endif

namespace sr {

namespace {

constexpr int kChannels = 32;
bool gMixerOpen = false;

// The SDL_mixer functions this backend calls. On the desktop the library is opened with
// the first sound device: a run without sound (headless play, most tests) never maps it
// nor the dozen libraries it brings (about 2 MB of a headless run). The browser build
// links it.
struct MixerCalls {
    decltype(&Mix_Init) init = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_QuerySpec) querySpec = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadWAV) loadWav = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
};
MixerCalls gMix;

std::string LoadMixer() {
#ifdef __EMSCRIPTEN__
    gMix = {&Mix_Init,       &Mix_Quit,        &Mix_OpenAudio,
            &Mix_CloseAudio, &Mix_QuerySpec,   &Mix_AllocateChannels,
            &Mix_LoadWAV,    &Mix_FreeChunk,   &Mix_PlayChannel,
            &Mix_Volume,     &Mix_HaltChannel, &Mix_Playing};
    return "";
#else
    std::string error;
    void* lib = OpenLibrary("libSDL2_mixer-2.0.so.0", "sound", error);
    if (!lib) return error;
    MixerCalls m;
    if (!FindFunction(lib, "Mix_Init", m.init) || !FindFunction(lib, "Mix_Quit", m.quit) ||
        !FindFunction(lib, "Mix_OpenAudio", m.openAudio) ||
        !FindFunction(lib, "Mix_CloseAudio", m.closeAudio) ||
        !FindFunction(lib, "Mix_QuerySpec", m.querySpec) ||
        !FindFunction(lib, "Mix_AllocateChannels", m.allocateChannels) ||
        !FindFunction(lib, "Mix_LoadWAV", m.loadWav) ||
        !FindFunction(lib, "Mix_FreeChunk", m.freeChunk) ||
        !FindFunction(lib, "Mix_PlayChannel", m.playChannel) ||
        !FindFunction(lib, "Mix_Volume", m.volume) ||
        !FindFunction(lib, "Mix_HaltChannel", m.haltChannel) ||
        !FindFunction(lib, "Mix_Playing", m.playing))
        return "libSDL2_mixer-2.0.so.0 lacks a function this game calls";
    gMix = m;
    return "";
#endif
}

// Opened once; the reason when it cannot be.
const std::string& MixerMissing() {
    static const std::string why = LoadMixer();
    return why;
}

class MixerClip : public AudioClip {
  public:
    MixerClip(std::string n, Mix_Chunk* c) : chunk(c) {
        name_ = std::move(n);
        // 16-bit stereo at the device rate, as the chunk was converted on load.
        int freq = 0, channels = 0;
        Uint16 format = 0;
        if (gMix.querySpec(&freq, &format, &channels) && freq > 0 && channels > 0)
            length_ = static_cast<float>(c->alen) /
                      static_cast<float>(freq * channels * (SDL_AUDIO_BITSIZE(format) / 8));
    }
    ~MixerClip() override {
        if (gMixerOpen) gMix.freeChunk(chunk);
    }
    Mix_Chunk* chunk;
};

int ToMixerVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

namespace {

// ALSA prints a page of its own errors when asked for a card that is not there, so it
// is only tried where the system has a sound device node.
bool HasAlsaDevice() {
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator("/dev/snd", ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (it->path().filename().string().rfind("pcm", 0) == 0) return true;
    return false;
}

// The drivers worth asking, best first: the player's own choice alone when set, else
// every real driver SDL has that could answer here.
std::vector<std::string> DriversToTry() {
    if (const char* chosen = std::getenv("SDL_AUDIODRIVER"); chosen && *chosen) return {chosen};
    std::vector<std::string> out;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        std::string d = SDL_GetAudioDriver(i);
        if (d == "disk" || d == "dummy") continue;
        // sndio without its server goes straight to ALSA, with the same page of errors.
        if ((d == "alsa" || (d == "sndio" && !std::getenv("AUDIODEVICE"))) && !HasAlsaDevice())
            continue;
        if (d == "dsp" && !std::filesystem::exists("/dev/dsp")) continue;
        out.push_back(d);
    }
    return out;
}

bool OpenOn(const std::string& driver, std::string& error) {
    // Over SDL_AUDIODRIVER too: the silent fallback follows a chosen driver that failed.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    bool initialised = SdlSubsystem::Start(SDL_INIT_AUDIO);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!initialised) {
        error = SDL_GetError();
        return false;
    }
    gMix.init(MIX_INIT_OGG);
    if (gMix.openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        gMix.quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

bool SdlMixerBackend::Open(std::string& error) {
    if (const std::string& why = MixerMissing(); !why.empty()) {
        error = why;
        return false;
    }
    std::string tried;
    bool opened = false;
    for (const std::string& d : DriversToTry()) {
        std::string why;
        if ((opened = OpenOn(d, why))) break;
        tried += (tried.empty() ? "" : "; ") + d + ": " + why;
    }
    // Without a device the game still plays, on SDL's silent driver: sounds keep their
    // lengths and channels, and nobody hears them.
    if (!opened) {
        if (!OpenOn("dummy", error)) return false;
        if (!tried.empty()) Log::Info("Sound drivers tried: {}", tried);
        Log::Warning("No sound device answered; the game plays without sound");
        silent_ = true;
    }
    gMix.allocateChannels(kChannels);
    owner_.assign(kChannels, 0);
    playing_.assign(kChannels, nullptr);
    open_ = gMixerOpen = true;
    return true;
}

SdlMixerBackend::~SdlMixerBackend() {
    if (!open_) return;
    gMix.haltChannel(-1);
    playing_.clear();
    gMixerOpen = false;
    gMix.closeAudio();
    gMix.quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> SdlMixerBackend::LoadClip(const std::string& path,
                                                     const std::string& name, std::string& error) {
    if (!open_) {
        error = "no audio device";
        return nullptr;
    }
    Mix_Chunk* c = gMix.loadWav(path.c_str());
    if (!c) {
        error = Mix_GetError();
        return nullptr;
    }
    return std::make_shared<MixerClip>(name, c);
}

VoiceId SdlMixerBackend::Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
    auto* mc = dynamic_cast<MixerClip*>(clip.get());
    if (!open_ || !mc) return 0;
    const int ch = gMix.playChannel(-1, mc->chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return 0;  // every channel busy: the sound is dropped
    gMix.volume(ch, ToMixerVolume(volume));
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
    if (int ch = ChannelOf(v); ch >= 0) gMix.volume(ch, ToMixerVolume(volume));
}

void SdlMixerBackend::Stop(VoiceId v) {
    if (int ch = ChannelOf(v); ch >= 0) {
        gMix.haltChannel(ch);
        owner_[static_cast<size_t>(ch)] = 0;
        playing_[static_cast<size_t>(ch)] = nullptr;
    }
}

bool SdlMixerBackend::IsPlaying(VoiceId v) const {
    const int ch = ChannelOf(v);
    return ch >= 0 && gMix.playing(ch) != 0;
}

}  // namespace sr
