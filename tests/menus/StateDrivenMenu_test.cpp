// The state-driven menu of the game's own scenes "MenuScene" and "LevelSelection": the
// menu states that guard every press, the level strip and its locks, the bus carousel
// with its slides, spins and unlocks, and what "Play" stores for the level scene.
#include <gtest/gtest.h>

#include <string>

#include "gameplay/RewardedVideo.h"
#include "gameplay/Sharing.h"
#include "gameplay/StaticVAriables.h"
#include "menus/statedriven/CarSelectionHandler.h"
#include "menus/statedriven/LevelSelectionHandler.h"
#include "menus/statedriven/LevelUnlockSystem.h"
#include "menus/statedriven/MenuHAndler.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"
#include "support/UiHarness.h"

namespace sr::test {
namespace {

using MS = eMENU_STATE;
// The paths end in a slash so that a button's name can be appended. One side has to be made a
// std::string first, since two char pointers cannot be added.
constexpr const char* kMain = "MenuCanvas/MenuPage/";
constexpr const char* kSettings = "MenuCanvas/SettingsPage/";
constexpr const char* kLevels = "SelectionCanvas/LevelPage/";
constexpr const char* kCars = "SelectionCanvas/CarPage/";

// Both answers come at once, inside the call, and report success. What a reward or a share sets
// off can then be checked without waiting for a real kit.
class Answers : public RewardedVideo::Provider, public Sharing::Provider {
  public:
    void Show(const std::string&, RewardedVideo::Done done) override { done(true); }
    void Share(const std::string&, Sharing::Done done) override { done(true); }
};

// Each test drives the real scenes through this fixture: open a scene, wait for a menu state, tap,
// then read the static state and the stored keys. Taps are taken only in the state that fits the
// page, so the wait has to come before the tap.
class StateDrivenMenu : public EngineTest {
  protected:
    // An empty string from the load means success. The helper returns void because ASSERT_EQ
    // leaves the function with a plain return; the step then lets the scene's start-up run.
    void Open(const std::string& scene) {
        ASSERT_EQ(h->LoadSceneByName(scene), "");
        h->Step();
    }
    // Gives false if the state does not come within the limit of 5, so callers assert the result
    // and stop there instead of tapping on the wrong page.
    bool WaitFor(MS state) {
        return h->StepUntil([&] { return StaticVAriables::mMenuState == state; }, 5.0f);
    }
    // The frame is stepped even when the press was refused, so the checks that follow see the same
    // point in time in both cases.
    bool Tap(const std::string& path) {
        bool ok = Press(h->world(), path);
        h->Step();
        return ok;
    }
    bool Shown(const std::string& path) { return IsActive(h->world(), path); }
    std::string scene() { return h->world().activeScene().name(); }
    PrefStore& prefs() { return h->prefs(); }
    // Asked for afresh at each use, because opening the level scene again may bring a new handler.
    CarSelectionHandler* cars() { return CarSelectionHandler::Instance.get(); }
    // Opens the level scene and goes on to its bus page with the preselected level.
    void OpenCarPage() {
        Open("LevelSelection");
        ASSERT_TRUE(WaitFor(MS::LevelSelection));
        ASSERT_TRUE(Tap(std::string(kLevels) + "Play"));
        ASSERT_TRUE(WaitFor(MS::CarSelection));
        // Reaching the state is not enough: mbRotate stays false while a bus slides, and the row
        // buttons refuse presses until it is true.
        ASSERT_TRUE(h->StepUntil([&] { return cars()->mbRotate; }, 2.0f));
    }
    int Warnings(const std::string& text) {
        int n = 0;
        // Only warnings that contain the given text are counted, so warnings on other matters do
        // not disturb a test that expects exactly one.
        for (const LogLine& l : Log::Captured())
            if (l.level == LogLevel::Warning && l.text.find(text) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(StateDrivenMenu, TheMainPagesPlayWorksFromTheFirstFrameAndOnlyOnce) {
    Open("MenuScene");
    EXPECT_EQ(StaticVAriables::mMenuState, MS::Menu);
    EXPECT_EQ(StaticVAriables::mCurrentScene, eSCENE_STATE::Menu);
    MenuHAndler* menu = MenuHAndler::Instance.get();
    ASSERT_NE(menu, nullptr);
    // The handler is called directly, with no wait for the page's opening animation, to show that
    // the first press already counts.
    menu->Onbuttonclick("Play");
    EXPECT_EQ(StaticVAriables::mMenuState, MS::None);
    EXPECT_EQ(StaticVAriables::_SceneToLoad, "LevelSelection");
    // A marker: a second press that was let through would write "LevelSelection" over it.
    StaticVAriables::_SceneToLoad = "Elsewhere";
    menu->Onbuttonclick("Play");  // before the loading scene has taken over
    EXPECT_EQ(StaticVAriables::_SceneToLoad, "Elsewhere");
    // The change of scene takes effect with the next frame, which leaves the gap in which the
    // second press above arrives.
    h->Step();
    EXPECT_EQ(scene(), "LoadingScene");
}

TEST_F(StateDrivenMenu, SettingsOpenAfterTheMainPageAndHomeBringsItBack) {
    Open("MenuScene");
    h->StepSeconds(1.0f);  // the page has grown in
    MenuHAndler* menu = MenuHAndler::Instance.get();
    ASSERT_TRUE(Tap(std::string(kMain) + "Settings"));
    EXPECT_EQ(StaticVAriables::mMenuState, MS::None);
    menu->Onbuttonclick("Play");  // mid-change: ignored
    EXPECT_NE(StaticVAriables::_SceneToLoad, "LevelSelection");
    h->StepSeconds(0.5f);
    EXPECT_FALSE(Shown(std::string(kMain).substr(0, std::string(kMain).size() - 1)));
    EXPECT_FALSE(Shown(std::string(kSettings) + "Home"));
    ASSERT_TRUE(WaitFor(MS::Settings));
    EXPECT_EQ(menu->sound, 1);  // the icon shows the sound as it is: on

    // The button is the game's sound switch.
    ASSERT_TRUE(Tap(std::string(kSettings) + "SoundOn"));
    EXPECT_EQ(menu->sound, 0);
    EXPECT_FALSE(StaticVAriables::sv_bsound);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_EQ(prefs().GetInt("GameSound", -1), 0);
    EXPECT_EQ(StaticVAriables::mMenuState, MS::Settings);
    ASSERT_TRUE(Tap(std::string(kSettings) + "Home"));
    EXPECT_EQ(StaticVAriables::mMenuState, MS::None);
    ASSERT_TRUE(WaitFor(MS::Menu));
    EXPECT_TRUE(Shown(std::string(kMain) + "Play"));
    EXPECT_FALSE(Shown(std::string(kSettings) + "Home"));

    ASSERT_TRUE(Tap(std::string(kMain) + "Settings"));
    ASSERT_TRUE(WaitFor(MS::Settings));
    EXPECT_EQ(menu->sound, 0) << "opening the page again changes nothing";
    EXPECT_FALSE(StaticVAriables::sv_bsound);
}

// The number of levels open in the strip of 25, from the lowest to the highest possible count.
struct StripCase {
    int unlocked;
};

class LevelStrip : public StateDrivenMenu, public ::testing::WithParamInterface<StripCase> {};

TEST_P(LevelStrip, OpensTheCountedLevelsAndScrollsTheNewestIntoView) {
    const int u = GetParam().unlocked;
    // Stored before the scene opens, because the strip works out its locks and its position from
    // the key at start-up.
    prefs().SetInt("UnlockedLevels", u);
    Open("LevelSelection");
    LevelUnlockSystem* locks = LevelUnlockSystem::Instance.get();
    ASSERT_NE(locks, nullptr);
    ASSERT_EQ(locks->Mylevels.size(), 25u);
    for (int n = 1; n <= 25; ++n) {
        // Levels count from 1 and the list from 0, so level n sits at index n - 1.
        GameObject* b = locks->Mylevels[n - 1].get();
        const bool open = n <= u;
        // Child 1 shows on a locked level and child 0 on an open one. The checks go by child
        // order, so moving the children in the scene breaks them.
        EXPECT_EQ(b->transform()->GetChild(1)->gameObject()->activeSelf(), !open) << "level " << n;
        EXPECT_EQ(b->transform()->GetChild(0)->gameObject()->activeSelf(), open) << "level " << n;
        // A locked level's image takes no raycasts, which is what makes a touch on it pass without
        // effect.
        EXPECT_EQ(b->GetComponent<Image>()->raycastTarget(), open) << "level " << n;
    }
    auto* content = locks->_ScrollViewContent->GetComponent<RectTransform>();
    // The strip moves left by 5270 / 25 = 210.8 for each level after the first: 0 for one open
    // level, -1897.2 for ten and -5059.2 for all 25.
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, static_cast<float>(u - 1) / 25.0f * -5270.0f);
    // The highest open level is the one preselected.
    EXPECT_EQ(StaticVAriables::_iCurrentLevel, u);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, LevelStrip, ::testing::Values(StripCase{1}, StripCase{9}, StripCase{10}, StripCase{25}),
    [](const auto& i) { return "Unlocked" + std::to_string(i.param.unlocked); });

// One row of the two stored counts and the value expected afterwards, which is the larger of the
// two and at least 1.
struct RaiseCase {
    const char* name;
    int levelsWon;   // "LevelsUnlocked", or 0 for none
    int stripCount;  // "UnlockedLevels", or 0 for none
    int readAs;
};

class StripCount : public StateDrivenMenu, public ::testing::WithParamInterface<RaiseCase> {};

// Levels won on either front end open here too; nothing is locked again.
TEST_P(StripCount, IsRaisedToTheLevelsWonAndNeverLowered) {
    const RaiseCase& c = GetParam();
    // A 0 leaves the key unwritten, so "FirstLaunch" runs with neither key present and not with
    // stored zeros.
    if (c.levelsWon) prefs().SetInt("LevelsUnlocked", c.levelsWon);
    if (c.stripCount) prefs().SetInt("UnlockedLevels", c.stripCount);
    Open("LevelSelection");
    // Levels won of 7 with no strip count gives 7, while 3 against a stored 12 keeps 12.
    EXPECT_EQ(prefs().GetInt("UnlockedLevels"), c.readAs);
    EXPECT_EQ(StaticVAriables::_iCurrentLevel, std::min(c.readAs, 26));
}

INSTANTIATE_TEST_SUITE_P(Stores, StripCount,
                         ::testing::Values(RaiseCase{"FirstLaunch", 0, 0, 1},
                                           RaiseCase{"LevelsWon", 7, 0, 7},
                                           RaiseCase{"AlreadyHigher", 3, 12, 12},
                                           RaiseCase{"BothEqual", 5, 5, 5}),
                         [](const auto& i) { return std::string(i.param.name); });

struct ThemeCase {
    const char* name;
    int level;
    const char* scene;
};

class ThemeScene : public StateDrivenMenu, public ::testing::WithParamInterface<ThemeCase> {};

// A level listed for the city is played in the village and the other way round; one in
// both lists ends in the city; one in neither keeps the scene worked out before.
TEST_P(ThemeScene, IsWorkedOutFromTheTwoLists) {
    // The handler stands alone in a small scene with its own lists, so the cases do not depend on
    // the game's level lists.
    ASSERT_EQ(h->LoadScene(R"({"objects": [{"name": "Handler", "components": [
        {"type": "LevelSelectionHandler", "City1": [1, 3], "Village1": [2, 3]}]}]})"),
              "");
    auto* handler = h->Get<LevelSelectionHandler>("Handler");
    // Level 2 is in the village list only, so this call leaves "City1" behind. Level 9, in neither
    // list, must keep that value, and level 1 must replace it with "Village1".
    handler->SceneSelectionToLoad(2);
    handler->SceneSelectionToLoad(GetParam().level);
    EXPECT_EQ(StaticVAriables::_SceneToLoad, GetParam().scene);
    EXPECT_EQ(StaticVAriables::_iCurrentLevel, GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Levels, ThemeScene,
                         ::testing::Values(ThemeCase{"CityList", 1, "Village1"},
                                           ThemeCase{"VillageList", 2, "City1"},
                                           ThemeCase{"BothLists", 3, "City1"},
                                           ThemeCase{"NeitherList", 9, "City1"}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(StateDrivenMenu, TheGameListsPlaceEveryLevelInATheme) {
    Open("LevelSelection");
    auto* handler = LevelSelectionHandler::Instance.get();
    for (int n = 1; n <= 25; ++n) {
        // Both the shared value and the handler's own are cleared each time. Otherwise a level
        // missing from both lists would pass on the scene left by the level before it.
        StaticVAriables::_SceneToLoad = "";
        handler->Scenetoload = "";
        handler->SceneSelectionToLoad(n);
        EXPECT_TRUE(StaticVAriables::_SceneToLoad == "City1" ||
                    StaticVAriables::_SceneToLoad == "Village1")
            << "level " << n << ": " << StaticVAriables::_SceneToLoad;
    }
}

TEST_F(StateDrivenMenu, AFirstVisitCentresBusOneWithTheVideoCounts) {
    OpenCarPage();
    EXPECT_EQ(cars()->MYcarNo, 0);
    // The bus on show stands at x = 0, and those not yet reached wait at 7.
    EXPECT_FLOAT_EQ(cars()->Mycars[0]->transform()->localPosition().x, 0.0f);
    for (int i = 1; i < 5; ++i)
        EXPECT_FLOAT_EQ(cars()->Mycars[i]->transform()->localPosition().x, 7.0f);
    EXPECT_EQ(prefs().GetString("c1"), "Unlock");
    // The keys count buses from 1 and the list counts from 0, so "c1" belongs to Mycars[0].
    for (int b = 2; b <= 5; ++b) EXPECT_EQ(prefs().GetString("c" + std::to_string(b)), "Lock");
    EXPECT_EQ(prefs().GetInt("UnlockedCar"), 1);
    // The two counters hold the videos still to watch and run down, so a first visit starts them
    // at 5 and 10.
    EXPECT_EQ(prefs().GetInt("videosWatched"), 5);
    EXPECT_EQ(prefs().GetInt("VideosWatched2"), 10);
    EXPECT_EQ(cars()->Text_5Video->text(), "Watch 5 Videos to\nUnlock the Car");
    EXPECT_EQ(cars()->Text_10Video->text(), "Watch 10 Videos to\nUnlock the Car");
    EXPECT_TRUE(Shown(std::string(kCars) + "Play"));
    EXPECT_FALSE(Shown(std::string(kCars) + "Previous"));
    EXPECT_TRUE(Shown(std::string(kCars) + "Next"));
}

TEST_F(StateDrivenMenu, ASlideRefusesTheRowButtonsAndStopsTheSpinUntilItEnds) {
    OpenCarPage();
    ASSERT_TRUE(Tap(std::string(kCars) + "Next"));
    EXPECT_EQ(cars()->MYcarNo, 1);
    EXPECT_FALSE(cars()->mbRotate);
    Button* next = h->Get<Button>(std::string(kCars) + "Next");
    // Both the flag and the refused click are checked, so the button has to be truly closed for
    // the length of the slide.
    EXPECT_FALSE(next->interactable());
    EXPECT_FALSE(next->Click());
    h->Step();
    // All five buses are set to the same angle of 270 while the slide lasts, not just the two that
    // move.
    for (auto& car : cars()->Mycars)
        EXPECT_NEAR(car->transform()->localEulerAngles().y, 270.0f, 0.01f);
    // Bus 2 opens by sharing: its share button instead of "Play".
    EXPECT_TRUE(Shown(std::string(kCars) + "Share2"));
    EXPECT_FALSE(Shown(std::string(kCars) + "Play"));
    ASSERT_TRUE(h->StepUntil([&] { return cars()->mbRotate; }, 1.0f));
    EXPECT_TRUE(next->interactable());
    // The new bus ends in the middle and the one passed goes to -7, the mirror image of the
    // waiting place at 7.
    EXPECT_NEAR(cars()->Mycars[1]->transform()->localPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(cars()->Mycars[0]->transform()->localPosition().x, -7.0f, 1e-3f);
    // The angle is compared over a single frame, which is enough to tell a spinning bus from one
    // still held at 270.
    const float before = cars()->Mycars[1]->transform()->localEulerAngles().y;
    h->Step();
    EXPECT_NE(cars()->Mycars[1]->transform()->localEulerAngles().y, before);  // turning again
}

TEST_F(StateDrivenMenu, PreviousOnTheFirstBusChangesNothingButStillSlides) {
    OpenCarPage();
    cars()->PreviousButton();
    EXPECT_EQ(cars()->MYcarNo, 0);
    EXPECT_FALSE(cars()->mbRotate);
    ASSERT_TRUE(h->StepUntil([&] { return cars()->mbRotate; }, 1.0f));
    // The calls follow each other without waiting, which works because they go to the handler and
    // not through the button that a slide closes. The index runs from 0 to 4.
    for (int i = 0; i < 4; ++i) cars()->Nextbutton();
    EXPECT_EQ(cars()->MYcarNo, 4);
    cars()->Nextbutton();
    // A further call at the last bus must stop at index 4 and not run past the end of the list.
    EXPECT_EQ(cars()->MYcarNo, 4);
    EXPECT_FALSE(Shown(std::string(kCars) + "Next"));
    EXPECT_TRUE(Shown(std::string(kCars) + "Videos10"));
}

TEST_F(StateDrivenMenu, FiveVideosOpenBusThreeAndTheCounterStopsAtZero) {
    OpenCarPage();
    // The returned text is the count after the video: the four calls give 4, 3, 2 and 1, and the
    // bus is still locked.
    for (int i = 5; i >= 2; --i) EXPECT_EQ(cars()->watchSuccess(), std::to_string(i - 1));
    EXPECT_EQ(cars()->Text_5Video->text(), "Watch 1 Videos to\nUnlock the Car");
    EXPECT_EQ(prefs().GetString("c3"), "Lock");
    // The fifth call reaches 0, and that is the one that opens the bus.
    EXPECT_EQ(cars()->watchSuccess(), "0");
    EXPECT_EQ(prefs().GetString("c3"), "Unlock");
    EXPECT_EQ(prefs().GetInt("UnlockedCar"), 3);
    EXPECT_EQ(cars()->Text_5Video->text(), "Watch 1 Videos to\nUnlock the Car");  // left at 0
    // A call past the end stays at 0 and must not take the stored count below it.
    EXPECT_EQ(cars()->watchSuccess(), "0");
    EXPECT_EQ(prefs().GetInt("videosWatched"), 0);

    // On the next visit the carousel starts on bus 3, and "Play" takes it.
    OpenCarPage();
    // The stored bus number 3 is index 2 in the list. The buses before it are placed at -7, as if
    // they had already been passed.
    EXPECT_EQ(cars()->MYcarNo, 2);
    EXPECT_FLOAT_EQ(cars()->Mycars[2]->transform()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(cars()->Mycars[0]->transform()->localPosition().x, -7.0f);
    ASSERT_TRUE(Tap(std::string(kCars) + "Play"));
    // The stored choice counts from 1 as well, so index 2 is written as 3.
    EXPECT_EQ(prefs().GetInt("SelectedCar"), 3);
    EXPECT_EQ(scene(), "LoadingScene");
}

TEST_F(StateDrivenMenu, AVideoCounterBelowZeroReadsAsZeroWithOneWarning) {
    prefs().SetInt("VideosWatched2", -4);
    OpenCarPage();
    // The stored -4 is taken as 0, so the call returns "0" and opens bus 5 just as a finished
    // count would.
    EXPECT_EQ(cars()->watchSuccess_10(), "0");
    EXPECT_EQ(prefs().GetString("c5"), "Unlock");
    // The page's opening and the call together may give only one warning about the key.
    EXPECT_EQ(Warnings("Stored \"VideosWatched2\""), 1);
}

TEST_F(StateDrivenMenu, WithoutTheKitTheVideoButtonPaysNothing) {
    OpenCarPage();
    // Two slides lead to bus 3, which has the five-video button. Each must end before the next
    // tap, as "Next" refuses presses during a slide.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Tap(std::string(kCars) + "Next"));
        ASSERT_TRUE(h->StepUntil([&] { return cars()->mbRotate; }, 1.0f));
    }
    ASSERT_TRUE(Tap(std::string(kCars) + "Videos5"));
    // With no provider set, the tap is accepted but the count stays at 5, so nothing is paid for a
    // video that was not shown.
    EXPECT_EQ(prefs().GetInt("videosWatched"), 5);
    EXPECT_EQ(Warnings("no video can be shown"), 1);

    Answers kit;
    RewardedVideo::SetProvider(&kit);
    ASSERT_TRUE(Tap(std::string(kCars) + "Videos5"));
    EXPECT_EQ(prefs().GetInt("videosWatched"), 4);
    // The kit is a local object, so the provider is taken out before the object ends.
    RewardedVideo::SetProvider(nullptr);
}

TEST_F(StateDrivenMenu, ASharedBusOpensTwoSecondsLater) {
    Answers kit;
    Sharing::SetProvider(&kit);
    OpenCarPage();
    ASSERT_TRUE(Tap(std::string(kCars) + "Next"));
    ASSERT_TRUE(h->StepUntil([&] { return cars()->mbRotate; }, 1.0f));
    ASSERT_TRUE(Tap(std::string(kCars) + "Share2"));
    // The share is answered during the tap, so the delay runs from there. After 1.5 seconds the
    // bus must still be locked; 0.6 more makes 2.1, just past the two seconds.
    h->StepSeconds(1.5f);
    EXPECT_EQ(prefs().GetString("c2"), "Lock");
    h->StepSeconds(0.6f);
    EXPECT_EQ(prefs().GetString("c2"), "Unlock");
    // The page changes its buttons by itself when the delay ends, with no slide or new visit
    // needed.
    EXPECT_TRUE(Shown(std::string(kCars) + "Play"));
    EXPECT_FALSE(Shown(std::string(kCars) + "Share2"));
    Sharing::SetProvider(nullptr);
}

// The level scene reads the stored choice, so "Play" stores the level and the bus on
// show before it loads the level.
TEST_F(StateDrivenMenu, PlayStoresTheChosenLevelAndBusForTheLevelScene) {
    prefs().SetInt("UnlockedLevels", 4);
    prefs().SetString("c2", "Unlock");
    Open("LevelSelection");
    ASSERT_TRUE(WaitFor(MS::LevelSelection));
    ASSERT_TRUE(Tap(std::string(kLevels) + "StripView/Strip/Content/Level2"));
    EXPECT_EQ(StaticVAriables::_iCurrentLevel, 2);
    ASSERT_TRUE(WaitFor(MS::CarSelection));
    ASSERT_TRUE(h->StepUntil([&] { return cars()->mbRotate; }, 2.0f));
    ASSERT_TRUE(Tap(std::string(kCars) + "Next"));
    ASSERT_TRUE(h->StepUntil([&] { return cars()->mbRotate; }, 1.0f));
    ASSERT_TRUE(Tap(std::string(kCars) + "Play"));
    EXPECT_EQ(prefs().GetInt("SelectedLevel"), 2);
    EXPECT_EQ(prefs().GetInt("SelectedCar"), 2);
    EXPECT_EQ(StaticVAriables::_SceneToLoad, "Village1");  // level 2 is a village level
    EXPECT_EQ(scene(), "LoadingScene");
}

TEST_F(StateDrivenMenu, ALockedLevelTakesNoTouch) {
    Open("LevelSelection");
    ASSERT_TRUE(WaitFor(MS::LevelSelection));
    Tap(std::string(kLevels) + "StripView/Strip/Content/Level3");
    h->StepSeconds(0.3f);
    EXPECT_EQ(StaticVAriables::mMenuState, MS::LevelSelection);
    EXPECT_EQ(StaticVAriables::_iCurrentLevel, 1);
}

TEST_F(StateDrivenMenu, MoreKeepsThePageWorkingAndBackReturnsToTheLevels) {
    OpenCarPage();
    ASSERT_TRUE(Tap(std::string(kCars) + "More"));
    // "More" must leave the state as it is. If it fell to None, the tap on "Back" that follows
    // would be ignored.
    EXPECT_EQ(StaticVAriables::mMenuState, MS::CarSelection);
    ASSERT_TRUE(Tap(std::string(kCars) + "Back"));
    EXPECT_EQ(StaticVAriables::mMenuState, MS::None);
    ASSERT_TRUE(WaitFor(MS::LevelSelection));
    // The buses are an object of their own, outside the page, so they have to be hidden along with
    // it.
    EXPECT_FALSE(Shown("Cars"));
    ASSERT_TRUE(Tap(std::string(kLevels) + "More"));
    EXPECT_EQ(StaticVAriables::mMenuState, MS::LevelSelection);
    ASSERT_TRUE(Tap(std::string(kLevels) + "Home"));
    // "Home" leaves by way of the loading scene as "Play" does, so the target is read from the
    // shared value while the active scene is still "LoadingScene".
    EXPECT_EQ(StaticVAriables::_SceneToLoad, "MenuScene");
    EXPECT_EQ(scene(), "LoadingScene");
}

}  // namespace
}  // namespace sr::test
