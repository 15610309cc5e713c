#include "platform/core/PrefabStore.h"

#include <nlohmann/json.hpp>

#include "platform/core/DataFile.h"

namespace sr {

PrefabRef PrefabStore::Load(const std::string& name, std::string& error) {
    auto it = cache_.find(name);
    if (it == cache_.end()) {
        // Only a regular file under the data folder: a name can never reach outside it, and a
        // directory, a FIFO or a device never blocks or floods the load.
        const std::string path = DataFile::PathIn(dataDir_, "prefabs", name + ".json", error);
        if (path.empty()) return {};
        if (std::string why = DataFile::CheckFile(path, DataFile::kMaxJsonBytes); !why.empty()) {
            error = "no prefab \"" + name + "\" (" + why + ")";
            return {};
        }
        auto doc = std::make_shared<nlohmann::json>();
        if (!DataFile::ReadJson(path, DataFile::kMaxJsonBytes, *doc, error)) return {};
        if (!doc->is_object()) {
            error = path + ": not a JSON object";
            return {};
        }
        it = cache_.emplace(name, std::move(doc)).first;
    }
    return PrefabRef{name, it->second};
}

}  // namespace sr
