#pragma once
// How the pages reach the kit they sit on. The kit may be missing (a test scene, a
// build without it): then the step that needs it is skipped.
#include "gameplay/KitEnums.h"

namespace sr {

class AdManager;

// The running kit, or null.
AdManager* Kit();

// Pays a reward into the coin balance through the kit's payment behaviour.
void PayCoins(int coins, RewardDescType description, RewardType type);

// Starts the kit's delayed payment (the coins arrive `seconds` later); nothing without
// the kit.
void PayCoinsLater(float seconds, int coins, RewardDescType description);

}  // namespace sr
