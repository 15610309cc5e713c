#include "ingame/Results.h"

#include <string>

#include "gameplay/Coins.h"
#include "gameplay/KitDoor.h"
#include "gameplay/StaticVAriables.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/net/UrlOpener.h"
#include "platform/ui/Text.h"
#include "shared/FrontEnd.h"
#include "shared/MenuPage.h"

namespace sr {

namespace {

constexpr const char* kMoreGamesAddress = "market://search?q=pub:Lanternfield Games";

// Does nothing when the object has no world.
void Load(GameObject* self, const std::string& scene) {
    if (World* w = self->world()) w->sceneManager().LoadScene(scene);
}

}  // namespace

void Results::Describe(TypeInfo<Results>& t) {
    t.field("LCPanel", &Results::LCPanel)
        .field("LFPanel", &Results::LFPanel)
        .field("RewardMoney", &Results::RewardMoney)
        .field("RewardText", &Results::RewardText)
        .field("TotalText", &Results::TotalText)
        .method("showAd", &Results::showAd)
        .method("Retry", &Results::Retry)
        .method("Next", &Results::Next)
        .method("Home", &Results::Home)
        .method("MoreGames", &Results::MoreGames)
        .method("Share", &Results::Share);
}

void Results::Start() {
    Invoke(&Results::showAd, 0.2f);
    Log::Info("LevelCompleted");
    if (LCPanel) LCPanel->SetActive(true);
    if (TotalText) TotalText->setText(std::to_string(Coins::Balance()));
}

void Results::showAd() { KitDoor::Run(PageType::LC); }

// The build has no timed-loading scene and no scene "Game": the level on show is played
// again through the loading scene, as the HUD's own retry does.
void Results::Retry() {
    // Takes the name of the scene now active, so the same level comes back after the loading page.
    if (World* w = gameObject()->world()) StaticVAriables::_SceneToLoad = w->activeScene().name();
    Load(gameObject(), "LoadingScene");
}

void Results::Next() {
    MenuPage::DefaultMenu = Menu::LevelSelection;
    StaticVAriables::_SceneToLoad = FrontEnd::LevelPageScene();
    Load(gameObject(), "LoadingScene");
}

void Results::Home() {
    MenuPage::DefaultMenu = Menu::MainMenu;
    StaticVAriables::_SceneToLoad = FrontEnd::HomeScene();
    Load(gameObject(), "LoadingScene");
}

// No store app on this platform: the address is only logged.
void Results::MoreGames() { UrlOpener::Open(kMoreGamesAddress); }

void Results::Share() {}

}  // namespace sr
