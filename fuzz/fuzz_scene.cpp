// A scene file as the game reads one from its data folder: read, parsed, built, woken
// and played for a few frames, prefabs, clips and sprites included.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sr;
    fuzz::Setup();
    const fuzz::EndOfRun atEnd;
    World* world = &fuzz::TheWorld();
    fuzz::WriteFile(fuzz::DataDir() + "/scenes/Fuzz.json", data, size);
    if (world->sceneManager().LoadSceneNow("Fuzz").empty())
        for (int i = 0; i < 2; ++i) world->Step(1.0f / 30.0f);
    return 0;
}
