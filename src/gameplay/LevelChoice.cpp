#include "gameplay/LevelChoice.h"

#include "gameplay/LevelManagerScript.h"
#include "gameplay/LevelTable.h"
#include "gameplay/PrefKeys.h"
#include "platform/prefs/PrefStore.h"

namespace sr {

namespace {
bool InRange(int n, int count) { return n >= 1 && n <= count; }
}  // namespace

LevelChoice::Choice LevelChoice::Settle(int storedLevel, int storedBus, int levels, int buses,
                                        const std::function<bool(int)>& hasLevel,
                                        const std::function<bool(int)>& hasBus) {
    Choice c;
    const bool levelOk = InRange(storedLevel, levels) && (!hasLevel || hasLevel(storedLevel));
    const bool busOk = InRange(storedBus, buses) && (!hasBus || hasBus(storedBus));
    c.level = levelOk ? storedLevel : 1;
    c.bus = busOk ? storedBus : 1;
    c.fellBack = !levelOk || !busOk;
    return c;
}

int LevelChoice::Level() {
    if (LevelManagerScript* lm = LevelManagerScript::Instance.get()) return lm->levelNumber();
    return Settle(Prefs::GetInt(PrefKeys::SelectedLevel), 1, LevelTable::Current().Count(), kBuses,
                  {}, {})
        .level;
}

int LevelChoice::Bus() {
    if (LevelManagerScript* lm = LevelManagerScript::Instance.get()) return lm->busNumber();
    return Settle(1, Prefs::GetInt(PrefKeys::SelectedCar), LevelTable::Current().Count(), kBuses,
                  {}, {})
        .bus;
}

}  // namespace sr
