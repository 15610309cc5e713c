#pragma once
// A template of objects that Instantiate() copies: a prefab file under data/prefabs/,
// or a scene object used as a template.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace sr {

class PrefabStore;

struct PrefabRef {
    std::string name;  // prefab name or the template object's path
    // The object description to build from; kept here once read.
    mutable std::shared_ptr<const nlohmann::json> data;
    // A prefab file that was found but is read only when something is first built from
    // it: a level lists every bus and plays one.
    mutable PrefabStore* store = nullptr;
    explicit operator bool() const { return data || store; }
    // The description, read from the store the first time; null with the reason in
    // `error` when the file cannot be read.
    const std::shared_ptr<const nlohmann::json>& Data(std::string& error) const;
};

}  // namespace sr
