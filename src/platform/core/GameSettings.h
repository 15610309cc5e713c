#pragma once
// data/settings.json, read once per world: the application identifier, the layer names
// every subsystem shares (top-level "layers") and the sections the physics ("physics")
// and the renderer ("render") read. A missing file is the defaults; a file that is not a
// JSON object is one warning and the defaults.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace sr {

class GameSettings {
  public:
    GameSettings();
    // Reads `dataDir`/settings.json.
    static GameSettings Load(const std::string& dataDir);
    // From a document already read; `origin` names it in messages.
    static GameSettings FromJson(const nlohmann::json& doc, const std::string& origin);

    const std::string& origin() const { return origin_; }
    // False when there was no file to read.
    bool found() const { return found_; }
    const std::string& applicationIdentifier() const { return applicationIdentifier_; }
    // Layer names by index (up to 32); the built-in six when the file names none.
    const std::vector<std::string>& layers() const { return layers_; }
    // Index of a named layer, or -1.
    int LayerFromName(const std::string& name) const;
    // A top-level section ("physics", "render", ...), or null when absent.
    const nlohmann::json& section(const std::string& name) const;

  private:
    std::string origin_;
    bool found_ = false;
    std::string applicationIdentifier_;
    std::vector<std::string> layers_;
    std::shared_ptr<const nlohmann::json> doc_;
};

}  // namespace sr
