/*
 * Gathers the registration calls of the game's folders, component types first and then dump
 * sections and interface presses, behind one function.
 */
#include "app/Registration.h"

#include "core/CoreTypes.h"
#include "core/StaticVAriables.h"
#include "ingame/IngameTypes.h"
#include "ingame/LevelViewDump.h"
#include "kit/KitTypes.h"
#include "menus/MenusTypes.h"
#include "pages/PagesTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UiDump.h"

namespace sr {

void RegisterGame() {
    static bool done = false;
    if (done) return;
    // Set before the registrations run, so a call that came back here from one of them would
    // return at once.
    done = true;
    TypeRegistry& r = TypeRegistry::Get();
    RegisterPlatformTypes(r);
    RegisterCoreTypes(r);
    RegisterIngameTypes(r);
    RegisterMenusTypes(r);
    RegisterKitTypes(r);
    RegisterPagesTypes(r);
    StaticVAriables::RegisterDump();
    RegisterLevelViewDump();
    RegisterKitDump();
    ui::InstallDumpAndPresses();
    AudioSystem::RegisterDump();
}

}  // namespace sr
