#pragma once
// A template of objects that Instantiate() copies: a prefab file under data/prefabs/,
// or a scene object used as a template.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace sr {

struct PrefabRef {
    std::string name;                            // prefab name or the template object's path
    std::shared_ptr<const nlohmann::json> data;  // the object description to build from
    explicit operator bool() const { return static_cast<bool>(data); }
};

}  // namespace sr
