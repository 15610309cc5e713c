/*
 * Keeps layer names, a table of which layers collide, gravity and the trigger default for queries,
 * and fills them from JSON. Load fetches the game settings and From applies them to a fresh set of
 * defaults, first the shared layer names and then the physics section, since that section may
 * refer to layers by name. Read changes only what is present and well formed; the rest keeps its
 * value and a malformed entry is logged.
 */
#include "platform/physics/PhysicsSettings.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/GameSettings.h"
#include "platform/core/Log.h"

namespace sr {

PhysicsSettings::PhysicsSettings() {
    layerNames[0] = "Default";
    layerNames[1] = "TransparentFX";
    layerNames[2] = "Ignore Raycast";
    layerNames[4] = "Water";
    layerNames[5] = "UI";
    // One word per layer, one bit per other layer: with all bits set, everything collides until a
    // pair is switched off.
    collisionMasks.fill(0xFFFFFFFFu);
}

int PhysicsSettings::NameToLayer(const std::string& name) const {
    // Unnamed layers hold an empty name, so an empty search would otherwise match the first of
    // them. If a name occurs twice, the lower index wins.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (layerNames[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string PhysicsSettings::LayerToName(int layer) const {
    if (layer < 0 || layer >= kLayerCount) return {};
    return layerNames[static_cast<size_t>(layer)];
}

bool PhysicsSettings::LayersCollide(int a, int b) const {
    // An unknown layer is treated as colliding with everything.
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return true;
    return (collisionMasks[static_cast<size_t>(a)] >> b) & 1u;
}

void PhysicsSettings::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
    // The table has to stay symmetric, since LayersCollide reads only the row of its first
    // argument. Switching off 4 and 5 clears bit 5 in row 4 and bit 4 in row 5.
    auto set = [collide](uint32_t& m, int bit) {
        if (collide)
            m |= (1u << bit);
        else
            m &= ~(1u << bit);
    };
    set(collisionMasks[static_cast<size_t>(a)], b);
    set(collisionMasks[static_cast<size_t>(b)], a);
}

namespace {

// Accepts an index or a name; -1 stands for an index out of range, an unknown name or another JSON
// type, fractional numbers included.
int LayerFromJson(const PhysicsSettings& s, const nlohmann::json& j) {
    if (j.is_number_integer()) {
        int v = j.get<int>();
        return v >= 0 && v < PhysicsSettings::kLayerCount ? v : -1;
    }
    if (j.is_string()) return s.NameToLayer(j.get<std::string>());
    return -1;
}

}  // namespace

void PhysicsSettings::Read(const nlohmann::json& physics, const std::string& origin) {
    if (!physics.is_object()) {
        Log::Warning("{}: \"physics\" is not an object; default physics settings used", origin);
        return;
    }
    // Names are taken in before ignoreCollisions, which looks its layers up by them.
    if (auto it = physics.find("layers"); it != physics.end()) {
        if (it->is_array() && it->size() <= kLayerCount &&
            std::all_of(it->begin(), it->end(), [](const auto& n) { return n.is_string(); })) {
            // A short list replaces only the first entries: three names leave "Water" at 4 and
            // "UI" at 5.
            for (size_t i = 0; i < it->size(); ++i) layerNames[i] = (*it)[i].get<std::string>();
        } else {
            Log::Warning("{}: physics.layers must be an array of at most 32 names; ignored",
                         origin);
        }
    }
    if (auto it = physics.find("ignoreCollisions"); it != physics.end()) {
        bool ok = it->is_array();
        if (ok)
            for (const auto& pair : *it) {
                int a = pair.is_array() && pair.size() == 2 ? LayerFromJson(*this, pair[0]) : -1;
                int b = pair.is_array() && pair.size() == 2 ? LayerFromJson(*this, pair[1]) : -1;
                if (a < 0 || b < 0) {
                    // A bad pair is skipped and the others still apply; the flag leads to a single
                    // warning after the loop.
                    ok = false;
                    continue;
                }
                SetLayerCollision(a, b, false);
            }
        if (!ok)
            Log::Warning(
                "{}: physics.ignoreCollisions must list pairs of known layers; bad pairs ignored",
                origin);
    }
    if (auto it = physics.find("gravity"); it != physics.end()) {
        if (it->is_array() && it->size() == 3 &&
            std::all_of(it->begin(), it->end(), [](const auto& n) { return n.is_number(); }))
            gravity = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
        else
            Log::Warning("{}: physics.gravity must be [x, y, z]; default kept", origin);
    }
    if (auto it = physics.find("queriesHitTriggers"); it != physics.end()) {
        if (it->is_boolean())
            queriesHitTriggers = it->get<bool>();
        else
            Log::Warning("{}: physics.queriesHitTriggers must be true or false", origin);
    }
}

PhysicsSettings PhysicsSettings::From(const GameSettings& settings) {
    PhysicsSettings s;
    // Layer names are shared with the scene loader and the renderer: top-level "layers".
    if (const auto& layers = settings.section("layers"); !layers.is_null()) {
        // Wrapped in an object of its own so that Read applies the same checks as to a physics
        // section. If that section has "layers" too, its names are written later and win.
        nlohmann::json names = nlohmann::json::object();
        names["layers"] = layers;
        s.Read(names, settings.origin());
    }
    if (const auto& physics = settings.section("physics"); !physics.is_null())
        s.Read(physics, settings.origin());
    return s;
}

PhysicsSettings PhysicsSettings::Load(const std::string& dataDir) {
    return From(GameSettings::Load(dataDir));
}

}  // namespace sr
