#include "ingame/Results.h"

#include <string>

#include "core/Coins.h"
#include "ingame/Loading.h"
#include "kit/AdManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/net/UrlOpener.h"
#include "platform/ui/Text.h"

namespace sr {

namespace {

constexpr const char* kMoreGamesAddress = "market://search?q=pub:Lanternfield Games";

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
    Invoke("showAd", 0.2f);
    Log::Info("LevelCompleted");
    if (LCPanel) LCPanel->SetActive(true);
    if (TotalText) TotalText->setText(std::to_string(Coins::Balance()));
}

void Results::showAd() { AdManager::RunPageActions(PageType::LC); }

void Results::Retry() {
    Loading::LevelToLoad = "Game";
    Load(gameObject(), "Loading");
}

// The menu opens on its level page (Next) or its main page (Home) once the menu scene
// chooses its start page; both go to the same scene.
void Results::Next() { Load(gameObject(), "Menu"); }

void Results::Home() { Load(gameObject(), "Menu"); }

// No store app on this platform: the address is only logged.
void Results::MoreGames() { UrlOpener::Open(kMoreGamesAddress); }

void Results::Share() {}

}  // namespace sr
