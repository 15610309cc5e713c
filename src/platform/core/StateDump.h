#pragma once
// Named sections of the state that a headless run writes with --dump. Subsystems and the
// game register what they want seen from outside the process (the game-state record,
// the interface's texts and buttons...).
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace sr {

class World;

class StateDump {
  public:
    using Section = std::function<nlohmann::json(World&)>;
    static bool Register(const std::string& name, Section fn);
    // Every registered section, by name.
    static nlohmann::json Collect(World& w);
};

}  // namespace sr
