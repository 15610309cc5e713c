/*
 * Works out per-user folder paths from the environment, falling back to a place under HOME.
 * Nothing is cached or created here: each call reads the environment again, and an empty result
 * means no path could be worked out, so callers must test for it before joining anything to it.
 * The pictures folder takes one more step, since its setting is read from a file inside the config
 * folder.
 */
#include "platform/core/UserFolders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace sr {

namespace {

namespace fs = std::filesystem;

std::string Home() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : "";
}

// The base directory rules: a variable that is unset, empty or relative is ignored.
std::string FromEnvOr(const char* name, const char* underHome) {
    if (const char* v = std::getenv(name); v && fs::path(v).is_absolute()) return v;
    std::string home = Home();
    return home.empty() ? "" : (fs::path(home) / underHome).string();
}

// Reads XDG_PICTURES_DIR="$HOME/Pictures" from user-dirs.dirs: a quoted value that is
// absolute or starts with $HOME/, as the file's own rules allow.
std::string PicturesFromUserDirs() {
    std::string config = UserFolders::Config();
    if (config.empty()) return "";
    std::ifstream in(fs::path(config) / "user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(in, line);) {
        // The size test makes sure the closing quote is not the key's own: a line holding just the
        // key also ends in a quote.
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
        std::string v = line.substr(key.size(), line.size() - key.size() - 1);
        if (v.rfind("$HOME/", 0) == 0) {
            std::string home = Home();
            // Drops the six characters of $HOME/ so that the rest is relative; joining an absolute
            // path would replace home.
            return home.empty() ? "" : (fs::path(home) / v.substr(6)).string();
        }
        if (!v.empty() && v[0] == '/') return v;
    }
    return "";
}

}  // namespace

std::string UserFolders::Data() { return FromEnvOr("XDG_DATA_HOME", ".local/share"); }

std::string UserFolders::Config() { return FromEnvOr("XDG_CONFIG_HOME", ".config"); }

std::string UserFolders::Cache() { return FromEnvOr("XDG_CACHE_HOME", ".cache"); }

std::string UserFolders::State() { return FromEnvOr("XDG_STATE_HOME", ".local/state"); }

std::string UserFolders::Pictures() {
    if (std::string p = PicturesFromUserDirs(); !p.empty()) return p;
    std::string home = Home();
    return home.empty() ? "" : (fs::path(home) / "Pictures").string();
}

std::string UserFolders::Screenshots() {
    std::string pictures = Pictures();
    return pictures.empty() ? "" : (fs::path(pictures) / "Schoolrun").string();
}

}  // namespace sr
