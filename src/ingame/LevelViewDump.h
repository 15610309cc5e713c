#pragma once
// What a level looks like from outside, for the host's --dump: the bus (where, which way,
// how fast, which gear), the camera view and the minimap's markers in map units.
#include <nlohmann/json_fwd.hpp>

namespace sr {

class World;

// {"bus": {"position", "heading", "speedKmh", "gear"} or null,
//  "camera": {"view", "pivot", "pivotEuler", "position", "forward" (the main camera)},
//  "minimap": {"shown", "zoom", "blips": [{"name", "follows", "x", "y", "shown"}]} or null}
nlohmann::json DumpLevelView(World& w);
// Adds it to the host's --dump as "level".
void RegisterLevelViewDump();

}  // namespace sr
