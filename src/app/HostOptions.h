#pragma once
// The command line of the game and of its headless runs.
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/PrefStore.h"

namespace sr {

struct PrefAssignment {
    std::string key;
    PrefValue value;
};

struct HostOptions {
    bool headless = false;
    bool fullscreen = false;
    bool windowed = false;
    std::string scene;  // "" = build index 0
    std::optional<long> frames;
    std::optional<double> seconds;
    double dt = 1.0 / 60.0;
    std::string prefsFile;  // "" = the default store
    std::vector<PrefAssignment> setPrefs;
    std::optional<unsigned long long> seed;
    std::string logLevel = "warn";  // of the terminal; the log file keeps info and up
    std::string dumpFile;           // "-" = standard output
    std::string dataDir;
    int width = 1280, height = 720;
    bool sizeGiven = false;  // --size, which wins over the window's last place
    std::string scriptFile;
    bool autopilot = false;
    std::optional<int> autopilotLevels;  // stop after this many levels played through the menus
    bool autopilotExtraTime = false;  // the autopilot watches the video the add-life popup offers
    std::string frontEnd;             // "" = the setting in data/settings.json
    std::string screenshotFile;
    long screenshotFrame = 60;
    std::string configUrl;                  // "" = the settings' configuration server
    bool offline = false;                   // the kit sees no network
    std::vector<std::string> serviceKnobs;  // KEY=VALUE for the services' stand-ins
};

// Parses a --set-pref value: an integer literal is an integer, a decimal literal a
// float, "s:TEXT" or anything else a string. False when the assignment has no key.
bool ParsePrefAssignment(const std::string& text, PrefAssignment& out, std::string& error);

// Returns -1 when the run should go on, else the exit code (0 after --help or
// --version, 2 after bad input, with one line on standard error).
int ParseCommandLine(int argc, char** argv, HostOptions& out);

}  // namespace sr
