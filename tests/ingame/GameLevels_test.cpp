// The game's own level scenes in the harness, opened as the command line opens them
// (no menu before them), for what only shows with the real level data: the follow
// levels' second chance, a drop area reached before any pick-up, a retry, the exit
// prompt over a level.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "app/Autopilot.h"
#include "gameplay/AI_Followrscript.h"
#include "gameplay/GAmeplayScript.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "ingame/UI_handlerScript.h"
#include "kit/AdController.h"
#include "kit/AdManager.h"
#include "kit/CallbacksController.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/net/Reachability.h"
#include "platform/services/ServiceKnobs.h"
#include "platform/vehicle/DriverInputHub.h"
#include "platform/vehicle/VehicleController.h"
#include "support/Harness.h"
#include "support/UiHarness.h"

namespace sr::test {
namespace {

using GS = eGAME_STATE;

class GameLevel : public ::testing::Test {
  protected:
    void SetUp() override {
        HarnessOptions o;
        o.dt = 1.0f / 30.0f;
        h = std::make_unique<Harness>(o);
        Reachability::SetMode(ReachabilityMode::Off);
        ServiceKnobs::Get().videoSeconds = 2.0f;
        h->prefs().SetInt(PrefKeys::Tutorial, 1);
        h->prefs().SetString(PrefKeys::IsGotWelcomeGift, PrefKeys::True);
    }
    void TearDown() override { h.reset(); }

    // The kit as the first scene leaves it: alive across scenes, the menu already opened.
    void StartKit(bool pages = false) {
        const std::string kit = R"({"objects": [{"name": "Kit", "components": [
            {"type": "AdManager"}, {"type": "AdController"},
            {"type": "CallbacksController"}, {"type": "KeepAcrossScenes"}]})" +
                                std::string(pages ? R"(, {"prefab": "KitPages"})" : "") + "]}";
        ASSERT_EQ(h->LoadScene(kit, "KitFirst"), "");
        ASSERT_NE(AdManager::instance.get(), nullptr);
        AdManager::instance->IsMenuLoaded = true;
        h->Step();
    }
    void Open(const std::string& scene, int level, int car = 1) {
        h->prefs().SetInt(PrefKeys::SelectedLevel, level);
        h->prefs().SetInt(PrefKeys::SelectedCar, car);
        ASSERT_EQ(h->LoadSceneByName(scene), "");
        ASSERT_NE(lm(), nullptr);
        ASSERT_EQ(lm()->levelNumber(), level);
    }
    // Through the instruction panel (and the boarding) into play, the bus in hand.
    void IntoPlay() {
        ASSERT_TRUE(WaitFor(GS::Instruction));
        ASSERT_TRUE(Press("HUD/InstructionPage/Close"));
        ASSERT_TRUE(WaitFor(GS::GamePlay));
        ASSERT_TRUE(h->StepUntil([&] { return vehicle()->canControl(); }, 10.0f));
    }
    bool WaitFor(GS s, float maxSeconds = 5.0f) {
        return h->StepUntil([&] { return StaticVAriables::mGameState == s; }, maxSeconds);
    }
    ::testing::AssertionResult Press(const std::string& path) {
        return test::Press(h->world(), path);
    }
    bool Shown(const std::string& path) {
        GameObject* go = h->Get(path);
        return go && go->activeInHierarchy();
    }
    void Back() {
        Input::system()->KeyDown(KeyCode::Escape);
        h->Step();
        Input::system()->KeyUp(KeyCode::Escape);
        h->Step();
    }

    LevelManagerScript* lm() const { return LevelManagerScript::Instance.get(); }
    GameObject* bus() const { return lm() ? lm()->_goPlayerCar.get() : nullptr; }
    VehicleController* vehicle() const { return bus()->GetComponent<VehicleController>(); }
    float Clock() const { return LevelManagerScript::GamePlayTimer; }

    std::unique_ptr<Harness> h;
};

// ---- the instruction panel reopened ----

struct PanelCase {
    const char* scene;
    int level;
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.scene << " level " << c.level; }

class ReopenedPanel : public GameLevel, public ::testing::WithParamInterface<PanelCase> {};

// Its "Close" sends the step-in message again, which finds the children long aboard; the
// bus must still come back with play, on boarding levels and the others alike.
TEST_P(ReopenedPanel, ClosingItHandsTheBusBackWithPlay) {
    Open(GetParam().scene, GetParam().level);
    IntoPlay();
    h->StepSeconds(1.0f);
    ASSERT_TRUE(Press("HUD/HUDbuttons/Instruction"));
    ASSERT_TRUE(WaitFor(GS::Instruction));
    EXPECT_FALSE(vehicle()->canControl());
    const float clock = Clock();
    h->StepSeconds(2.0f);
    EXPECT_EQ(Clock(), clock) << "the clock runs under the panel";
    ASSERT_TRUE(Press("HUD/InstructionPage/Close"));
    ASSERT_TRUE(WaitFor(GS::GamePlay));
    EXPECT_TRUE(h->StepUntil([&] { return vehicle()->canControl(); }, 1.0f))
        << "the bus stays undrivable while the clock runs";
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ReopenedPanel,
    ::testing::Values(PanelCase{"City1", 1}, PanelCase{"City1", 2}, PanelCase{"Village1", 19},
                      PanelCase{"Village1", 20}, PanelCase{"City1", 21}),
    [](const auto& p) { return std::string(p.param.scene) + "_" + std::to_string(p.param.level); });

// ---- a second chance on the follow levels ----

struct FollowCase {
    const char* scene;
    int level;
};

void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.scene << " level " << c.level; }

class FollowLevel : public GameLevel, public ::testing::WithParamInterface<FollowCase> {
  protected:
    AI_Followrscript* gauge() const { return bus()->GetComponent<AI_Followrscript>(); }
    // Where the needle points: 0 in the middle, -1 and 1 at the ends.
    float Reading() const {
        const AI_Followrscript* g = gauge();
        return g->mfTotalDIstance / g->mfmydistace - 1.0f;
    }
};

// The player falls behind (the brake held) until the gauge offers extra time, and
// watches the video: the car is close ahead again, the offer does not come straight
// back, and the level can still be won.
TEST_P(FollowLevel, AWatchedVideoGivesAFairSecondChance) {
    const FollowCase& c = GetParam();
    StartKit();
    Open(c.scene, c.level);
    ASSERT_EQ(StaticVAriables::mLevelstate, eLEVEL_TYPE::Tailing);
    Autopilot& driver = h->world().system<Autopilot>();
    driver.setTakeExtraTime(true);
    IntoPlay();
    auto* triggers = bus()->GetComponent<GAmeplayScript>();
    ASSERT_TRUE(h->StepUntil([&] { return triggers->mbStart; }, 60.0f)) << "never off the line";
    h->StepSeconds(8.0f);
    ASSERT_FALSE(Shown("HUD/AddLifePopup")) << "the autopilot keeps its distance";

    DriverInput brake;
    brake.brake = 1.0f;
    DriverInputHub& hub = h->world().system<DriverInputHub>();
    ASSERT_TRUE(h->StepUntil(
        [&] {
            hub.Set("test", brake);
            return Shown("HUD/AddLifePopup");
        },
        30.0f));
    hub.Release("test");
    ASSERT_TRUE(h->StepUntil([&] { return driver.extraTimeTaken() == 1; }, 5.0f));
    ASSERT_TRUE(h->StepUntil(
        [&] { return !Shown("HUD/AddLifePopup") && Time::timeScale() == 1.0f; }, 10.0f))
        << "the video never paid";
    EXPECT_EQ(StaticVAriables::mGameState, GS::GamePlay);
    EXPECT_LT(std::fabs(Reading()), 0.5f) << "the car is " << gauge()->mfTotalDIstance
                                          << " m away, the ideal " << gauge()->mfmydistace << " m";
    EXPECT_FALSE(h->StepUntil([&] { return Shown("HUD/AddLifePopup"); }, 10.0f))
        << "the offer came straight back";
    EXPECT_TRUE(WaitFor(GS::LevelComplete, 300.0f)) << "the level cannot be won after it";
    EXPECT_EQ(driver.extraTimeTaken(), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryFollowLevel, FollowLevel,
                         ::testing::Values(FollowCase{"City1", 8}, FollowCase{"City1", 13},
                                           FollowCase{"Village1", 18}, FollowCase{"Village1", 22}),
                         [](const auto& p) {
                             return std::string(p.param.scene) + "_" +
                                    std::to_string(p.param.level);
                         });

// ---- a drop area before any pick-up ----

TEST_F(GameLevel, WaitingInADropAreaWithNoChildAboardLeavesTheClockRunning) {
    Open("City1", 17);
    IntoPlay();
    GameObject* drop = h->Get("Levels/Level17/Drop1/DropArea");
    ASSERT_NE(drop, nullptr);
    PlaceAt(bus(), drop->transform()->position() - Vector3(0.0f, 1.0f, 0.0f),
            drop->transform()->rotation());
    h->StepSeconds(4.0f);
    ASSERT_TRUE(h->Logged("You should pickup passenger"));
    const float clock = Clock();
    h->StepSeconds(10.0f);
    EXPECT_NEAR(Clock(), clock - 10.0f, 0.1f) << "the clock stopped";
    EXPECT_EQ(StaticVAriables::mGameState, GS::GamePlay);
    int told = 0;
    for (const LogLine& l : Log::Captured()) told += l.text == "You should pickup passenger";
    EXPECT_EQ(told, 1);
}

// ---- retry ----

struct RetryCase {
    const char* scene;
    const char* page;  // under HUD
};

void PrintTo(const RetryCase& c, std::ostream* os) { *os << c.scene << " " << c.page; }

class RetryOpened : public GameLevel, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(RetryOpened, ReplaysTheSceneItWasPressedIn) {
    const RetryCase& c = GetParam();
    Open(c.scene, 1);
    IntoPlay();
    if (std::string(c.page) == "PausePage") {
        ASSERT_TRUE(Press("HUD/HUDbuttons/Pause"));
        ASSERT_TRUE(WaitFor(GS::Pause));
    } else {
        lm()->PlayerhitAiFunction();  // what a touch of a traffic car does
        ASSERT_TRUE(WaitFor(GS::LevelFailed));
    }
    ASSERT_TRUE(Press(std::string("HUD/") + c.page + "/Retry"));
    ASSERT_TRUE(
        h->StepUntil([&] { return h->world().activeScene().name() == "LoadingScene"; }, 2.0f));
    ASSERT_TRUE(
        h->StepUntil([&] { return h->world().activeScene().name() != "LoadingScene"; }, 10.0f));
    EXPECT_EQ(h->world().activeScene().name(), c.scene);
    ASSERT_NE(lm(), nullptr);
    EXPECT_EQ(lm()->levelNumber(), 1);
    EXPECT_TRUE(WaitFor(GS::Instruction)) << "the level starts again";
}

INSTANTIATE_TEST_SUITE_P(Pages, RetryOpened,
                         ::testing::Values(RetryCase{"Village1", "PausePage"},
                                           RetryCase{"Village1", "LevelFailedPage"},
                                           RetryCase{"City1", "PausePage"}),
                         [](const auto& p) { return std::string(p.param.scene) + p.param.page; });

// ---- the exit prompt over a level ----

class ExitPromptInLevel : public GameLevel, public ::testing::WithParamInterface<bool> {};

// Offline the back key opens the native prompt; the level stands under it, and "No" (or
// the back key again) plays on.
TEST_P(ExitPromptInLevel, HoldsTheLevelUntilThePlayerStays) {
    const bool byNo = GetParam();
    StartKit(/*pages=*/true);
    Open("Village1", 21);
    IntoPlay();
    h->StepSeconds(1.0f);
    Back();
    ASSERT_TRUE(Shown("KitPages/ExitPopUp/ExitInNoNet"));
    const float clock = Clock();
    DriverInput gas;
    gas.throttle = 1.0f;
    h->world().system<DriverInputHub>().Set("test", gas);
    const Vector3 at = bus()->transform()->position();
    h->StepSeconds(3.0f);
    EXPECT_EQ(Clock(), clock) << "the clock runs under the prompt";
    EXPECT_NE(StaticVAriables::mGameState, GS::GamePlay);
    EXPECT_FALSE(vehicle()->canControl());
    EXPECT_LT(V3::Distance(bus()->transform()->position(), at), 0.5f) << "the bus drove";

    h->StepSeconds(0.5f);  // the prompt's buttons have grown in
    if (byNo)
        ASSERT_TRUE(Press("KitPages/ExitPopUp/ExitInNoNet/PopUp/NoBtn"));
    else
        Back();
    EXPECT_FALSE(Shown("KitPages/ExitPopUp/ExitInNoNet"));
    ASSERT_TRUE(WaitFor(GS::GamePlay, 0.5f));
    EXPECT_TRUE(vehicle()->canControl());
    h->StepSeconds(2.0f);
    EXPECT_LT(Clock(), clock - 1.5f) << "the clock stands after the prompt";
    EXPECT_GT(V3::Distance(bus()->transform()->position(), at), 1.0f) << "the bus stands";
}

INSTANTIATE_TEST_SUITE_P(Answers, ExitPromptInLevel, ::testing::Values(true, false),
                         [](const auto& p) { return p.param ? "No" : "BackAgain"; });

}  // namespace
}  // namespace sr::test
