#include "menus/statedriven/StateDrivenTypes.h"

#include "menus/statedriven/CarSelectionHandler.h"
#include "menus/statedriven/LevelButtonhandler.h"
#include "menus/statedriven/LevelSelectionHandler.h"
#include "menus/statedriven/LevelUnlockSystem.h"
#include "menus/statedriven/MenuHAndler.h"
#include "platform/core/TypeRegistry.h"

namespace sr {

// One line per type, in name order: a type missing here is an unknown type in scenes.
void RegisterStateDrivenTypes(TypeRegistry& r) {
    r.Register<CarSelectionHandler>("CarSelectionHandler");
    r.Register<LevelButtonhandler>("LevelButtonhandler");
    r.Register<LevelSelectionHandler>("LevelSelectionHandler");
    r.Register<LevelUnlockSystem>("LevelUnlockSystem");
    r.Register<MenuHAndler>("MenuHAndler");
}

}  // namespace sr
