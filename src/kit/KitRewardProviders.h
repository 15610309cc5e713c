#pragma once
// The kit behind the game's doors: a rewarded video goes to the scheduler's rewarded video
// with a callback, a share to the Android-side share, page actions and the more-games
// page to the scheduler.
#include <string>

#include "gameplay/KitDoor.h"
#include "gameplay/RewardedVideo.h"
#include "gameplay/Sharing.h"

namespace sr {

class KitRewardProviders : public RewardedVideo::Provider,
                           public Sharing::Provider,
                           public KitDoor::Provider {
  public:
    // Installs the kit's providers (once; the kit lives for the whole run).
    static void Install();
    void Show(const std::string& purpose, RewardedVideo::Done done) override;
    void Share(const std::string& purpose, Sharing::Done done) override;
    void RunPageActions(PageType page) override;
    void ShowMoreGames() override;
    void ShowAchievements() override;
    void ShowLeaderBoards() override;
    void SignIn() override;
    void ShowSocialButtons(bool show) override;
    void ShowMoreGamesStrip(bool show) override;
};

}  // namespace sr
