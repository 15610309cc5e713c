#pragma once
namespace sr {

// Hands the engine the devices only a windowed run has (today the sound device); the
// host calls it once before its first world.
void RegisterBackends();

}  // namespace sr
