#include "platform/core/PrefabStore.h"

#include <nlohmann/json.hpp>

#include "platform/core/DataFile.h"

namespace sr {

std::string PrefabStore::CheckedPath(const std::string& name, std::string& error) const {
    // Only a regular file under the data folder: a name can never reach outside it, and a
    // directory, a FIFO or a device never blocks or floods the load.
    const std::string path = DataFile::PathIn(dataDir_, "prefabs", name + ".json", error);
    if (path.empty()) return {};
    if (std::string why = DataFile::CheckFile(path, DataFile::kMaxJsonBytes); !why.empty()) {
        error = "no prefab \"" + name + "\" (" + why + ")";
        return {};
    }
    return path;
}

PrefabRef PrefabStore::Load(const std::string& name, std::string& error) {
    auto it = cache_.find(name);
    if (it == cache_.end()) {
        const std::string path = CheckedPath(name, error);
        if (path.empty()) return {};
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

PrefabRef PrefabStore::Find(const std::string& name, std::string& error) {
    if (auto it = cache_.find(name); it != cache_.end()) return PrefabRef{name, it->second};
    if (CheckedPath(name, error).empty()) return {};
    PrefabRef ref;
    ref.name = name;
    ref.store = this;
    return ref;
}

const std::shared_ptr<const nlohmann::json>& PrefabRef::Data(std::string& error) const {
    if (!data && store) {
        // The store keeps it for every other reference to the same file.
        PrefabRef read = store->Load(name, error);
        if (read.data) {
            data = std::move(read.data);
            store = nullptr;
        }
    }
    if (!data && error.empty()) error = "the template \"" + name + "\" is empty";
    return data;
}

}  // namespace sr
