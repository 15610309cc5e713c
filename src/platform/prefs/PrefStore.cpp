#include "platform/prefs/PrefStore.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/UserFolders.h"
#include "platform/prefs/SqlitePrefStore.h"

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

namespace {

constexpr const char* kFile = "prefs.db";
PrefStore::FolderLookup gFolderLookup = nullptr;

std::filesystem::path UserDataFolder(std::string& why) {
    std::filesystem::path dir;
    if (gFolderLookup) {
        std::string named = gFolderLookup(why);
        if (named.empty()) return {};
        dir = std::filesystem::path(named).lexically_normal();
        if (!dir.has_filename()) dir = dir.parent_path();
    } else {
        std::string data = UserFolders::Data();
        if (data.empty()) {
            why = "neither XDG_DATA_HOME nor HOME is set";
            return {};
        }
        dir = std::filesystem::path(data) / "schoolrun";
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        why = "cannot make " + dir.string() + (ec ? ": " + ec.message() : "");
        return {};
    }
    return dir;
}

// Earlier builds kept the store in schoolrun/schoolrun/; the player's progress moves up
// with its journal files. When it cannot move, the old file stays in use: nothing is lost.
std::filesystem::path MoveUpEarlierStore(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    fs::path newFile = dir / kFile;
    fs::path oldDir = dir / "schoolrun";
    fs::path oldFile = oldDir / kFile;
    std::error_code ec;
    if (fs::exists(newFile, ec) || !fs::is_regular_file(oldFile, ec)) return newFile;
    for (const char* suffix : {"-wal", "-shm", ""}) {
        fs::path from = oldFile.string() + suffix;
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, newFile.string() + suffix, ec);
        if (ec) {
            Log::Warning("Prefs: cannot move {} up to {} ({}); using it where it is", from.string(),
                         dir.string(), ec.message());
            return oldFile;
        }
    }
    fs::remove(oldDir, ec);  // only when empty
    Log::Info("Prefs: moved the saved progress from {} to {}", oldFile.string(), newFile.string());
    return newFile;
}

}  // namespace

void PrefStore::SetUserFolderLookup(FolderLookup lookup) { gFolderLookup = lookup; }

std::string PrefStore::DefaultPath() {
    std::string why;
    if (auto dir = UserDataFolder(why); !dir.empty()) return MoveUpEarlierStore(dir).string();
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

}  // namespace sr
