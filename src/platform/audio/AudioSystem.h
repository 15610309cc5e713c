#pragma once
// The world's sound: picks the backend (the null one in headless runs, or when no audio
// device opens), loads clips from data/audio/ once each, and keeps every playing
// source at its volume times the master volume.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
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
    int order() const override { return 50; }
    void OnFrameEnd() override;

    AudioBackend& backend();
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
