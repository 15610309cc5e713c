#include "gameplay/Coins.h"

#include <cstdint>
#include <limits>

#include "gameplay/PrefKeys.h"
#include "platform/core/Log.h"
#include "platform/core/PrefStore.h"
#include "platform/core/Statics.h"

namespace sr {

namespace {
bool gNegativeWarned = false;
}  // namespace

SR_STATIC_RESET(gNegativeWarned = false)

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

int Coins::Add(int amount, const std::function<void()>& alongside) {
    int total = 0;
    Prefs::WriteGroup([&] {
        total = Sum(Balance(), amount);
        Prefs::SetInt(PrefKeys::TotalMoney, total);
        if (alongside) alongside();
    });
    return total;
}

bool Coins::Spend(int price, const std::function<void()>& purchase) {
    if (price < 0) return false;
    bool bought = false;
    Prefs::WriteGroup([&] {
        const int balance = Balance();
        if (balance < price) return;
        Prefs::SetInt(PrefKeys::TotalMoney, balance - price);
        if (purchase) purchase();
        bought = true;
    });
    return bought;
}

}  // namespace sr
