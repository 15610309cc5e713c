#pragma once
// The prefab files of a world (data/prefabs/NAME.json, one root object each), each read
// and parsed once and then shared by every instance built from it.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>

#include "platform/core/Prefab.h"

namespace sr {

class PrefabStore {
  public:
    explicit PrefabStore(std::string dataDir) : dataDir_(std::move(dataDir)) {}

    // The prefab by name; an empty reference with the reason in `error` for a name that
    // leaves data/prefabs/, a missing file or one that is not a JSON object. Failures are
    // not kept, so a file written later is found.
    PrefabRef Load(const std::string& name, std::string& error);
    // The prefab by name, read when it is first built from; the file is checked now, so
    // a missing one is still an error here. Its contents are checked when it is read.
    PrefabRef Find(const std::string& name, std::string& error);
    // Whether the file was read (for tests and measurements).
    bool IsRead(const std::string& name) const { return cache_.count(name) != 0; }

  private:
    std::string CheckedPath(const std::string& name, std::string& error) const;
    std::string dataDir_;
    std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> cache_;
};

}  // namespace sr
