#include "kit/CallbacksController.h"

#include "gameplay/Coins.h"
#include "kit/AdManager.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/prefs/PrefStore.h"

namespace sr {

void CallbacksController::Describe(TypeInfo<CallbacksController>& t) {
    t.method("VideoRewardCallback", &CallbacksController::VideoRewardCallback);
}

void CallbacksController::Awake() { instance.Take(this); }

void CallbacksController::AddCoins(int coins, RewardDescType rewardDescType,
                                   RewardType rewardType) {
    Pay(coins, rewardDescType, rewardType);
}

// The two descriptive arguments do not influence the payment. With a balance of 200, an amount of
// -50 is logged and 200 comes back.
int CallbacksController::Pay(int coins, RewardDescType, RewardType) {
    // Amounts come partly from downloaded documents: a negative one would take coins.
    if (coins < 0) {
        Log::Warning("A reward of {} coins is refused: rewards cannot take coins", coins);
        return Coins::Balance();
    }
    return Coins::Add(coins);
}

void CallbacksController::VideoRewardCallback(bool isRewarded) {
    // An unrewarded video leaves AdManager's pending kind and amount untouched.
    if (!isRewarded) return;
    AdManager* m = AdManager::instance.get();
    if (!m) return;
    switch (m->VideoRewardType) {
        case RewardType::Coins:
            AddCoins(m->VideoRewardCoins, RewardDescType::WatchVideo, RewardType::Coins);
            break;
        case RewardType::DoubleCoins:
            Log::Info("Double coins reward: nothing paid here");
            break;
        case RewardType::Resume:
            Log::Info("Resume reward: nothing paid here");
            break;
        // Listed without action so that the switch names each RewardType value.
        case RewardType::WelcomeGift:
        case RewardType::WatchVideoAgain:
            break;
    }
}

}  // namespace sr
