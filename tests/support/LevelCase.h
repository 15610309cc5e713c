#pragma once
// A level of a theme scene played with one bus, as the scene tables of tests/world name
// it, and the one way those tests open it: a returning player (tutorial seen) with the
// level and bus chosen, the scene loaded.
#include <ostream>
#include <string>

#include "gameplay/PrefKeys.h"
#include "support/Harness.h"

namespace sr::test {

struct LevelCase {
    std::string scene;
    int level;
    int bus = 1;
};

inline void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << c.scene << " level " << c.level << " bus " << c.bus;
}

// "" when the scene loaded, else its load error.
inline std::string OpenLevel(Harness& h, const LevelCase& c) {
    h.prefs().SetInt(PrefKeys::SelectedLevel, c.level);
    h.prefs().SetInt(PrefKeys::SelectedCar, c.bus);
    h.prefs().SetInt(PrefKeys::Tutorial, 1);
    return h.LoadSceneByName(c.scene);
}

}  // namespace sr::test
