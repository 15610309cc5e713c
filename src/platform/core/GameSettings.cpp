/*
 * Reads the settings document into a few ready fields and keeps the whole of it for the sections
 * other systems ask for. Load finds the file and FromJson interprets it; both begin from the
 * constructor's defaults, so a key that is absent or of the wrong type leaves its default
 * standing.
 */
#include "platform/core/GameSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace sr {

namespace {
constexpr size_t kMaxLayers = 32;
}

GameSettings::GameSettings()
    : layers_{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"},
      doc_(std::make_shared<const nlohmann::json>(nlohmann::json::object())) {}

GameSettings GameSettings::Load(const std::string& dataDir) {
    const std::string path = dataDir + "/settings.json";
    std::ifstream in(path);
    if (!in) {
        GameSettings s;
        s.origin_ = path;
        return s;
    }
    // With exceptions off, a syntax error comes back as a discarded value, which FromJson turns
    // into a warning.
    return FromJson(nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false,
                                          /*comments=*/true),
                    path);
}

GameSettings GameSettings::FromJson(const nlohmann::json& doc, const std::string& origin) {
    GameSettings s;
    s.origin_ = origin;
    // Set before the shape is checked, so a malformed file still counts as found.
    s.found_ = true;
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Warning("{}: not a JSON object; using the default settings", origin);
        return s;
    }
    s.doc_ = std::make_shared<const nlohmann::json>(doc);
    if (auto it = doc.find("applicationIdentifier"); it != doc.end() && it->is_string())
        s.applicationIdentifier_ = it->get<std::string>();
    if (auto it = doc.find("layers"); it != doc.end() && it->is_array()) {
        // The file's list replaces the defaults instead of merging with them. An entry that is not
        // a string becomes an empty name, so later ones keep their index: in ["A", 5, "B"], "B" is
        // layer 2.
        s.layers_.clear();
        for (auto& l : *it) {
            if (s.layers_.size() == kMaxLayers) break;
            s.layers_.push_back(l.is_string() ? l.get<std::string>() : "");
        }
    }
    return s;
}

int GameSettings::LayerFromName(const std::string& name) const {
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i] == name) return static_cast<int>(i);
    return -1;
}

const nlohmann::json& GameSettings::section(const std::string& name) const {
    // A static null gives the returned reference something lasting to point at when the section is
    // absent.
    static const nlohmann::json kNone;
    auto it = doc_->find(name);
    return it == doc_->end() ? kNone : *it;
}

}  // namespace sr
