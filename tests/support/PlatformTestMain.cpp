// The engine's test programs' main: the engine's own types and dumps only, so a test of
// the engine layer cannot lean on a game type (and links no game code).
#include <gtest/gtest.h>

#include "platform/PlatformTypes.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UiDump.h"

int main(int argc, char** argv) {
    sr::RegisterPlatformTypes(sr::TypeRegistry::Get());
    sr::ui::InstallDumpAndPresses();
    sr::AudioSystem::RegisterDump();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
