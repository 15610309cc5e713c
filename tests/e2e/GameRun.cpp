/*
 * Builds a shell command for the game binary, waits for it to end and parses the JSON dump it
 * leaves. A missing or malformed file parses to a discarded value instead of throwing, so callers
 * test is_object() first. LogTail works on the parsed dump, so it still answers after the files
 * are gone.
 */
#include "GameRun.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace sr::test {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
std::string Quote(const std::string& s) { return "'" + s + "'"; }
}  // namespace

std::string GameDataDir() { return std::string(SR_TEST_DIR) + "/../data"; }

bool HasScene(const std::string& scene) {
    return fs::exists(GameDataDir() + "/scenes/" + scene + ".json");
}

std::vector<int> LevelRewards(const std::string& scene) {
    std::ifstream in(GameDataDir() + "/scenes/" + scene + ".json");
    json doc = json::parse(in, nullptr, false);
    if (doc.is_object())
        for (const json& o : doc.value("objects", json::array()))
            for (const json& c : o.value("components", json::array()))
                if (c.value("type", "") == "LevelManagerScript")
                    return c.value("LevelReward", std::vector<int>{});
    return {};
}

std::string GameRun::LogTail() const {
    std::string tail;
    if (!dump.is_object() || !dump.contains("log")) return tail;
    for (const json& l : dump["log"]) {
        std::string line = l.get<std::string>();
        if (line.find("Autopilot: press") == std::string::npos) tail += line + "\n";
    }
    return tail;
}

GameRun RunGame(const std::string& tag, const std::string& args, const std::string& script) {
    // The process id keeps test processes running side by side off each other's files.
    const std::string stem =
        (fs::temp_directory_path() / ("schoolrun_" + tag + "_" + std::to_string(getpid())))
            .string();
    const std::string prefs = stem + ".db", dump = stem + ".json", out = stem + ".log",
                      scriptFile = stem + ".script";
    GameRun r;
    r.command = Quote(SR_BINARY) + " --headless --prefs " + Quote(prefs) + " --dump " +
                Quote(dump) + " " + args;
    if (!script.empty()) {
        // The temporary stream closes with this statement, so the script is written out before the
        // game starts.
        std::ofstream(scriptFile) << script;
        r.command += " --script " + Quote(scriptFile);
    }
    // This is the raw wait status: exit code 1 arrives as 256 on Linux, so compare it only with 0.
    r.rc = std::system((r.command + " > " + Quote(out) + " 2>&1").c_str());
    std::ifstream in(dump);
    r.dump = json::parse(in, nullptr, false);
    // Removing a file that was never made, such as an unused script, is no error.
    for (const std::string& f : {prefs, prefs + "-wal", prefs + "-shm", dump, out, scriptFile})
        fs::remove(f);
    return r;
}

}  // namespace sr::test
