// Every screen a player meets, in both front ends and in a level, laid out at six screen
// shapes from 800x600 to 4K: no button on top of another, nothing that takes touches
// beyond the screen's edge and every label's text inside its box. The faults are read
// from the interface dump's layout, the same list a --dump shows from outside.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gameplay/Coins.h"
#include "gameplay/GameEnums.h"
#include "gameplay/KitEnums.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "ingame/UI_handlerScript.h"
#include "pages/CoinsAddedPopUp.h"
#include "pages/CoinsNotice.h"
#include "pages/PreLFPage.h"
#include "pages/RatePage.h"
#include "pages/SharePage.h"
#include "platform/core/Screen.h"
#include "platform/prefs/PrefStore.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/UiDump.h"
#include "platform/ui/UiGeometry.h"
#include "support/Harness.h"
#include "support/ScreenShapes.h"
#include "support/UiHarness.h"

namespace sr {
namespace {

using Shape = test::ScreenShape;
constexpr const auto& kShapes = test::kScreenShapes;

struct ScreenCase {
    const char* name;
    std::function<void(test::Harness&)> bringUp;
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

// Pages grow in over about a second; two leave every animation finished.
void Settle(test::Harness& h) { h.StepSeconds(2.0f); }

void Tap(test::Harness& h, const char* path) {
    ASSERT_TRUE(test::Press(h.world(), path)) << path;
    Settle(h);
}

void Scene(test::Harness& h, const char* name) {
    ASSERT_EQ(h.LoadSceneByName(name), "");
    Settle(h);
}

std::function<void(test::Harness&)> Menu(std::vector<const char*> taps,
                                         const char* scene = "Menu") {
    return [=](test::Harness& h) {
        Scene(h, scene);
        for (const char* t : taps) Tap(h, t);
    };
}

// A level of City1 or Village1 with its instruction panel up, then what `then` does.
std::function<void(test::Harness&)> Level(const char* scene, int level,
                                          std::function<void(test::Harness&)> then = {},
                                          bool tutorialSeen = true) {
    return [=](test::Harness& h) {
        h.prefs().SetInt(PrefKeys::SelectedLevel, level);
        h.prefs().SetInt(PrefKeys::SelectedCar, 1);
        if (tutorialSeen) h.prefs().SetInt(PrefKeys::Tutorial, 1);
        Scene(h, scene);
        if (then) then(h);
    };
}

void IntoPlay(test::Harness& h) {
    Tap(h, "HUD/InstructionPage/Close");
    ASSERT_TRUE(
        h.StepUntil([] { return StaticVAriables::mGameState == eGAME_STATE::GamePlay; }, 20.0f));
    Settle(h);
}

UI_handlerScript& Hud() { return *UI_handlerScript::Instance; }

std::string DataDir(test::Harness& h) {
    return h.world().dataDir().empty() ? std::string(SR_DATA_DIR) : h.world().dataDir();
}

// The kit's pages as the game lays them out, each opened the way the kit opens it.
std::function<void(test::Harness&)> KitPage(std::function<void()> open, bool firstRun = false) {
    return [=](test::Harness& h) {
        if (!firstRun) Prefs::SetString(PrefKeys::IsGotWelcomeGift, PrefKeys::True);
        ASSERT_EQ(h.LoadScene(R"({"objects": [
            {"name": "Kit", "components": [
                {"type": "AdManager", "WelcomeGiftReward": 250, "RewardToWatchAnotherVideo": 40},
                {"type": "CallbacksController"}, {"type": "KeepAcrossScenes"}]},
            {"prefab": "KitPages"}]})",
                              "KitFirst"),
                  "");
        h.Step();
        if (open) open();
        Settle(h);
    };
}

class ScreenLayout : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenLayout, FitsEveryShape) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(test::ShapeName(s));
        auto h = std::make_unique<test::Harness>();
        Screen::SetSize(s.w, s.h);
        PlayerSettings settings;
        settings.controlsChosen = true;
        PlayerSettings::SetCurrent(settings);
        GetParam().bringUp(*h);
        if (HasFatalFailure()) return;
        h->Step();
        auto layout = ui::DumpLayout(h->world());
        // Every screen offers the player something to press: an empty one was not reached.
        int buttons = 0;
        for (const auto& el : layout) buttons += el.value("button", false) ? 1 : 0;
        EXPECT_GT(buttons, 0) << "nothing to press on this screen";
        auto faults = ui::LayoutFaults(layout, static_cast<float>(s.w), static_cast<float>(s.h));
        // The level's clock and task line stay clear of an open page's panel.
        auto rectOf = [&](const nlohmann::json& el) {
            const auto& r = el["rect"];
            return UiRect{r[0], r[1], r[2], r[3]};
        };
        for (const auto& page : layout) {
            const std::string p = page.value("path", "");
            bool panel =
                p.starts_with("HUD/") && (p.ends_with("Page/BG") || p == "HUD/AddLifePopup/Panel");
            if (!panel) continue;
            for (const auto& bar : layout) {
                const std::string b = bar.value("path", "");
                if (b != "HUD/ClockBox" && b != "HUD/GametaskBox") continue;
                UiRect a = rectOf(page), c = rectOf(bar);
                bool apart = a.yMax() <= c.yMin() + 1 || c.yMax() <= a.yMin() + 1 ||
                             a.xMax() <= c.xMin() + 1 || c.xMax() <= a.xMin() + 1;
                if (!apart) faults.push_back(b + " runs into the page " + p);
            }
        }
        // Every word reads against what is behind it: the panel, or the world through it.
        for (auto& f : ui::ContrastFaults(layout, DataDir(*h))) faults.push_back(std::move(f));
        std::string all;
        for (const auto& f : faults) all += "\n  " + f;
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << all;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenLayout,
    ::testing::Values(
        ScreenCase{"MainMenu", Menu({})},
        ScreenCase{"FirstRunQuestion",
                   [](test::Harness& h) {
                       PlayerSettings first;
                       PlayerSettings::SetCurrent(first);
                       Scene(h, "Menu");
                   }},
        ScreenCase{"LevelPage", Menu({"MenuCanvas/Pages/MainMenu/Levels"})},
        ScreenCase{"LevelPageSecondSet",
                   [](test::Harness& h) {
                       // The page opens on the set of the newest open level.
                       h.prefs().SetInt(PrefKeys::LevelsUnlocked, 12);
                       Menu({"MenuCanvas/Pages/MainMenu/Levels"})(h);
                   }},
        ScreenCase{"BusPage", Menu({"MenuCanvas/Pages/MainMenu/Play"})},
        ScreenCase{"BusPageLockedBus",
                   Menu({"MenuCanvas/Pages/MainMenu/Play", "MenuCanvas/Pages/CarSelection/Next",
                         "MenuCanvas/Pages/CarSelection/Next"})},
        ScreenCase{"StorePage", Menu({"MenuCanvas/Pages/MainMenu/Store"})},
        ScreenCase{"SettingsPage", Menu({"MenuCanvas/Pages/MainMenu/Settings"})},
        ScreenCase{"CoinsAddedOverTheMenu",
                   [](test::Harness& h) {
                       h.world().system<CoinsNotice>();
                       Scene(h, "Menu");
                       Coins::Add(12500);
                       h.StepSeconds(0.5f);
                   }},
        ScreenCase{"WelcomeGift", KitPage({}, true)},
        ScreenCase{"CoinsAddedPage", KitPage([] {
                       CoinsAddedPopUp::instance->Open(40, RewardDescType::WatchVideo);
                   })},
        ScreenCase{"RatePrompt", KitPage([] { RatePage::instance->Open(); })},
        ScreenCase{"SharePrompt", KitPage([] { SharePage::instance->Open(); })},
        ScreenCase{"PreFailPage", KitPage([] { PreLFPage::instance->Open(); })},
        ScreenCase{"StateDrivenMain", Menu({}, "MenuScene")},
        ScreenCase{"StateDrivenSettings", Menu({"MenuCanvas/MenuPage/Settings"}, "MenuScene")},
        ScreenCase{"StateDrivenLevelStrip", Menu({}, "LevelSelection")},
        ScreenCase{"StateDrivenLevelStripLater",
                   [](test::Harness& h) {
                       h.prefs().SetInt(PrefKeys::UnlockedLevels, 13);
                       Scene(h, "LevelSelection");
                   }},
        ScreenCase{"StateDrivenBusCarousel",
                   Menu({"SelectionCanvas/LevelPage/Play"}, "LevelSelection")},
        ScreenCase{"StateDrivenBusCarouselLocked",
                   Menu({"SelectionCanvas/LevelPage/Play", "SelectionCanvas/CarPage/Next"},
                        "LevelSelection")},
        ScreenCase{"LevelInstructions", Level("City1", 3)},
        ScreenCase{
            "LevelTutorial",
            Level(
                "City1", 1, [](test::Harness& h) { Tap(h, "HUD/InstructionPage/Close"); }, false)},
        ScreenCase{"LevelInPlay", Level("City1", 3, IntoPlay)},
        ScreenCase{"LevelInPlayArrows", Level("City1", 3,
                                              [](test::Harness& h) {
                                                  PlayerSettings s = PlayerSettings::Current();
                                                  s.onScreenControls = "arrows";
                                                  PlayerSettings::SetCurrent(s);
                                                  IntoPlay(h);
                                              })},
        ScreenCase{"LevelRedLight", Level("City1", 3,
                                          [](test::Harness& h) {
                                              IntoPlay(h);
                                              Hud().SetuiSignal(true);
                                              h.Step();
                                          })},
        ScreenCase{"TailingLevel", Level("Village1", 22, IntoPlay)},
        ScreenCase{"PausePage", Level("City1", 3,
                                      [](test::Harness& h) {
                                          IntoPlay(h);
                                          Tap(h, "HUD/HUDbuttons/Pause");
                                      })},
        ScreenCase{"LevelComplete", Level("City1", 3,
                                          [](test::Harness& h) {
                                              IntoPlay(h);
                                              Hud().EnanbleLEvelCompleted();
                                              h.StepSeconds(6.0f);
                                          })},
        ScreenCase{"LevelFailed", Level("City1", 3,
                                        [](test::Harness& h) {
                                            IntoPlay(h);
                                            Hud().ShowLevelFailed();
                                            h.StepSeconds(4.0f);
                                        })},
        ScreenCase{"OutOfLuck", Level("City1", 3,
                                      [](test::Harness& h) {
                                          IntoPlay(h);
                                          Hud().Call_AddLife();
                                          Settle(h);
                                      })}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace sr
