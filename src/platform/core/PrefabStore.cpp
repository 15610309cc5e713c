#include "platform/core/PrefabStore.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace sr {

PrefabRef PrefabStore::Load(const std::string& name, std::string& error) {
    auto it = cache_.find(name);
    if (it == cache_.end()) {
        if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') {
            error = "bad prefab name \"" + name + "\"";
            return {};
        }
        std::string path = dataDir_ + "/prefabs/" + name + ".json";
        std::ifstream in(path);
        if (!in) {
            error = "no prefab \"" + name + "\" (" + path + ")";
            return {};
        }
        auto doc = std::make_shared<nlohmann::json>(
            nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false, /*comments=*/true));
        if (doc->is_discarded() || !doc->is_object()) {
            error = path + ": not a JSON object";
            return {};
        }
        it = cache_.emplace(name, std::move(doc)).first;
    }
    return PrefabRef{name, it->second};
}

}  // namespace sr
