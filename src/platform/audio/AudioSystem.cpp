#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Application.h"
#include "platform/core/DataFile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/StateDump.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace sr {

AudioSystem::~AudioSystem() {
    clips_.clear();
    sources_.clear();
    backend_.reset();
}

namespace {
AudioSystem::DeviceOpener& Opener() {
    static AudioSystem::DeviceOpener open;
    return open;
}
}  // namespace

void AudioSystem::SetDeviceOpener(DeviceOpener open) { Opener() = std::move(open); }

AudioBackend& AudioSystem::backend() {
    if (backend_) return *backend_;
    if (!Application::isHeadless() && Opener()) {
        std::string err;
        // Whatever the outcome, a backend is stored, so a device that fails to open is not tried
        // again on the next call and the warning is not repeated.
        if (auto device = Opener()(err)) {
            backend_ = std::move(device);
            return *backend_;
        }
        Log::Warning("No audio device ({}); the game runs silent", err);
    }
    backend_ = std::make_unique<NullAudioBackend>();
    return *backend_;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> b) {
    // The sources must stop while the old backend still exists, because their voice ids mean
    // something only to it. Passing null makes the next backend() call choose afresh.
    StopAllSources();
    clips_.clear();
    backend_ = std::move(b);
}

NullAudioBackend* AudioSystem::nullBackend() { return dynamic_cast<NullAudioBackend*>(&backend()); }

std::shared_ptr<AudioClip> AudioSystem::Clip(const std::string& file) {
    if (auto it = clips_.find(file); it != clips_.end()) return it->second;
    std::string err;
    const std::string path =
        DataFile::PathIn(world_ ? world_->dataDir() : std::string("data"), "audio", file, err);
    // An error from the path or the file check skips the load and ends up in the log line below.
    if (!path.empty()) err = DataFile::CheckFile(path, DataFile::kMaxClipBytes);
    auto c = err.empty() ? backend().LoadClip(path, file, err) : nullptr;
    if (!c) Log::Error("Audio clip \"{}\" not loaded: {}", file, err);
    // A failure is stored too, as null, so later requests return at the top without touching the
    // disk.
    clips_[file] = c;
    return c;
}

void AudioSystem::Register(AudioSource* s) {
    for (auto& p : sources_)
        if (p.get() == s) return;
    sources_.emplace_back(s);
}

void AudioSystem::Unregister(AudioSource* s) {
    // Entries whose object is already gone are removed along the way.
    std::erase_if(sources_, [s](const ObjPtr<AudioSource>& p) { return !p || p.get() == s; });
}

void AudioSystem::ApplyVolumes() {
    if (!backend_) return;
    for (auto& p : sources_)
        if (AudioSource* s = p.get(); s && s->voice())
            backend_->SetVolume(s->voice(), s->effectiveVolume());
}

void AudioSystem::StopAllSources() {
    const auto copy = sources_;  // Stop() unregisters
    for (auto& p : copy)
        if (AudioSource* s = p.get()) s->Stop();
}

nlohmann::json AudioSystem::Playing() const {
    nlohmann::json out = nlohmann::json::array();
    for (auto& p : sources_)
        if (AudioSource* s = p.get(); s && s->isPlaying())
            out.push_back({{"object", s->gameObject()->path()},
                           {"clip", s->clip},
                           {"volume", s->effectiveVolume()},
                           {"loop", s->loop}});
    return out;
}

// What a headless run played, for tests and tools that read the dump.
void AudioSystem::RegisterDump() {
    StateDump::Register("audio", [](World& w) {
        auto* a = w.findSystem<AudioSystem>();
        return nlohmann::json{{"playing", a ? a->Playing() : nlohmann::json::array()}};
    });
}

void AudioSystem::OnFrameEnd() {
    if (!backend_) return;
    // Unscaled time lets sounds run out at real speed while game time is slowed or paused.
    backend_->Update(Time::unscaledDeltaTime());
    std::erase_if(sources_, [](const ObjPtr<AudioSource>& p) { return !p; });
}

}  // namespace sr
