#pragma once

#include <SDL.h>

namespace sr {

// Every start of an SDL part (video, audio, gamepads) goes through here, so that none of
// them makes the process fork a helper or read files the game has no use for.
namespace SdlSubsystem {

// SDL_InitSubSystem(flags) == 0, with the environment put back as it was afterwards.
bool Start(Uint32 flags);

}  // namespace SdlSubsystem

}  // namespace sr
