#include "platform/backends/Backends.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <memory>

#include "platform/audio/AudioSystem.h"
#include "platform/backends/SdlMixerBackend.h"
#include "platform/prefs/PrefStore.h"
#ifdef __EMSCRIPTEN__
#include "platform/backends/WebFetch.h"
#include "platform/backends/WebPage.h"
#include "platform/backends/WebStorage.h"
#endif

namespace sr {

namespace {

// One folder level: the game is its own maker, so no organisation folder above it.
std::string SdlPrefFolder(std::string& why) {
    char* dir = SDL_GetPrefPath("", "schoolrun");
    if (!dir) {
        why = SDL_GetError();
        return "";
    }
    std::string out = dir;
    SDL_free(dir);
    return out;
}

}  // namespace

void RegisterBackends() {
    PrefStore::SetUserFolderLookup(SdlPrefFolder);
    AudioSystem::SetDeviceOpener([](std::string& error) -> std::unique_ptr<AudioBackend> {
        auto mixer = std::make_unique<SdlMixerBackend>();
        if (!mixer->Open(error)) return nullptr;
        return mixer;
    });
#ifdef __EMSCRIPTEN__
    WebFetch::Install();
    WebPage::Install();
    WebStorage::Install();
#endif
}

}  // namespace sr
