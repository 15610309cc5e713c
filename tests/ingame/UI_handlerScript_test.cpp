// The level's HUD and flow: the instruction panel, handing the bus over, pause, the
// clock, failing and completing a level and leaving it.
#include "ingame/UI_handlerScript.h"

#include <gtest/gtest.h>

#include "HudTestSupport.h"
#include "gameplay/FixtureScenes.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/DriverInputHub.h"
#include "platform/vehicle/VehicleController.h"

namespace sr::test {
namespace {

using GS = eGAME_STATE;

// Shorthand for the shared static state. It is read afresh at each call, since a press or a step
// may change it.
GS State() { return StaticVAriables::mGameState; }

// ---- the instruction panel and handing over ----

TEST_F(HudTest, InstructionPanelOpensAFifthOfASecondAfterStartAndTakesTheBusAway) {
    Boot();
    EXPECT_EQ(Active("HUD/Gametask"), true);
    // The two waits bracket the 0.2 s delay: nothing at 0.15 s, the page at 0.25 s.
    h->StepSeconds(0.15f);
    EXPECT_FALSE(Active("HUD/InstructionPage"));
    EXPECT_TRUE(bus()->canControl());
    h->StepSeconds(0.1f);
    EXPECT_TRUE(Active("HUD/InstructionPage"));
    EXPECT_EQ(State(), GS::None) << "the state waits for the page to be up";
    EXPECT_FALSE(bus()->canControl());
    EXPECT_FALSE(Active("HUD/HUDbuttons"));
    EXPECT_FALSE(Active("HUD/CarControls"));
    EXPECT_FALSE(Active("HUD/AIfollowBar"));
    ASSERT_TRUE(WaitForState(GS::Instruction, 1.0f));
    // The drive button starts lit, the reverse one dark.
    EXPECT_EQ(SpriteAt("HUD/HUDbuttons/Drive"), "hud/drive_on");
    EXPECT_EQ(SpriteAt("HUD/HUDbuttons/Reverse"), "hud/reverse_off");
}

struct HandOverCase {
    int level;
    const char* message;  // "" for none
};

// GoogleTest finds this overload by argument-dependent lookup and prints the level in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const HandOverCase& c, std::ostream* os) { *os << "level " << c.level; }

class HandOver : public HudTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(HandOver, ClosingThePanelSendsTheStepInMessageByLevelParity) {
    const auto& c = GetParam();
    Boot({.level = c.level});
    ASSERT_TRUE(WaitForState(GS::Instruction));
    ASSERT_TRUE(Press("HUD/InstructionPage/Close"));
    EXPECT_EQ(State(), GS::None);
    std::vector<std::string> expected;
    if (*c.message) expected.push_back(c.message);
    EXPECT_EQ(probe()->heard, expected);
    ASSERT_TRUE(WaitForState(GS::GamePlay, 0.2f));
    h->StepSeconds(0.35f);
    EXPECT_TRUE(Active("HUD/HUDbuttons"));
    EXPECT_TRUE(Active("HUD/CarControls"));
    EXPECT_FALSE(Active("HUD/InstructionPage")) << "the panel's exit animation hides it";
    // This bus only hears the message and has no children to board: nothing holds it,
    // so play hands it over at once (the boarding itself is played in LevelFlow).
    EXPECT_TRUE(bus()->canControl());
}

INSTANTIATE_TEST_SUITE_P(Levels, HandOver,
                         ::testing::Values(HandOverCase{1, "StepInAnim"},
                                           HandOverCase{2, "StepInAnim1"},
                                           HandOverCase{19, "StepInAnim"},
                                           HandOverCase{20, "StepInAnim1"}, HandOverCase{21, ""},
                                           HandOverCase{25, ""}),
                         [](const auto& p) { return "Level" + std::to_string(p.param.level); });

TEST_F(HudTest, TheInstructionButtonReopensThePanelAndClosingItSendsTheMessageAgain) {
    BootIntoPlay({.level = 3});
    ASSERT_TRUE(Press("HUD/HUDbuttons/Instruction"));
    EXPECT_EQ(State(), GS::None);
    ASSERT_TRUE(WaitForState(GS::Instruction));
    EXPECT_FALSE(Active("HUD/HUDbuttons"));
    ASSERT_TRUE(Press("HUD/InstructionPage/Close"));
    // The probe keeps everything it has heard: the first entry comes from the closing inside
    // BootIntoPlay, the second from the closing just above.
    EXPECT_EQ(probe()->heard, (std::vector<std::string>{"StepInAnim", "StepInAnim"}));
    EXPECT_TRUE(WaitForState(GS::GamePlay));
}

TEST_F(HudTest, TheTutorialRunsBetweenPanelAndPlayOnAFirstRunOnly) {
    Boot({.level = 1, .tutorialSeen = false});
    ASSERT_TRUE(WaitForState(GS::Instruction));
    ASSERT_TRUE(Press("HUD/InstructionPage/Close"));
    // Brackets the opening of the tutorial: still hidden 0.35 s after "Close", up at 0.45 s. The
    // play buttons are checked at 0.7 s.
    h->StepSeconds(0.35f);
    EXPECT_FALSE(Active("HUD/TutorialPanel"));
    h->StepSeconds(0.1f);
    EXPECT_TRUE(Active("HUD/TutorialPanel"));
    EXPECT_EQ(State(), GS::None);
    EXPECT_FALSE(Active("HUD/HUDbuttons"));
    h->StepSeconds(0.25f);
    EXPECT_TRUE(Active("HUD/HUDbuttons")) << "the arrows point at a visible HUD";
    // Play buttons stay dead while the tutorial is up.
    ASSERT_TRUE(Press("HUD/HUDbuttons/Pause"));
    // Half a second passes before the check, so a pause page that opened late would be noticed
    // too.
    h->StepSeconds(0.5f);
    EXPECT_FALSE(Active("HUD/PausePage"));
    EXPECT_EQ(State(), GS::None);

    // Seven presses only walk through the steps. The key must still be absent here, or leaving
    // halfway would count as having seen the tutorial.
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(Press("HUD/TutorialPanel/OK"));
    EXPECT_FALSE(h->prefs().HasKey(PrefKeys::Tutorial));
    ASSERT_TRUE(Press("HUD/TutorialPanel/OK"));
    EXPECT_TRUE(h->prefs().HasKey(PrefKeys::Tutorial)) << "written before the panel goes";
    // No frame has run since the press, so the key is already stored while the panel is still up.
    // The panel then has 0.35 s after play starts to disappear.
    EXPECT_TRUE(Active("HUD/TutorialPanel"));
    ASSERT_TRUE(WaitForState(GS::GamePlay, 0.1f));
    h->StepSeconds(0.35f);
    EXPECT_FALSE(Active("HUD/TutorialPanel"));

    // The next level goes straight from the panel to play.
    Boot({.level = 2, .tutorialSeen = true});
    ASSERT_TRUE(WaitForState(GS::Instruction));
    ASSERT_TRUE(Press("HUD/InstructionPage/Close"));
    ASSERT_TRUE(WaitForState(GS::GamePlay, 0.1f));
    // On a first run the panel was up 0.45 s after "Close", so a full second is enough to show
    // that it does not come.
    h->StepSeconds(1.0f);
    EXPECT_FALSE(Active("HUD/TutorialPanel"));
}

TEST_F(HudTest, TheTailingGaugeBarShowsOnTailingLevelsOnly) {
    for (eLEVEL_TYPE kind : {eLEVEL_TYPE::Tailing, eLEVEL_TYPE::Parking}) {
        Boot({.level = 21});
        // Both passes boot level 21 and differ only in this value, so the bar can follow nothing
        // but the level type.
        StaticVAriables::mLevelstate = kind;
        ASSERT_TRUE(WaitForState(GS::Instruction));
        // The bar stays hidden on the instruction page for both kinds. Only the start of play may
        // show it.
        EXPECT_FALSE(Active("HUD/AIfollowBar"));
        ASSERT_TRUE(Press("HUD/InstructionPage/Close"));
        ASSERT_TRUE(WaitForState(GS::GamePlay));
        h->StepSeconds(0.3f);
        EXPECT_EQ(Active("HUD/AIfollowBar"), kind == eLEVEL_TYPE::Tailing) << EnumName(kind);
        // The camera views hide and show the driving controls alone.
        hud()->DisableControl();
        EXPECT_FALSE(Active("HUD/CarControls"));
        EXPECT_TRUE(Active("HUD/HUDbuttons"));
        hud()->Enablecontrol();
        EXPECT_TRUE(Active("HUD/CarControls"));
    }
}

// ---- pause and resume ----

TEST_F(HudTest, PauseTakesTheBusAwayAndResumeGivesItBack) {
    // Level 21 has no boarding, so the bus can be driven as soon as play starts. On a boarding
    // level the assertion below would not hold yet.
    BootIntoPlay({.level = 21});
    ASSERT_TRUE(bus()->canControl());
    const float scale = Time::timeScale();
    ASSERT_TRUE(Press("HUD/HUDbuttons/Pause"));
    EXPECT_EQ(State(), GS::None);
    ASSERT_TRUE(WaitForState(GS::Pause));
    EXPECT_TRUE(Active("HUD/PausePage"));
    EXPECT_FALSE(Active("HUD/HUDbuttons"));
    EXPECT_FALSE(bus()->canControl());
    // Pausing works through the state and the bus control. Only the add-life popup, tested further
    // down, sets the time scale to 0.
    EXPECT_EQ(Time::timeScale(), scale) << "pausing leaves the time scale alone";
    // The sound button tells the truth: sound is on, and a pause does not flip it.
    ASSERT_TRUE(StaticVAriables::sv_bsound);
    EXPECT_EQ(SpriteAt("HUD/PausePage/SoundOn"), "hud/sound_on");
    EXPECT_EQ(hud()->sound, 1);

    // Play buttons are dead on the pause page.
    ASSERT_TRUE(Press("HUD/PausePage/Resume"));
    // Resuming passes through None, as closing the instruction panel does, and reaches GamePlay
    // within 0.1 s.
    EXPECT_EQ(State(), GS::None);
    ASSERT_TRUE(WaitForState(GS::GamePlay, 0.1f));
    EXPECT_TRUE(bus()->canControl());
    h->StepSeconds(0.35f);
    EXPECT_TRUE(Active("HUD/HUDbuttons"));
    EXPECT_FALSE(Active("HUD/PausePage"));

    // A second pause catches a picture that is flipped each time the page opens: it would be right
    // once and wrong the next time.
    ASSERT_TRUE(Press("HUD/HUDbuttons/Pause"));
    ASSERT_TRUE(WaitForState(GS::Pause));
    EXPECT_EQ(SpriteAt("HUD/PausePage/SoundOn"), "hud/sound_on");
    EXPECT_EQ(State(), GS::Pause);
}

// The pause page's sound button is the sound switch: a press turns the game's sound off
// (and on again) with its picture; "More" and the next pause leave both alone.
TEST_F(HudTest, PauseSoundButtonSwitchesTheSoundAndItsPictureTellsTheTruth) {
    BootIntoPlay({.level = 21});
    ASSERT_TRUE(Press("HUD/HUDbuttons/Pause"));
    ASSERT_TRUE(WaitForState(GS::Pause));
    ASSERT_TRUE(Press("HUD/PausePage/SoundOn"));
    EXPECT_FALSE(StaticVAriables::sv_bsound);
    // The switch has to change the flag, the listener's volume and the picture together, so all
    // three are checked in both directions.
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_EQ(SpriteAt("HUD/PausePage/SoundOn"), "hud/sound_off");
    hud()->OnButtonclick("More");
    EXPECT_FALSE(StaticVAriables::sv_bsound);
    EXPECT_EQ(SpriteAt("HUD/PausePage/SoundOn"), "hud/sound_off");
    // Resuming and pausing again shows that the page is drawn from the stored flag and does not go
    // back to its starting picture.
    ASSERT_TRUE(Press("HUD/PausePage/Resume"));
    ASSERT_TRUE(WaitForState(GS::GamePlay, 0.1f));
    h->StepSeconds(0.35f);
    ASSERT_TRUE(Press("HUD/HUDbuttons/Pause"));
    ASSERT_TRUE(WaitForState(GS::Pause));
    EXPECT_EQ(SpriteAt("HUD/PausePage/SoundOn"), "hud/sound_off") << "still off";
    ASSERT_TRUE(Press("HUD/PausePage/SoundOn"));
    EXPECT_TRUE(StaticVAriables::sv_bsound);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_EQ(SpriteAt("HUD/PausePage/SoundOn"), "hud/sound_on");
}

TEST_F(HudTest, ButtonsOfAnotherStateAreIgnored) {
    Boot();
    ASSERT_TRUE(WaitForState(GS::Instruction));
    UI_handlerScript* u = hud();
    // "Close" is left out because it is the name this state does answer to. "Bogus" stands for a
    // name that no state knows.
    for (const char* name : {"Pause", "Resume", "Retry", "Home", "Next", "Drive", "Bogus"})
        u->OnButtonclick(name);
    EXPECT_EQ(State(), GS::Instruction);
    // State changes in this HUD often come a little after the press, so one second is stepped
    // before the state is checked again.
    h->StepSeconds(1.0f);
    EXPECT_EQ(State(), GS::Instruction);
    EXPECT_FALSE(Active("HUD/PausePage"));
    // "Home" and "Retry" would have started a scene change. The target and the active scene both
    // being unchanged shows that neither did.
    EXPECT_EQ(StaticVAriables::_SceneToLoad, "Menu");
    EXPECT_EQ(h->world().sceneManager().GetActiveScene()->name(), "Test");
}

// ---- clock ----

TEST_F(HudTest, ClockShowsTheTimerRoundedUpInMinutesAndSeconds) {
    Boot();
    struct Case {
        float timer;
        const char* text;
    };
    // 125.2 rounds up to 126 s, which is 2 min 6 s. 59.01 rounds up to 60 s and carries into the
    // minutes. 6000 s gives 100 minutes, so the minutes grow past two digits. The order matters:
    // the rows for 0 and -3 expect the text that the 6000 row left behind.
    const Case cases[] = {
        {125.2f, "02:06"},   {59.01f, "01:00"}, {0.5f, "00:01"},
        {6000.0f, "100:00"}, {0.0f, "100:00"},  // at 0 the clock keeps its last value
        {-3.0f, "100:00"},
    };
    for (const auto& c : cases) {
        LevelManagerScript::GamePlayTimer = c.timer;
        h->Step();
        EXPECT_EQ(TextAt("HUD/GameplayTimer"), c.text) << "timer " << c.timer;
    }
}

// ---- traffic light indicator, drive and reverse ----

TEST_F(HudTest, TrafficLightIndicatorShowsOneColourOrNone) {
    Boot();
    UI_handlerScript* u = hud();
    u->SetuiSignal(true);
    EXPECT_TRUE(Active("HUD/HUDbuttons/Greensignal"));
    EXPECT_FALSE(Active("HUD/HUDbuttons/RedSignal"));
    // Goes from green to red without clearing in between, so each call has to switch the other
    // lamp off itself.
    u->SetuiSignal(false);
    EXPECT_FALSE(Active("HUD/HUDbuttons/Greensignal"));
    EXPECT_TRUE(Active("HUD/HUDbuttons/RedSignal"));
    u->deacivateSignal();
    EXPECT_FALSE(Active("HUD/HUDbuttons/Greensignal"));
    EXPECT_FALSE(Active("HUD/HUDbuttons/RedSignal"));
}

TEST_F(HudTest, DriveAndReverseSetTheGearAndLightTheirButton) {
    BootIntoPlay({.level = 21});
    auto& hub = h->world().system<DriverInputHub>();
    // Reverse comes first because the drive button starts lit. This way each of the two presses
    // has to change both pictures.
    ASSERT_TRUE(Press("HUD/HUDbuttons/Reverse"));
    EXPECT_EQ(hub.gear(), DriveGear::Reverse);
    EXPECT_EQ(SpriteAt("HUD/HUDbuttons/Drive"), "hud/drive_off");
    EXPECT_EQ(SpriteAt("HUD/HUDbuttons/Reverse"), "hud/reverse_on");
    ASSERT_TRUE(Press("HUD/HUDbuttons/Drive"));
    EXPECT_EQ(hub.gear(), DriveGear::Drive);
    EXPECT_EQ(SpriteAt("HUD/HUDbuttons/Drive"), "hud/drive_on");
    EXPECT_EQ(SpriteAt("HUD/HUDbuttons/Reverse"), "hud/reverse_off");
}

// ---- failing ----

TEST_F(HudTest, TimeOutWithoutARespawnPointOpensTheLevelFailedPageOnce) {
    // This boot has no respawn point, so there is nothing to offer: the failure goes straight to
    // the page, is counted at once and leaves time running.
    BootIntoPlay({.level = 21});
    hud()->ShowLevelFailed();
    EXPECT_EQ(State(), GS::None);
    EXPECT_FALSE(bus()->canControl());
    EXPECT_TRUE(Active("HUD/LevelFailedPage"));
    EXPECT_FALSE(Active("HUD/AddLifePopup"));
    EXPECT_FALSE(Active("HUD/HUDbuttons"));
    EXPECT_TRUE(h->Logged("Level failed"));
    EXPECT_EQ(StaticVAriables::LevelfailedCount, 1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The page and the counter change during the call, while the LevelFailed state follows later,
    // as with the other pages.
    ASSERT_TRUE(WaitForState(GS::LevelFailed));
    // A second report only hides the popup: no second count.
    hud()->ShowLevelFailed();
    EXPECT_EQ(StaticVAriables::LevelfailedCount, 1);
    EXPECT_EQ(State(), GS::LevelFailed);
    // The same for "Close" on a popup that the tailing gauge opened meanwhile.
    hud()->Call_AddLife();
    ASSERT_TRUE(Press("HUD/AddLifePopup/Close"));
    EXPECT_FALSE(Active("HUD/AddLifePopup"));
    EXPECT_EQ(StaticVAriables::LevelfailedCount, 1);
    // Call_AddLife stops time half a second after it is called. Stepping a full second shows that
    // "Close" also cancelled that pending stop.
    h->StepSeconds(1.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(State(), GS::LevelFailed);
}

TEST_F(HudTest, TimeOutWithARespawnPointStopsTimeUnderTheAddLifePopup) {
    // The respawn point is the only difference from the test above, and it alone turns a failure
    // into the add-life offer.
    BootIntoPlay({.level = 21, .respawnPoint = true});
    hud()->ShowLevelFailed();
    EXPECT_TRUE(Active("HUD/AddLifePopup"));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(Active("HUD/LevelFailedPage"));
    // The failure is not counted while the offer is open. The counter moves when the player turns
    // it down with "Close".
    EXPECT_EQ(StaticVAriables::LevelfailedCount, 0);
    // Time must stay stopped over many frames and not only in the one that opened the popup.
    h->StepSeconds(1.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);

    // "Continue" without a video to show leaves the popup up and time stopped.
    ASSERT_TRUE(Press("HUD/AddLifePopup/Continue"));
    h->StepSeconds(0.5f);
    EXPECT_TRUE(Active("HUD/AddLifePopup"));
    EXPECT_EQ(Time::timeScale(), 0.0f);

    // "Close": time runs again, then the level-failed page.
    ASSERT_TRUE(Press("HUD/AddLifePopup/Close"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(Active("HUD/AddLifePopup"));
    EXPECT_TRUE(Active("HUD/LevelFailedPage"));
    EXPECT_EQ(StaticVAriables::LevelfailedCount, 1);
    ASSERT_TRUE(WaitForState(GS::LevelFailed));
}

TEST_F(HudTest, AWatchedVideoRespawnsTheBusAtTheRespawnPointAtRest) {
    BootIntoPlay({.level = 21, .respawnPoint = true});
    auto* body = h->Get<Rigidbody>("Bus");
    // The bus is set moving, so the zero velocity checked after the respawn cannot simply be the
    // value it started with.
    body->setVelocity(Vector3(3.0f, 0.0f, 5.0f));
    hud()->ShowLevelFailed();
    ASSERT_EQ(Time::timeScale(), 0.0f);
    // What the rewarded video's success runs.
    hud()->Respawn();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(Active("HUD/AddLifePopup"));
    EXPECT_EQ(body->velocity(), Vector3(0.0f));
    h->Step();
    Vector3 p = h->Get("Bus")->transform()->position();
    // x 40 and z 12 are the position of the respawn point in this setup. Height is left out of the
    // check.
    EXPECT_NEAR(p.x, 40.0f, 0.01f);
    EXPECT_NEAR(p.z, 12.0f, 0.01f);
    Vector3 f = h->Get("Bus")->transform()->forward();
    // The forward vector has length 1, so an x close to 1 means the bus faces along the positive x
    // axis.
    EXPECT_NEAR(f.x, 1.0f, 0.01f) << "facing the way the respawn point faces";
    EXPECT_FALSE(Active("HUD/LevelFailedPage"));
}

TEST_F(HudTest, FailureCounterRunsOneToFourThenBackToZero) {
    BootIntoPlay({.level = 21});
    // The counter goes up by one and the fifth failure turns it back to 0, so a sixth gives 1
    // again.
    const int expected[] = {1, 2, 3, 4, 0, 1};
    for (int want : expected) {
        // A report in any later state counts nothing, as the test of the level-failed page shows.
        // The state is therefore put back by hand before each failure.
        StaticVAriables::mGameState = GS::GamePlay;
        hud()->ShowLevelFailed();
        EXPECT_EQ(StaticVAriables::LevelfailedCount, want);
    }
}

TEST_F(HudTest, TheTailingGaugeStopsTimeHalfASecondAfterItsCallAndOnlyOnce) {
    BootIntoPlay({.level = 21});
    hud()->Call_AddLife();
    EXPECT_TRUE(Active("HUD/AddLifePopup"));
    // The first call is now 0.4 s old. After the 0.15 s below it is 0.55 s old and the second call
    // only 0.15 s, so a stop at that moment proves that the second call did not restart the wait.
    h->StepSeconds(0.4f);
    hud()->Call_AddLife();  // the needle still sits at the end
    EXPECT_EQ(Time::timeScale(), 1.0f);
    h->StepSeconds(0.15f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    hud()->Call_AddLife();
    hud()->Respawn();
    ASSERT_EQ(Time::timeScale(), 1.0f);
    // Time is running again and the third call was made while it stood still. A second is stepped
    // because a stop queued by that call would take effect half a second in.
    h->StepSeconds(1.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f) << "no stop left over from the calls while it was up";
    // A video watched before the stop fell due takes the stop with it.
    hud()->Call_AddLife();
    // At 0.2 s the stop is still pending, with 0.3 s to go. Respawn has to cancel it, or time
    // would freeze after the bus is back.
    h->StepSeconds(0.2f);
    hud()->Respawn();
    h->StepSeconds(1.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

// ---- completing ----

TEST_F(HudTest, LevelCompletePageShowsScoreAndCoinsAfterSixTenthsOfASecond) {
    BootIntoPlay({.level = 21});
    hud()->EnanbleLEvelCompleted();
    EXPECT_EQ(State(), GS::None);
    EXPECT_FALSE(bus()->canControl());
    // The level manager books the rewards right after the call.
    StaticVAriables::_iScore = 350;
    // Score and money change after the completion call, so the page must read them when it opens.
    // Values taken during the call would be out of date.
    h->prefs().SetInt(PrefKeys::TotalMoney, 1350);
    // Brackets the 0.6 s delay: the page is still hidden at 0.55 s and up at 0.65 s.
    h->StepSeconds(0.55f);
    EXPECT_FALSE(Active("HUD/LevelCompletePage"));
    h->StepSeconds(0.1f);
    EXPECT_TRUE(Active("HUD/LevelCompletePage"));
    EXPECT_FALSE(Active("HUD/HUDbuttons"));
    EXPECT_EQ(TextAt("HUD/LevelCompletePage/Score"), "350");
    EXPECT_EQ(TextAt("HUD/LevelCompletePage/Coins"), "1350");
    for (const char* star : {"Star1", "Star2", "Star3"})
        EXPECT_TRUE(Active(std::string("HUD/LevelCompletePage/") + star));
    EXPECT_TRUE(WaitForState(GS::LevelComplete));
}

// ---- leaving ----

struct LeaveCase {
    const char* name;
    GS from;
    const char* button;  // a path under HUD
    int levelBefore;
    const char* sceneToLoad;  // null: the scene the button was pressed in
    int levelAfter;
    // Expected directly after the press, before any frame runs.
    GS stateAfter;
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

// Its own class lets these tests take LeaveCase parameters, while HudTest still provides the
// booted level.
class Leave : public HudTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(Leave, PageButtonsGoThroughTheLoadingScene) {
    const auto& c = GetParam();
    BootIntoPlay({.level = 21});
    StaticVAriables::_iCurrentLevel = c.levelBefore;
    // What the menus stored last; a retry replays the scene on show whatever it says.
    StaticVAriables::_SceneToLoad = "City1";
    const std::string pressedIn = h->world().activeScene().name();
    ASSERT_NE(pressedIn, "City1");
    if (c.from == GS::Pause) {
        ASSERT_TRUE(Press("HUD/HUDbuttons/Pause"));
    } else if (c.from == GS::LevelFailed) {
        hud()->ShowLevelFailed();
    } else {
        hud()->EnanbleLEvelCompleted();
    }
    ASSERT_TRUE(WaitForState(c.from));
    ASSERT_TRUE(Press(std::string("HUD/") + c.button));
    EXPECT_EQ(State(), c.stateAfter);
    h->Step(2);
    EXPECT_EQ(StaticVAriables::_SceneToLoad, c.sceneToLoad ? c.sceneToLoad : pressedIn);
    EXPECT_EQ(StaticVAriables::_iCurrentLevel, c.levelAfter);
    Scene* scene = h->world().sceneManager().GetActiveScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->name(), "LoadingScene");
    EXPECT_EQ(h->Get("HUD"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, Leave,
    ::testing::Values(
        LeaveCase{"RetryAfterFailing", GS::LevelFailed, "LevelFailedPage/Retry", 4, nullptr, 4,
                  GS::None},
        LeaveCase{"HomeAfterFailing", GS::LevelFailed, "LevelFailedPage/Home", 4, "Menu", 4,
                  GS::None},
        LeaveCase{"RetryFromPause", GS::Pause, "PausePage/Retry", 4, nullptr, 4, GS::None},
        LeaveCase{"HomeFromPause", GS::Pause, "PausePage/Home", 4, "Menu", 4, GS::None},
        LeaveCase{"RetryAfterCompleting", GS::LevelComplete, "LevelCompletePage/Retry", 4, nullptr,
                  4, GS::None},
        LeaveCase{"HomeAfterCompleting", GS::LevelComplete, "LevelCompletePage/Home", 4, "Menu", 4,
                  GS::None},
        LeaveCase{"NextAfterCompleting", GS::LevelComplete, "LevelCompletePage/Next", 4, "Menu", 5,
                  GS::LevelComplete},
        LeaveCase{"NextOnTheLastLevel", GS::LevelComplete, "LevelCompletePage/Next", 25, "Menu", 25,
                  GS::LevelComplete}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- missing pieces ----

TEST(HudAlone, RunsWithoutLevelManagerOrBus) {
    HarnessOptions o;
    o.dataDir = GameplayFixtureDir();
    Harness h(o);
    // With the tutorial marked as seen, "Close" leads straight to play. Otherwise the tutorial
    // would stand between the panel and GamePlay.
    h.prefs().SetInt(PrefKeys::Tutorial, 1);
    ASSERT_EQ(h.LoadSceneByName("Hud"), "");
    h.StepSeconds(1.0f);
    EXPECT_EQ(StaticVAriables::mGameState, GS::Instruction);
    auto* u = h.Get<UI_handlerScript>("HUD");
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(UI_handlerScript::Instance.get(), u);
    u->OnButtonclick("Close");
    h.StepSeconds(1.0f);
    EXPECT_EQ(StaticVAriables::mGameState, GS::GamePlay);
    // These calls run back to back with no frame between them, and each has to cope without a bus
    // or a level manager. Failing and completing both set their state later, and the completed one
    // must be what remains.
    u->ShowLevelFailed();
    u->Respawn();
    u->EnanbleLEvelCompleted();
    u->OnBtn_Click("Continue");
    h.StepSeconds(2.0f);
    EXPECT_EQ(StaticVAriables::mGameState, GS::LevelComplete);
}

TEST(HudAlone, AHudWithoutPagesStillMovesTheLevelOn) {
    Harness h;
    h.prefs().SetInt(PrefKeys::Tutorial, 1);
    ASSERT_EQ(h.LoadScene(R"({"objects": [{"name": "HUD", "components": [
        {"type": "UI_handlerScript"}]}]})"),
              "");
    h.StepSeconds(0.3f);
    EXPECT_EQ(StaticVAriables::mGameState, GS::Instruction);
    auto* u = h.Get<UI_handlerScript>("HUD");
    u->OnButtonclick("Close");
    // With no pages there is nothing to animate, so three frames are enough for the move from
    // Instruction to GamePlay.
    h.Step(3);
    EXPECT_EQ(StaticVAriables::mGameState, GS::GamePlay);
    u->OnButtonclick("Pause");
    h.Step(2);
    EXPECT_EQ(StaticVAriables::mGameState, GS::Pause);
    // This is close to the largest float and far above the range of a 32-bit int, where converting
    // without a limit has no defined result in C++.
    LevelManagerScript::GamePlayTimer = 3e38f;
    h.Step();
    // The cap is 1000000000 s, and its remainder by 60 is 40, so the seconds field must read 40.
    EXPECT_EQ(u->sec, 1000000000 % 60) << "a runaway timer is capped";
}

}  // namespace
}  // namespace sr::test
