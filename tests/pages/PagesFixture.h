#pragma once
// The kit's pages as the game lays them out (data/prefabs/KitPages.json) beside a small
// kit object (scheduler and payments, no configuration reader), in a harness over the
// game's data. A test sets the stored state it needs, starts the kit and presses the
// pages' buttons by name as a player would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gameplay/PrefKeys.h"
#include "kit/AdManager.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/net/Reachability.h"
#include "platform/net/UrlOpener.h"
#include "platform/prefs/PrefStore.h"
#include "support/Harness.h"
#include "support/UiHarness.h"

namespace sr::test {

inline constexpr const char* kPagesScene = R"({"objects": [
    {"name": "Kit", "components": [
        {"type": "AdManager", "WelcomeGiftReward": 250, "RewardToWatchAnotherVideo": 40,
         "menuAdDelay": 1.0},
        {"type": "CallbacksController"}, {"type": "KeepAcrossScenes"}]},
    {"prefab": "KitPages"}]})";

inline constexpr const char* kPages = "KitPages";

class PagesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        h = std::make_unique<Harness>();
        Application::setIdentifier("com.schoolrun.game");
        Reachability::SetMode(ReachabilityMode::On);
    }
    void TearDown() override { h.reset(); }

    // Starts the kit and its pages. Unless `firstRun`, the welcome gift was had before.
    void StartKit(bool firstRun = false) {
        if (!firstRun) Prefs::SetString(PrefKeys::IsGotWelcomeGift, PrefKeys::True);
        ASSERT_EQ(h->LoadScene(kPagesScene, "KitFirst"), "");
        h->Step();
        ASSERT_NE(AdManager::instance.get(), nullptr);
    }
    AdManager& Kit() { return *AdManager::instance.get(); }
    // Lets the page's slide-in (0.4 s) settle, so a press lands where the player sees it.
    void Settle(float seconds = 0.6f) { h->StepSeconds(seconds); }
    std::string Path(const std::string& rest) const { return std::string(kPages) + "/" + rest; }
    bool Shown(const std::string& rest) { return IsActive(h->world(), Path(rest)); }
    std::string Said(const std::string& rest) { return TextOf(h->world(), Path(rest)); }
    ::testing::AssertionResult Tap(const std::string& rest) {
        return Press(h->world(), Path(rest));
    }
    int Coins() { return Prefs::GetInt(PrefKeys::TotalMoney, 0); }
    std::string Stored(const char* key) { return Prefs::GetString(key, PrefKeys::False); }
    // The back key going down for one frame.
    void Back() {
        Input::system()->KeyDown(KeyCode::Escape);
        h->Step();
        Input::system()->KeyUp(KeyCode::Escape);
        h->Step();
    }
    bool Opened(const std::string& url) {
        for (const std::string& u : UrlOpener::opened())
            if (u == url) return true;
        return false;
    }

    std::unique_ptr<Harness> h;
};

}  // namespace sr::test
