#include "gameplay/Coins.h"

#include <cstdint>
#include <limits>
#include <memory>

#include "gameplay/PrefKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/prefs/PrefStore.h"

namespace sr {

namespace {
bool gNegativeWarned = false;
std::function<void(int)> gPaidListener;
}  // namespace

SR_STATIC_RESET(gNegativeWarned = false; gPaidListener = nullptr)

void Coins::SetPaidListener(std::function<void(int added)> listener) {
    gPaidListener = std::move(listener);
}

int Coins::Sum(int balance, int amount) {
    const int64_t sum = int64_t{balance < 0 ? 0 : balance} + amount;
    if (sum < 0) return 0;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int>(sum);
}

int Coins::Balance() {
    const int stored = Prefs::GetInt(PrefKeys::TotalMoney);
    if (stored >= 0) return stored;
    if (!gNegativeWarned) {
        gNegativeWarned = true;
        Log::Warning("Coins: the stored \"TotalMoney\" is {}; it counts as 0", stored);
    }
    return 0;
}

int Coins::Add(int amount, std::function<void()> alongside) {
    const int before = Balance();
    Prefs::WriteGroup([amount, alongside = std::move(alongside)] {
        Prefs::SetInt(PrefKeys::TotalMoney, Sum(Balance(), amount));
        if (alongside) alongside();
    });
    // The group has run (on the file, or on the values in memory while the file waits);
    // a later run that saves it changes nothing the player has not seen already.
    const int total = Balance();
    if (total > before && gPaidListener) gPaidListener(total - before);
    return total;
}

bool Coins::Spend(int price, std::function<void()> purchase, std::function<bool()> owned) {
    if (price < 0) return false;
    // What the group decided when it last ran (now, or on the values in memory while
    // the file waits).
    auto bought = std::make_shared<bool>(false);
    Prefs::WriteGroup([price, bought, purchase = std::move(purchase), owned = std::move(owned)] {
        *bought = false;
        if (owned && owned()) return;
        const int balance = Balance();
        if (balance < price) return;
        Prefs::SetInt(PrefKeys::TotalMoney, balance - price);
        if (purchase) purchase();
        *bought = true;
    });
    return *bought;
}

}  // namespace sr
