#include "menus/pagelist/PageListTypes.h"

#include "menus/pagelist/CarSelection.h"
#include "menus/pagelist/LevelSelection.h"
#include "menus/pagelist/MenuManager.h"
#include "menus/pagelist/Settings.h"
#include "menus/pagelist/subscribeandEarn.h"
#include "platform/core/TypeRegistry.h"

namespace sr {

// One line per type, in name order: a type missing here is an unknown type in scenes.
void RegisterPageListTypes(TypeRegistry& r) {
    r.Register<CarSelection>("CarSelection");
    r.Register<LevelSelection>("LevelSelection");
    r.Register<MenuManager>("MenuManager");
    r.Register<Settings>("Settings");
    r.Register<subscribeandEarn>("subscribeandEarn");
}

}  // namespace sr
