// Whole levels through the HUD: the level manager, the bus and its triggers, the
// children and the pages, played in the harness.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "gameplay/FixtureScenes.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "ingame/UI_handlerScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "support/Harness.h"
#include "support/UiHarness.h"

namespace sr::test {
namespace {

using GS = eGAME_STATE;

// Plays levels of the LevelFlow scene. The bus is reached through the level manager's static
// Instance at each call rather than kept in a member, so the helpers follow whatever scene is
// loaded.
class LevelFlow : public GameplayTest {
  protected:
    // The level and bus numbers must be stored before the scene loads, because the manager picks
    // its level from them. The asserts at the end guarantee the manager and bus that the other
    // helpers rely on.
    void Load(int level, bool tutorialSeen = true) {
        h->prefs().SetInt(PrefKeys::SelectedLevel, level);
        h->prefs().SetInt(PrefKeys::SelectedCar, 1);
        if (tutorialSeen) h->prefs().SetInt(PrefKeys::Tutorial, 1);
        ASSERT_EQ(h->LoadSceneByName("LevelFlow"), "");
        ASSERT_NE(lm(), nullptr);
        ASSERT_NE(bus(), nullptr);
    }
    // Through the instruction panel into play, with the bus in the player's hands.
    void IntoPlay(int level) {
        Load(level);
        ASSERT_TRUE(WaitFor(GS::Instruction));
        ASSERT_TRUE(Press("HUD/InstructionPage/Close"));
        ASSERT_TRUE(WaitFor(GS::GamePlay));
        // The GamePlay state comes before the player has control: the children board first, and
        // only then is the bus handed over.
        ASSERT_TRUE(h->StepUntil([&] { return vehicle()->canControl(); }, 20.0f));
    }
    bool WaitFor(GS s, float maxSeconds = 5.0f) {
        return h->StepUntil([&] { return StaticVAriables::mGameState == s; }, maxSeconds);
    }
    ::testing::AssertionResult Press(const std::string& path) {
        return test::Press(h->world(), path);
    }
    bool Active(const std::string& path) { return test::IsActive(h->world(), path); }
    std::string TextOf(const std::string& path) { return test::TextOf(h->world(), path); }

    LevelManagerScript* lm() const { return LevelManagerScript::Instance.get(); }
    GameObject* bus() const { return lm() ? lm()->_goPlayerCar.get() : nullptr; }
    // Needs a loaded level, since bus() gives null when there is no manager.
    VehicleController* vehicle() const { return bus()->GetComponent<VehicleController>(); }
    void Place(const Vector3& p) { PlaceAt(bus(), p); }
    // The clips are short: whether the source was started at all.
    bool Played(const std::string& path) {
        auto* src = h->Get<AudioSource>(path);
        EXPECT_NE(src, nullptr) << path;
        // A nonzero voice shows that the source was started; asking whether it is playing now
        // would miss a clip that has already ended.
        return src && src->voice() != 0;
    }
    float TimeLeft(size_t i) const { return lm()->_LevelTargetsobjects.at(i)->_iTimeforLevel; }
};

TEST_F(LevelFlow, FirstRunBoardsTheChildrenRunsTheTutorialAndCompletesTheLevel) {
    Load(1, /*tutorialSeen=*/false);
    h->Step();
    // The two literals join into one string, so the sentence is expected twice with no space
    // between.
    EXPECT_EQ(TextOf("HUD/Gametask"),
              "Find Parking spot and park your Truck without fail."
              "Find Parking spot and park your Truck without fail.");
    ASSERT_TRUE(WaitFor(GS::Instruction, 1.0f));
    EXPECT_FALSE(vehicle()->canControl());
    ASSERT_TRUE(Press("HUD/InstructionPage/Close"));
    ASSERT_TRUE(h->StepUntil([&] { return Active("HUD/TutorialPanel"); }, 1.0f));
    // The tutorial takes eight confirmations, and the game state reaches GamePlay only after the
    // last one.
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(Press("HUD/TutorialPanel/OK"));
    ASSERT_TRUE(WaitFor(GS::GamePlay, 0.5f));
    // The children board and give the bus to the player.
    ASSERT_TRUE(h->StepUntil([&] { return vehicle()->canControl(); }, 20.0f));

    // The clock follows the level timer.
    h->StepSeconds(0.5f);
    const float left = LevelManagerScript::GamePlayTimer;
    ASSERT_GT(left, 0.0f);
    // The clock rounds up to whole seconds: 83.2 seconds left gives 84 and shows as 01:24, so
    // 00:00 appears only once no time is left.
    int whole = static_cast<int>(std::ceil(left));
    EXPECT_EQ(TextOf("HUD/GameplayTimer"), fmt::format("{:02}:{:02}", whole / 60, whole % 60));

    // Stored just before the finish, so the page must add the reward of 100 to the current
    // balance: 40 + 100 = 140.
    h->prefs().SetInt(PrefKeys::TotalMoney, 40);
    // Setting the bus down at the goal stands in for driving there.
    Place(Vector3(0.0f, 0.05f, 40.0f));
    ASSERT_TRUE(WaitFor(GS::LevelComplete, 10.0f));
    EXPECT_TRUE(Active("HUD/LevelCompletePage"));
    EXPECT_FALSE(vehicle()->canControl());
    EXPECT_EQ(TextOf("HUD/LevelCompletePage/Score"), "100");
    EXPECT_EQ(TextOf("HUD/LevelCompletePage/Coins"), "140");
    EXPECT_EQ(StaticVAriables::LevelfailedCount, 0);
    EXPECT_TRUE(Played("SoundManager/LevelWin"));
    EXPECT_FALSE(Played("SoundManager/LevelFail"));
}

TEST_F(LevelFlow, TimeRunningOutOffersALifeAndAWatchedVideoRespawnsWithTwentySeconds) {
    IntoPlay(21);
    ASSERT_TRUE(h->StepUntil([] { return Time::timeScale() == 0.0f; }, 20.0f));
    EXPECT_TRUE(Active("HUD/AddLifePopup"));
    EXPECT_FALSE(Active("HUD/LevelFailedPage"));
    // The second target must hold more than 20 seconds here. Otherwise the later check could not
    // tell a top-up to 20 from a reset to 20.
    const float second = TimeLeft(1);
    EXPECT_GT(second, 20.0f);

    // What a watched rewarded video runs.
    UI_handlerScript::Instance->Respawn();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(StaticVAriables::mGameState, GS::GamePlay);
    EXPECT_FALSE(Active("HUD/AddLifePopup"));
    EXPECT_NEAR(TimeLeft(0), 20.0f, 0.1f);
    EXPECT_NEAR(TimeLeft(1), second, 0.1f) << "more than 20 s left stays as it is";
    h->Step(2);
    Vector3 p = bus()->transform()->position();
    // The bus is expected at the scene's respawn point, x and z both 20, with half a unit of play
    // for two frames of physics.
    EXPECT_NEAR(p.x, 20.0f, 0.5f);
    EXPECT_NEAR(p.z, 20.0f, 0.5f);
    // The level runs on: five seconds later the clock still counts.
    h->StepSeconds(5.0f);
    // Five seconds off the refilled 20 leaves 15, which shows that the timer was restarted and not
    // just rewritten.
    EXPECT_NEAR(TimeLeft(0), 15.0f, 0.2f);
    EXPECT_EQ(StaticVAriables::mGameState, GS::GamePlay);
}

TEST_F(LevelFlow, TimeRunningOutWithoutARespawnPointFailsTheLevel) {
    IntoPlay(21);
    // Without a respawn point there is no life to offer, so the time-out goes straight to the
    // failed page and the time scale stays at 1. The reference is cleared only after play has
    // begun, so the level itself starts as usual.
    lm()->RespawnRef = nullptr;
    ASSERT_TRUE(WaitFor(GS::LevelFailed, 20.0f));
    EXPECT_TRUE(Active("HUD/LevelFailedPage"));
    EXPECT_FALSE(Active("HUD/AddLifePopup"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(vehicle()->canControl());
    EXPECT_EQ(StaticVAriables::LevelfailedCount, 1);
    EXPECT_TRUE(h->Logged("Level failed"));
    EXPECT_TRUE(Played("SoundManager/LevelFail"));
    // The timer keeps reporting the time-out; the page, the counter and the sound stay
    // as they are.
    h->StepSeconds(1.0f);
    EXPECT_EQ(StaticVAriables::LevelfailedCount, 1);
    ASSERT_TRUE(Press("HUD/LevelFailedPage/Home"));
    h->Step(2);
    // The Home button names the scene to load next, which is read here from the shared static.
    EXPECT_EQ(StaticVAriables::_SceneToLoad, "Menu");
}

TEST_F(LevelFlow, CameraButtonTogglesTheViewInPlayOnlyAndReverseSwingsTheCameraRound) {
    Load(21);
    ASSERT_TRUE(WaitFor(GS::Instruction));
    ASSERT_EQ(StaticVAriables::mCamaraState, eCAMARA_TYPE::ThirdPerson);
    ASSERT_TRUE(Press("HUD/InstructionPage/Close"));
    ASSERT_TRUE(WaitFor(GS::GamePlay));
    // The HUD groups return a moment after the state changes, so the buttons can be pressed only
    // after this wait.
    h->StepSeconds(0.3f);

    ASSERT_TRUE(Press("HUD/HUDbuttons/Camera"));
    EXPECT_EQ(StaticVAriables::mCamaraState, eCAMARA_TYPE::Cockpit);
    ASSERT_TRUE(Press("HUD/HUDbuttons/Camera"));
    EXPECT_EQ(StaticVAriables::mCamaraState, eCAMARA_TYPE::ThirdPerson);

    ASSERT_TRUE(Press("HUD/HUDbuttons/Reverse"));
    EXPECT_EQ(vehicle()->gear(), DriveGear::Reverse);
    // Selecting reverse gear also switches the view, and going back to Drive restores third
    // person.
    EXPECT_EQ(StaticVAriables::mCamaraState, eCAMARA_TYPE::Reverse);
    ASSERT_TRUE(Press("HUD/HUDbuttons/Drive"));
    EXPECT_EQ(vehicle()->gear(), DriveGear::Drive);
    EXPECT_EQ(StaticVAriables::mCamaraState, eCAMARA_TYPE::ThirdPerson);

    // Out of play the camera button does nothing.
    ASSERT_TRUE(Press("HUD/HUDbuttons/Pause"));
    ASSERT_TRUE(WaitFor(GS::Pause));
    // Brings the HUD back while the game is still paused, so that the press on the camera button
    // goes through. The unchanged view then comes from the state check and not from a hidden
    // button.
    UI_handlerScript::Instance->EnableHUDcomponents();
    ASSERT_TRUE(Press("HUD/HUDbuttons/Camera"));
    EXPECT_EQ(StaticVAriables::mCamaraState, eCAMARA_TYPE::ThirdPerson);
}

// Whatever hands the bus back (the boarding children, the passenger view, a resume)
// may come while the level is not in play; the bus then waits for play, and comes back
// with it unless the boarding still has it.
struct OutOfPlay {
    const char* name;
    bool tutorial;      // a first run: the tutorial covers the boarding
    float pauseAt;      // seconds after "Close" when the pause page is asked for; < 0: none
    float resumeAfter;  // seconds under the pause page
};

void PrintTo(const OutOfPlay& c, std::ostream* os) { *os << c.name; }

class HandBack : public LevelFlow, public ::testing::WithParamInterface<OutOfPlay> {};

TEST_P(HandBack, ComesOnlyInPlay) {
    const OutOfPlay& c = GetParam();
    Load(1, /*tutorialSeen=*/!c.tutorial);
    ASSERT_TRUE(WaitFor(GS::Instruction));
    ASSERT_TRUE(Press("HUD/InstructionPage/Close"));
    const float closed = Time::time();
    auto boarding = [&] {
        Transform* kid = bus()->transform()->Find("StepinSet/Kid1");
        return kid && kid->gameObject()->activeInHierarchy();
    };
    if (c.tutorial) {
        ASSERT_TRUE(h->StepUntil([&] { return Active("HUD/TutorialPanel"); }, 1.0f));
        // The children are aboard four seconds after "Close"; the tutorial is still up.
        h->StepSeconds(6.0f);
        EXPECT_FALSE(boarding());
        EXPECT_FALSE(vehicle()->canControl()) << "the bus drives under the tutorial";
        for (int i = 0; i < 8; ++i) ASSERT_TRUE(Press("HUD/TutorialPanel/OK"));
    } else {
        ASSERT_TRUE(WaitFor(GS::GamePlay));
        StepToTime(closed + c.pauseAt);
        ASSERT_TRUE(Press("HUD/HUDbuttons/Pause"));
        ASSERT_TRUE(WaitFor(GS::Pause));
        h->StepSeconds(c.resumeAfter);
        EXPECT_FALSE(vehicle()->canControl()) << "the bus drives under the pause page";
        const bool stillBoarding = boarding();
        ASSERT_TRUE(Press("HUD/PausePage/Resume"));
        ASSERT_TRUE(WaitFor(GS::GamePlay));
        if (stillBoarding) {
            EXPECT_FALSE(vehicle()->canControl()) << "the bus drives off with children walking";
            ASSERT_TRUE(h->StepUntil([&] { return !boarding(); }, 5.0f));
        }
    }
    ASSERT_TRUE(WaitFor(GS::GamePlay));
    EXPECT_TRUE(h->StepUntil([&] { return vehicle()->canControl(); }, 0.5f));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandBack,
    ::testing::Values(OutOfPlay{"UnderTheTutorial", true, -1.0f, 0.0f},
                      OutOfPlay{"PausedWhileBoardingAndResumedAfter", false, 1.0f, 5.0f},
                      OutOfPlay{"PausedAndResumedWhileBoarding", false, 0.5f, 1.0f}),
    [](const auto& p) { return std::string(p.param.name); });

// What the store holds when level 1 starts, and the coins it must hold at its end.
struct StoredStart {
    const char* name;
    std::optional<int> level, car;  // absent: never written (a first run)
    int money, wantMoney;
};

class LevelFlowFromStore : public LevelFlow, public ::testing::WithParamInterface<StoredStart> {};

// Sets the store up itself instead of calling Load, which would write valid level and bus numbers
// over the ones being tested.
TEST_P(LevelFlowFromStore, LevelOneIsDrivenToTheEndAndPaysWithinTheCoinRange) {
    const StoredStart& c = GetParam();
    // An absent value is left unwritten, because a missing key and a stored 0 are separate cases.
    if (c.level) h->prefs().SetInt(PrefKeys::SelectedLevel, *c.level);
    if (c.car) h->prefs().SetInt(PrefKeys::SelectedCar, *c.car);
    h->prefs().SetInt(PrefKeys::Tutorial, 1);
    h->prefs().SetInt(PrefKeys::TotalMoney, c.money);
    ASSERT_EQ(h->LoadSceneByName("LevelFlow"), "");
    ASSERT_NE(bus(), nullptr);
    // Numbers the scene has no entry for, such as level 0, level 99 or bus 99, must all end up as
    // level 1 and bus 1.
    EXPECT_EQ(lm()->levelNumber(), 1);
    EXPECT_EQ(lm()->busNumber(), 1);
    ASSERT_TRUE(WaitFor(GS::Instruction));
    ASSERT_TRUE(Press("HUD/InstructionPage/Close"));
    // The children board the level being played, whatever the store named.
    ASSERT_TRUE(h->StepUntil([&] { return vehicle()->canControl(); }, 20.0f));
    Place(Vector3(0.0f, 0.05f, 40.0f));
    ASSERT_TRUE(WaitFor(GS::LevelComplete, 10.0f));
    // Finishing level 1 unlocks level 2, including when the store had named level 0 or 99.
    EXPECT_EQ(h->prefs().GetInt(PrefKeys::LevelsUnlocked), 2);
    // The reward is 100 and the total is held between 0 and INT_MAX. A start of INT_MAX - 50 would
    // overflow and stops at INT_MAX, while -500 counts as 0 and ends at 100.
    EXPECT_EQ(h->prefs().GetInt(PrefKeys::TotalMoney), c.wantMoney);
    EXPECT_EQ(TextOf("HUD/LevelCompletePage/Coins"), std::to_string(c.wantMoney));
}

// Empty braces in the level and bus places mean the key was never written.
INSTANTIATE_TEST_SUITE_P(Stores, LevelFlowFromStore,
                         ::testing::Values(StoredStart{"FirstRun", {}, {}, 0, 100},
                                           StoredStart{"LevelZero", 0, 1, 0, 100},
                                           StoredStart{"LevelPastTheScene", 99, 1, 0, 100},
                                           StoredStart{"BusPastTheScene", 1, 99, 0, 100},
                                           StoredStart{"NearTheCoinLimit", 1, 1, INT_MAX - 50,
                                                       INT_MAX},
                                           StoredStart{"AtTheCoinLimit", 1, 1, INT_MAX, INT_MAX},
                                           StoredStart{"NegativeBalance", 1, 1, -500, 100}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace sr::test
