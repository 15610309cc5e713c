#pragma once
// Where this game's data/ is when no --data names it. The engine is told the folder (a
// World with none falls back on the build tree's), so only the game knows its own
// variable, package folder and install layout.
#include <string>

namespace sr {

class DataFolder {
  public:
    // SCHOOLRUN_DATA when set; else bin/../share/schoolrun beside an installed binary
    // (found from the binary itself, so any install prefix works); else the source
    // tree's data/ this binary was built from.
    static std::string Default();
    // `given` (the --data flag) when not empty, else Default().
    static std::string Chosen(const std::string& given);
};

}  // namespace sr
