/*
 * Looks up the current world's input system, creating it if needed.
 */
#include "platform/input/Input.h"

#include "platform/core/World.h"

namespace sr {

InputSystem* Input::system() {
    World* w = World::current();
    return w ? &w->system<InputSystem>() : nullptr;
}

}  // namespace sr
