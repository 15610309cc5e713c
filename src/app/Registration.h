#pragma once
namespace sr {

class TypeRegistry;

// Everything the game makes known before its first world: the component types of every
// folder, the figures' motions, the dump sections and the interface's presses for
// scripts. main, the test main and the benchmark main call it once; a second call does
// nothing.
void RegisterGame();
// The game's component types alone, into `r`: what scenes may name.
void RegisterGameTypes(TypeRegistry& r);

}  // namespace sr
