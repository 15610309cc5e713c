#include "menus/pagelist/MenuManager.h"

#include <string>

#include "gameplay/Coins.h"
#include "gameplay/KitDoor.h"
#include "gameplay/StaticVAriables.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Text.h"

namespace sr {

SR_STATIC_RESET(MenuManager::DefaultMenu = Menu::MainMenu)

void MenuManager::Describe(TypeInfo<MenuManager>& t) {
    t.field("AllMenus", &MenuManager::AllMenus)
        .field("MoneyAvail", &MenuManager::MoneyAvail)
        .field("MenuBus", &MenuManager::MenuBus)
        .field("AllBuses", &MenuManager::AllBuses)
        .method("ShowMenu", &MenuManager::ShowMenu)
        .method("moreGames", &MenuManager::moreGames)
        .method("ShowAchievements", &MenuManager::ShowAchievements)
        .method("ShowLeaderBoard", &MenuManager::ShowLeaderBoard);
}

void MenuManager::Start() {
    // A level left from its add-life popup may still have the clock stopped.
    Time::setTimeScale(1.0f);
    const Menu first = StaticVAriables::mGameState == eGAME_STATE::LevelComplete
                           ? Menu::LevelSelection
                           : DefaultMenu;
    ShowMenu(static_cast<int>(first));
    instance.Take(this);
    RefreshCoins();
    KitDoor::Run(PageType::Menu);
}

void MenuManager::RefreshCoins() {
    if (MoneyAvail) MoneyAvail->setText(std::to_string(Coins::Balance()));
}

void MenuManager::ShowMenu(int page) {
    if (page < 0 || page >= static_cast<int>(AllMenus.size()) || !AllMenus[page]) {
        Log::Error("MenuManager: no page {} (the scene lists {})", page, AllMenus.size());
        return;
    }
    for (auto& p : AllMenus)
        if (p) p->SetActive(false);
    AllMenus[page]->SetActive(true);
    StaticVAriables::mGameState = eGAME_STATE::None;
    // The kit's social strip belongs to the main page: it offers one follow at a time.
    KitDoor::ShowSocialButtons(page == static_cast<int>(Menu::MainMenu));
}

void MenuManager::OnDestroy() { KitDoor::ShowSocialButtons(false); }

void MenuManager::Update() {
    const size_t car = static_cast<size_t>(Menu::CarSelection);
    const bool onCarPage =
        car < AllMenus.size() && AllMenus[car] && AllMenus[car]->activeInHierarchy();
    if (MenuBus) MenuBus->SetActive(!onCarPage);
    if (AllBuses) AllBuses->SetActive(onCarPage);
}

void MenuManager::moreGames() { KitDoor::ShowMoreGames(); }

void MenuManager::ShowAchievements() { KitDoor::ShowAchievements(); }

void MenuManager::ShowLeaderBoard() { KitDoor::ShowLeaderBoards(); }

}  // namespace sr
