#pragma once
// The one door through which the level, the HUD and the menus tell the ad kit which page
// the player is on and open its screens (more games, achievements, leaderboard, the
// games-service sign-in) and its strips (social follows, more-games tiles). The kit
// installs its provider when it wakes; until then (a level opened without the kit's
// first scene, a test of one page) each call does nothing, as a page without the kit
// should.
#include "gameplay/KitEnums.h"

namespace sr {

class KitDoor {
  public:
    class Provider {
      public:
        virtual ~Provider() = default;
        virtual void RunPageActions(PageType page) = 0;
        virtual void ShowMoreGames() = 0;
        virtual void ShowAchievements() = 0;
        virtual void ShowLeaderBoards() = 0;
        virtual void SignIn() = 0;
        virtual void ShowSocialButtons(bool show) = 0;
        virtual void ShowMoreGamesStrip(bool show) = 0;
    };

    // nullptr removes the provider. The provider must outlive its installation.
    static void SetProvider(Provider* p);
    static Provider* provider();

    static void Run(PageType page);
    static void ShowMoreGames();
    static void ShowAchievements();
    static void ShowLeaderBoards();
    static void SignIn();
    // The social strip (one follow at a time) on or off.
    static void ShowSocialButtons(bool show);
    // The more-games tile strip on or off.
    static void ShowMoreGamesStrip(bool show);
};

}  // namespace sr
