#pragma once
// The kit's enumerations. Pages pass them to the kit and scene data names them, so
// their numbers never change.
#include "platform/core/EnumTable.h"

namespace sr {

// clang-format off
SR_ENUM(PageType, Menu = 0, LvlSelection = 1, Upgrade = 2, InGame = 3, LC = 4, LF = 5, PreLF = 6)
SR_ENUM(RewardType, WelcomeGift = 0, Coins = 1, DoubleCoins = 2, Resume = 3, WatchVideoAgain = 4)
SR_ENUM(RewardDescType, WelcomeGift = 0, WatchVideo = 1, Sharing = 2, Rating = 3,
        Notification = 4, Other = 5)
SR_ENUM(GameCategory, Driving = 0, Simulation = 1, Action = 2, Racing = 3, Casual = 4,
        Tapping = 5, Match3 = 6, Other = 7)
// clang-format on

}  // namespace sr
