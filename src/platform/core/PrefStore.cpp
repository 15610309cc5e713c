#include "platform/core/PrefStore.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/SqlitePrefStore.h"
#include "platform/core/Statics.h"

namespace sr {

namespace {
// Not owned: whoever sets a store must keep it alive until SetStore() is given another one or
// null.
PrefStore* gCurrent = nullptr;
// Used only when nothing set a store, so a stray read or write still works.
std::unique_ptr<PrefStore> gFallback;
}  // namespace

SR_STATIC_RESET(gFallback.reset())

std::unique_ptr<PrefStore> PrefStore::Open(const std::string& path) {
    return SqlitePrefStore::OpenFile(path);
}

namespace {
// The per-user data folder of the desktop's conventions ($XDG_DATA_HOME, else
// ~/.local/share), made if missing; the same folder earlier builds kept prefs.db in.
std::filesystem::path UserDataFolder(std::string& why) {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local/share";
    else {
        why = "neither XDG_DATA_HOME nor HOME is set";
        return {};
    }
    std::filesystem::path dir = base / "schoolrun" / "schoolrun";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        why = "cannot make " + dir.string() + (ec ? ": " + ec.message() : "");
        return {};
    }
    return dir;
}
}  // namespace

std::string PrefStore::DefaultPath() {
    constexpr const char* kFile = "prefs.db";
    std::string why;
    if (auto dir = UserDataFolder(why); !dir.empty()) return (dir / kFile).string();
    const char* home = std::getenv("HOME");
    std::filesystem::path dir = home && *home
                                    ? std::filesystem::path(home) / ".local/share/schoolrun"
                                    : std::filesystem::current_path() / "schoolrun-data";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    Log::Warning("Prefs: no user data folder ({}); using '{}'", why, dir.string());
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

PrefStore* Prefs::Current() { return gCurrent; }

bool Prefs::WriteGroup(const std::function<void()>& writes) {
    // If `writes` throws, the destructor of `group` still ends the group, so the store is not left
    // inside an open one.
    PrefGroup group;
    writes();
    return group.Commit();
}

}  // namespace sr
