#pragma once
// What the kit asks of its popup pages (welcome gift, menu ad, more games, social
// buttons, rate and share prompts, web-view bridge). Each page fills in its hooks when
// it is created and clears them when it goes; the kit skips a hook nobody filled, so
// the kit runs with any set of pages, or none.
#include <functional>
#include <string>

namespace sr {

struct KitPages {
    std::function<void()> openWelcomeGift;
    std::function<bool()> welcomeGiftShowing;
    std::function<void()> openMenuAd;
    std::function<void()> setMenuAdTexture;
    std::function<void(int)> createMoreGamesList;
    std::function<bool()> moreGamesListCreated;
    std::function<void()> openMoreGames, closeMoreGames;
    std::function<void()> openSocialButtons, closeSocialButtons;
    std::function<void()> openRate, openShare;
    // The web-view bridge; without one the kit talks to the Android side itself.
    std::function<void()> loadDummyUrls;
    std::function<void()> showMoreGamesWebView;
    std::function<void(const std::string&)> showToastMsg;

    static KitPages& Get();
    static void Reset();
};

}  // namespace sr
