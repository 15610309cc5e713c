// The failed page says what ended the level, and a level whose time ran out shows its
// clock at 00:00, in the real level scenes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gameplay/GameEnums.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/LevelObjects.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "ingame/UI_handlerScript.h"
#include "support/Harness.h"
#include "support/UiHarness.h"

namespace sr {
namespace {

struct FailCase {
    const char* name;
    const char* scene;
    int level;  // 3 has no respawn point; 22 follows a car and has one
    std::function<void(test::Harness&)> fail;
    const char* reason;  // a piece of the failed page's words
    const char* clock;   // what the clock shows then ("" = not checked)
};
void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }

class FailedPage : public ::testing::TestWithParam<FailCase> {};

TEST_P(FailedPage, SaysWhatWentWrong) {
    const FailCase& c = GetParam();
    test::Harness h;
    h.prefs().SetInt(PrefKeys::SelectedLevel, c.level);
    h.prefs().SetInt(PrefKeys::SelectedCar, 1);
    h.prefs().SetInt(PrefKeys::Tutorial, 1);
    ASSERT_EQ(h.LoadSceneByName(c.scene), "");
    h.StepSeconds(1.0f);
    ASSERT_TRUE(test::Press(h.world(), "HUD/InstructionPage/Close"));
    ASSERT_TRUE(
        h.StepUntil([] { return StaticVAriables::mGameState == eGAME_STATE::GamePlay; }, 20.0f));
    c.fail(h);
    // With a respawn point the player is offered more time first; they decline.
    if (test::IsActive(h.world(), "HUD/AddLifePopup")) {
        if (*c.clock) {
            EXPECT_EQ(test::TextOf(h.world(), "HUD/GameplayTimer"), c.clock);
        }
        ASSERT_TRUE(test::Press(h.world(), "HUD/AddLifePopup/Close"));
    }
    ASSERT_TRUE(
        h.StepUntil([] { return StaticVAriables::mGameState == eGAME_STATE::LevelFailed; }, 5.0f));
    EXPECT_NE(test::TextOf(h.world(), "HUD/LevelFailedPage/Reason").find(c.reason),
              std::string::npos)
        << test::TextOf(h.world(), "HUD/LevelFailedPage/Reason");
    if (*c.clock) {
        EXPECT_EQ(test::TextOf(h.world(), "HUD/GameplayTimer"), c.clock);
    }
}

void RunOutOfTime(test::Harness& h) {
    for (LevelObjects* o : LevelManagerScript::Instance->_LevelTargetsobjects)
        o->_iTimeforLevel = 2.5f;
    h.StepSeconds(3.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, FailedPage,
    ::testing::Values(FailCase{"TimeOut", "City1", 3, RunOutOfTime, "Time ran out", "00:00"},
                      FailCase{"TimeOutWithARespawnPoint", "Village1", 22, RunOutOfTime,
                               "Time ran out", "00:00"},
                      FailCase{"Crash", "City1", 3,
                               [](test::Harness& h) {
                                   LevelManagerScript::Instance->PlayerhitAiFunction();
                                   h.Step();
                               },
                               "another car", ""},
                      FailCase{"LostTheCar", "Village1", 22,
                               [](test::Harness& h) {
                                   UI_handlerScript::Instance->Call_AddLife();
                                   h.StepSeconds(1.0f);
                               },
                               "got away", ""}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace sr
