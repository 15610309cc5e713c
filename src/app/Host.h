#pragma once
// The frame-loop host: opens the preference store, builds the world, loads the first
// scene and steps frames until the run's end or a quit request, then writes the dump.
#include <nlohmann/json_fwd.hpp>

#include "app/HostOptions.h"

namespace sr {

class World;

// Returns the process exit code.
int RunHost(const HostOptions& options);

// The --dump document of a world after `frames` frames.
nlohmann::json BuildDump(World& world, long frames);

}  // namespace sr
