#include "menus/StoredProgress.h"

#include <algorithm>
#include <set>

#include "gameplay/LevelTable.h"
#include "gameplay/PrefKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/prefs/PrefStore.h"

namespace sr {

namespace {
std::set<std::string>& Warned() {
    static std::set<std::string> keys;
    return keys;
}
}  // namespace

SR_STATIC_RESET(Warned().clear())

int StoredProgress::Read(const std::string& key, int lo, int hi, int absent) {
    // The fallback is returned as given, without clamping.
    if (!Prefs::HasKey(key)) return absent;
    const int stored = Prefs::GetInt(key);
    // Needs lo <= hi. With a range of 0 to 9, a stored 12 reads as 9 and -3 as 0.
    const int value = std::clamp(stored, lo, hi);
    if (value != stored && Warned().insert(key).second)
        Log::Warning("Stored \"{}\" is {}, outside {} to {}; reading it as {}", key, stored, lo, hi,
                     value);
    return value;
}

int StoredProgress::ReadOrStore(const std::string& key, int lo, int hi, int value) {
    if (!Prefs::HasKey(key)) Prefs::SetInt(key, value);
    return Read(key, lo, hi, value);
}

int StoredProgress::LevelsUnlocked() {
    return ReadOrStore(PrefKeys::LevelsUnlocked, 1, LevelTable::Current().Count() + 1, 1);
}

}  // namespace sr
