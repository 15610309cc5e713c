#include "FuzzSupport.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/Registration.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"

namespace sr::fuzz {

namespace fs = std::filesystem;

void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterGame();
    Application::setHeadless(true);
    Log::SetConsoleLevel(LogLevel::Off);
}

const std::string& DataDir() {
    static const std::string dir = [] {
        // The process id keeps fuzzers running side by side out of each other's folder.
        fs::path d = fs::temp_directory_path() / ("sr-fuzz-" + std::to_string(getpid()));
        const fs::path game(SR_DATA_DIR);
        // A real folder, not a link to the game's: a scene written here must not land in the
        // game's data.
        fs::create_directories(d / "scenes");
        std::error_code ec;
        for (const char* sub : {"prefabs", "audio", "sprites", "animators", "settings.json",
                                "build.json", "physics.json"})
            if (fs::exists(game / sub)) fs::create_symlink(game / sub, d / sub, ec);
        // The game's scenes too, so a fuzzed scene's names can reach them.
        for (const auto& e : fs::directory_iterator(game / "scenes", ec))
            fs::create_symlink(e.path(), d / "scenes" / e.path().filename(), ec);
        return d.string();
    }();
    return dir;
}

World& TheWorld() {
    // Made before the world, so at exit it is destroyed after it.
    static std::unique_ptr<PrefStore> prefs = PrefStore::Open(":memory:");
    static std::unique_ptr<World> world = [] {
        Prefs::SetStore(prefs.get());
        WorldOptions wo;
        wo.dataDir = DataDir();
        auto w = std::make_unique<World>(wo);
        World::setCurrent(w.get());
        return w;
    }();
    return *world;
}

const std::string& MemoryDir() {
    // Memory is not freed by the folder's owner going away, so it goes at exit.
    struct Folder {
        std::string path;
        bool own = false;
        ~Folder() {
            std::error_code ec;
            if (own) fs::remove_all(path, ec);
        }
    };
    static const Folder dir = [] {
        std::error_code ec;
        const fs::path shm("/dev/shm");
        if (!fs::is_directory(shm, ec)) return Folder{DataDir()};
        const fs::path d = shm / ("sr-fuzz-" + std::to_string(getpid()));
        fs::create_directories(d, ec);
        // Built in place: a temporary Folder copied into the static would delete the new directory
        // from its destructor.
        return ec ? Folder{DataDir()} : Folder{d.string(), true};
    }();
    return dir.path;
}

EndOfRun::~EndOfRun() { Log::ClearCaptured(); }

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace sr::fuzz
