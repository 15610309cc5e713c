#pragma once
// The world's sound: picks the backend (the device the host installed an opener for, or
// the null one in headless runs and when no device opens), loads clips from data/audio/ once each,
// and keeps every playing source at its volume times the master volume.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Object.h"
#include "platform/core/WorldSystem.h"

namespace sr {

class AudioSource;
class NullAudioBackend;

class AudioSystem : public WorldSystem {
  public:
    ~AudioSystem() override;
    FramePhase phase() const override { return FramePhase::Audio; }
    void OnFrameEnd() override;

    AudioBackend& backend();
    // How a windowed run opens the sound device: null (with the reason in `error`) when
    // there is none. The host installs it; without one every world runs silent.
    using DeviceOpener = std::function<std::unique_ptr<AudioBackend>(std::string& error)>;
    static void SetDeviceOpener(DeviceOpener open);
    // Adds the sources playing to the host's --dump as "audio".
    static void RegisterDump();
    // Replaces the backend (tests); sources playing on the old one stop.
    void SetBackend(std::unique_ptr<AudioBackend> b);
    // The recording backend, when that is the one in use.
    NullAudioBackend* nullBackend();

    // A clip by its file name under data/audio/; null when missing or unreadable, which
    // is logged once per name.
    std::shared_ptr<AudioClip> Clip(const std::string& file);

    // Pushes the current effective volume of every playing source to the backend.
    void ApplyVolumes();
    void Register(AudioSource* s);
    void Unregister(AudioSource* s);
    // [{"object", "clip", "volume" (as played), "loop"}] of every source playing now.
    nlohmann::json Playing() const;

  private:
    void StopAllSources();
    std::unique_ptr<AudioBackend> backend_;
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;  // null: failed to load
    std::vector<ObjPtr<AudioSource>> sources_;
};

}  // namespace sr
