#pragma once
// Where the kit's coins are paid: every reward goes into the one coin balance here.
#include "gameplay/KitEnums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;

class CallbacksController : public Behaviour {
  public:
    static void Describe(TypeInfo<CallbacksController>& t);
    static inline LiveInstance<CallbacksController> instance;

    void Awake() override;

    void AddCoins(int coins, RewardDescType rewardDescType, RewardType rewardType);
    // Pays a plain rewarded video by the kit's pending reward kind.
    void VideoRewardCallback(bool isRewarded);

    // The payment itself, for callers that run without the behaviour: the balance grows
    // by `coins` through Coins (one write group, stopping at the 32-bit limit); a
    // negative amount is refused. Returns the balance afterwards.
    static int Pay(int coins, RewardDescType rewardDescType, RewardType rewardType);
};

}  // namespace sr
