// A page closed and opened again before its exit animation has run its course: the
// player presses the button that opens it as soon as that button is back on screen.
// The page must stay up, the game state must be the page's, and its own button must
// lead back to play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudTestSupport.h"
#include "gameplay/StaticVAriables.h"

namespace sr::test {
namespace {

using GS = eGAME_STATE;

struct Step {
    const char* press = nullptr;  // a button to press, or
    GS waitFor = GS::None;        // a state to wait for (when `press` is null and seconds 0)
    float seconds = 0.0f;         // game time to play on
};

struct ReopenCase {
    const char* name;
    std::vector<Step> steps;
    GS endState;          // the state the last press leads to
    const char* page;     // the page that state belongs to
    const char* wayBack;  // the page's button back to play
};

void PrintTo(const ReopenCase& c, std::ostream* os) { *os << c.name; }

Step Press(const char* path) { return {.press = path}; }
Step WaitFor(GS s) { return {.waitFor = s}; }
Step Play(float seconds) { return {.seconds = seconds}; }

class PageReopen : public HudTest, public ::testing::WithParamInterface<ReopenCase> {};

TEST_P(PageReopen, ThePageStaysUpAndLeadsBackToPlay) {
    const ReopenCase& c = GetParam();
    BootIntoPlay({.level = 21});
    for (const Step& s : c.steps) {
        if (s.press)
            ASSERT_TRUE(HudTest::Press(s.press));
        else if (s.seconds > 0.0f)
            h->StepSeconds(s.seconds);
        else
            ASSERT_TRUE(WaitForState(s.waitFor)) << EnumName(s.waitFor);
    }
    ASSERT_TRUE(WaitForState(c.endState)) << EnumName(c.endState);
    h->StepSeconds(1.0f);  // longer than any page animation still under way
    EXPECT_EQ(StaticVAriables::mGameState, c.endState);
    EXPECT_TRUE(Active(c.page)) << "the state's page is gone";
    for (const char* other : {"HUD/InstructionPage", "HUD/PausePage"}) {
        if (std::string(other) != c.page) {
            EXPECT_FALSE(Active(other)) << other;
        }
    }
    EXPECT_FALSE(Active("HUD/HUDbuttons"));

    ASSERT_TRUE(HudTest::Press(c.wayBack));
    ASSERT_TRUE(WaitForState(GS::GamePlay));
    h->StepSeconds(0.5f);
    EXPECT_FALSE(Active(c.page));
    EXPECT_TRUE(Active("HUD/HUDbuttons"));
    EXPECT_EQ(StaticVAriables::mGameState, GS::GamePlay);
}

// The HUD buttons come back 0.2 s after the instruction panel is closed and at once
// after a resume; the panel shrinks away in 0.3 s.
INSTANTIATE_TEST_SUITE_P(
    Orders, PageReopen,
    ::testing::Values(ReopenCase{"InstructionWhileThePanelShrinks",
                                 {Press("HUD/HUDbuttons/Instruction"), WaitFor(GS::Instruction),
                                  Press("HUD/InstructionPage/Close"), Play(0.25f),
                                  Press("HUD/HUDbuttons/Instruction")},
                                 GS::Instruction,
                                 "HUD/InstructionPage",
                                 "HUD/InstructionPage/Close"},
                      ReopenCase{"PauseWhileThePausePageShrinks",
                                 {Press("HUD/HUDbuttons/Pause"), WaitFor(GS::Pause),
                                  Press("HUD/PausePage/Resume"), WaitFor(GS::GamePlay),
                                  Press("HUD/HUDbuttons/Pause")},
                                 GS::Pause,
                                 "HUD/PausePage",
                                 "HUD/PausePage/Resume"},
                      ReopenCase{"InstructionWhileThePausePageShrinks",
                                 {Press("HUD/HUDbuttons/Pause"), WaitFor(GS::Pause),
                                  Press("HUD/PausePage/Resume"), WaitFor(GS::GamePlay),
                                  Press("HUD/HUDbuttons/Instruction")},
                                 GS::Instruction,
                                 "HUD/InstructionPage",
                                 "HUD/InstructionPage/Close"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace sr::test
