#pragma once
// The level and bus a level scene really plays. The stored choice ("SelectedLevel",
// "SelectedCar") may be absent on a first run, out of range, or name a level or bus the
// scene lacks. The level manager settles it once when the level starts; everyone else
// (the HUD, the results, the menus) asks here, so nobody acts on a level that is not
// the one being driven.
#include <functional>

namespace sr {

class LevelChoice {
  public:
    static constexpr int kBuses = 10;  // the buses any front end offers

    struct Choice {
        int level = 1;
        int bus = 1;
        bool fellBack = false;  // the stored choice named nothing playable
    };

    // Settles `storedLevel` and `storedBus` against a scene with `levels` level objects and
    // `buses` templates; `hasLevel(n)` / `hasBus(n)` say whether entry n (from 1) is there.
    // A choice that names nothing playable falls back to 1.
    static Choice Settle(int storedLevel, int storedBus, int levels, int buses,
                         const std::function<bool(int)>& hasLevel,
                         const std::function<bool(int)>& hasBus);

    // The level being played: the live level manager's, else the stored choice settled
    // against the level table.
    static int Level();
    // The bus being driven, found the same way.
    static int Bus();
};

}  // namespace sr
