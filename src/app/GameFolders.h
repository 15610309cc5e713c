#pragma once
// Where this game keeps its files. The engine is told them (a World its data folder,
// PlayerSettings the file to read), so only the game knows its own variable, package
// folder and install layout.
#include <string>

namespace sr {

class GameFolders {
  public:
    // SCHOOLRUN_DATA when set; else bin/../share/schoolrun beside an installed binary
    // (found from the binary itself, so any install prefix works); else the source
    // tree's data/ this binary was built from.
    static std::string Data();
    // `given` (the --data flag) when not empty, else Data().
    static std::string Data(const std::string& given);
    // The player's settings file: $XDG_CONFIG_HOME/schoolrun/settings.json (else under
    // ~/.config); "" when no config folder can be known (no HOME).
    static std::string SettingsFile();
};

}  // namespace sr
