#include "platform/core/PrefStore.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/SqlitePrefStore.h"
#include "platform/core/Statics.h"

namespace sr {

namespace {
PrefStore* gCurrent = nullptr;
// Used only when nothing set a store, so a stray read or write still works.
std::unique_ptr<PrefStore> gFallback;
}  // namespace

SR_STATIC_RESET(gFallback.reset())

std::unique_ptr<PrefStore> PrefStore::Open(const std::string& path) {
    return SqlitePrefStore::OpenFile(path);
}

std::string PrefStore::DefaultPath() {
    constexpr const char* kFile = "prefs.db";
    if (char* dir = SDL_GetPrefPath("schoolrun", "schoolrun")) {
        std::string path = std::string(dir) + kFile;
        SDL_free(dir);
        return path;
    }
    const char* home = std::getenv("HOME");
    std::filesystem::path dir = home && *home
                                    ? std::filesystem::path(home) / ".local/share/schoolrun"
                                    : std::filesystem::current_path() / "schoolrun-data";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    Log::Warning("Prefs: no user data folder ({}); using '{}'", SDL_GetError(), dir.string());
    return (dir / kFile).string();
}

PrefStore& Prefs::Store() {
    if (gCurrent) return *gCurrent;
    if (!gFallback) {
        Log::Warning("Prefs: no preference store was set; using a temporary one in memory");
        gFallback = PrefStore::Open(":memory:");
    }
    return *gFallback;
}

void Prefs::SetStore(PrefStore* s) { gCurrent = s; }

bool Prefs::WriteGroup(const std::function<void()>& writes) {
    PrefGroup group;
    writes();
    return group.Commit();
}

}  // namespace sr
