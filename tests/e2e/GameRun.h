#pragma once
// Runs of the real game binary for the end-to-end tests. Each run has a store, a dump
// and an output file of its own in the temp folder, all removed once the run is read:
//
//   GameRun r = RunGame("fresh", "--scene City1 --autopilot --dt 0.0333 --seconds 300");
//   ASSERT_EQ(r.rc, 0) << r.command;
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sr::test {

// The game's own data folder.
std::string GameDataDir();
// Whether the game's data has the scene yet.
bool HasScene(const std::string& scene);
// The reward of each level, in level order, as the scene's level manager lists them
// (empty without one).
std::vector<int> LevelRewards(const std::string& scene);

struct GameRun {
    int rc = -1;
    nlohmann::json dump;  // discarded when the run wrote none
    std::string command;
    // The dump's log, a line each, without the autopilot's presses.
    std::string LogTail() const;
};

// Runs `schoolrun --headless --prefs STORE --dump DUMP ARGS`; `tag` names the files.
// A `script` (JSON text) is written to a file of the run and passed as --script.
GameRun RunGame(const std::string& tag, const std::string& args, const std::string& script = "");

}  // namespace sr::test
