#pragma once
// Layer names (the top-level "layers" of data/settings.json), which layers collide, gravity and the
// default for queries against trigger volumes (its "physics" section).
#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/math/Math.h"

namespace sr {

class GameSettings;

struct PhysicsSettings {
    static constexpr int kLayerCount = 32;

    std::array<std::string, kLayerCount> layerNames;
    // Bit j of collisionMasks[i]: layer i collides with layer j (kept symmetric).
    std::array<uint32_t, kLayerCount> collisionMasks;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = false;

    PhysicsSettings();

    // Index of a named layer, or -1.
    int NameToLayer(const std::string& name) const;
    std::string LayerToName(int layer) const;
    bool LayersCollide(int a, int b) const;
    void SetLayerCollision(int a, int b, bool collide);

    // Reads the "physics" object; anything malformed is logged once and left at its
    // default. `origin` names the file in the messages.
    void Read(const nlohmann::json& physics, const std::string& origin);
    // From the game's settings: its layer names and its "physics" section.
    static PhysicsSettings From(const GameSettings& settings);
    // Reads data/settings.json under `dataDir`; a missing file keeps the defaults.
    static PhysicsSettings Load(const std::string& dataDir);
};

}  // namespace sr
