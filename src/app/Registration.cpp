#include "app/Registration.h"

#include "gameplay/CharacterPoses.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/StaticVAriables.h"
#include "ingame/IngameTypes.h"
#include "ingame/LevelViewDump.h"
#include "kit/KitTypes.h"
#include "menus/MenusTypes.h"
#include "menus/pagelist/PageListTypes.h"
#include "menus/statedriven/StateDrivenTypes.h"
#include "pages/PagesTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UiDump.h"
#include "shared/SharedTypes.h"

namespace sr {

void RegisterGameTypes(TypeRegistry& r) {
    RegisterPlatformTypes(r);
    RegisterGameplayTypes(r);
    RegisterSharedTypes(r);
    RegisterIngameTypes(r);
    RegisterMenusTypes(r);
    RegisterPageListTypes(r);
    RegisterStateDrivenTypes(r);
    RegisterKitTypes(r);
    RegisterPagesTypes(r);
}

void RegisterGame() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterGameTypes(TypeRegistry::Get());
    CharacterPoses::Install();
    StaticVAriables::RegisterDump();
    RegisterLevelViewDump();
    RegisterKitDump();
    ui::InstallDumpAndPresses();
    AudioSystem::RegisterDump();
}

}  // namespace sr
