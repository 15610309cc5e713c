#pragma once
// What the kit did for the player over a run, in order: prompts opened and answered,
// interstitials shown, achievements reported, the menu ad, the strips and what they
// paid. Kept for the run's dump (the "kit" section's "history"), so a whole game can be
// read back from outside the process.
#include <nlohmann/json.hpp>
#include <string>

namespace sr {

class KitHistory {
  public:
    // One entry at the game clock's time, for the level being played.
    static void Note(const std::string& what, const std::string& detail = "");
    static nlohmann::json Entries();
    static void Reset();
};

}  // namespace sr
