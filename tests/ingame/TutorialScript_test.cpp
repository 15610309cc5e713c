// The tutorial panel: eight steps advanced by "OK", the ninth press closes it.
#include "ingame/TutorialScript.h"

#include <gtest/gtest.h>

#include "HudTestSupport.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "ingame/UI_handlerScript.h"
#include "platform/ui/Text.h"

namespace sr::test {
namespace {

// Expected hint text by step, indexed by the panel's count from 0 to 7. The comparison is
// character for character, so the leading, trailing and double spaces and the spelling belong to
// what is checked.
const char* const kHints[] = {
    " Steer to Move Around",    "Accelerate to Pich Up Speed", " Tap and Hold to Apply Brake ",
    "Slide to Change  Gear",    "  Tap to Change Control",     "  Tap to Change Camera View",
    "  This panel Shows Time ", "  Tap To Pause Game ",
};

class Tutorial : public HudTest {
  protected:
    // The panel as the HUD opens it on a first run.
    void Open() {
        Boot({.level = 1, .tutorialSeen = false});
        ASSERT_TRUE(WaitForState(eGAME_STATE::Instruction));
        ASSERT_TRUE(Press("HUD/InstructionPage/Close"));
        // The panel comes up some time after "Close", so the fixture steps until it is active and
        // gives up after one second.
        ASSERT_TRUE(h->StepUntil([&] { return Active("HUD/TutorialPanel"); }, 1.0f));
        panel = h->Get<TutorialScript>("HUD/TutorialPanel");
        ASSERT_NE(panel, nullptr);
    }
    // Looks at all eight arrows instead of stopping at the first lit one, so a second lit arrow is
    // reported. The result is the index of the lit arrow, or -1 when none is lit.
    int ShownArrow() {
        int shown = -1;
        for (int i = 0; i < 8; ++i) {
            if (!Active("HUD/TutorialPanel/Arrow" + std::to_string(i))) continue;
            EXPECT_EQ(shown, -1) << "one arrow at a time";
            shown = i;
        }
        return shown;
    }
    TutorialScript* panel = nullptr;
};

TEST_F(Tutorial, EachOKShowsTheNextArrowAndHintThenTheLastOneCloses) {
    Open();
    EXPECT_EQ(panel->count, 0);
    EXPECT_EQ(ShownArrow(), 0);
    EXPECT_EQ(TextAt("HUD/TutorialPanel/Hint"), kHints[0]);
    // Seven presses take count from 1 to 7. Step 0 was checked above, before any press.
    for (int step = 1; step < 8; ++step) {
        ASSERT_TRUE(Press("HUD/TutorialPanel/OK"));
        EXPECT_EQ(panel->count, step);
        EXPECT_EQ(ShownArrow(), step);
        EXPECT_EQ(TextAt("HUD/TutorialPanel/Hint"), kHints[step]) << "step " << step;
        EXPECT_EQ(StaticVAriables::mGameState, eGAME_STATE::None);
    }
    // Seven presses have reached the last step but not closed the panel, so nothing may be stored
    // yet. The eighth press below writes the key.
    EXPECT_FALSE(h->prefs().HasKey(PrefKeys::Tutorial));
    ASSERT_TRUE(Press("HUD/TutorialPanel/OK"));
    EXPECT_EQ(panel->count, 7) << "the closing press does not advance";
    EXPECT_EQ(h->prefs().GetInt(PrefKeys::Tutorial), 1);
    EXPECT_TRUE(WaitForState(eGAME_STATE::GamePlay, 0.1f));
}

TEST_F(Tutorial, OnlyOKCounts) {
    Open();
    // The names go straight to the handler because no button in the HUD sends them. "ok" and "OK "
    // show that the match is exact in case and in trailing spaces.
    for (const char* name : {"ok", "Ok", "", "Close", "OK "}) panel->Onbuttonclick(name);
    EXPECT_EQ(panel->count, 0);
    EXPECT_EQ(ShownArrow(), 0);
    EXPECT_EQ(TextAt("HUD/TutorialPanel/Hint"), kHints[0]);
}

TEST_F(Tutorial, AStepOutsideTheTableChangesNothing) {
    Open();
    // The valid steps are 0 to 7, so -1 and 8 sit just outside either end. The arrow and hint of
    // step 0 must stay as they were.
    for (int bad : {-1, 8, 100}) {
        panel->count = bad;
        panel->ChangeTutorial();
        EXPECT_EQ(ShownArrow(), 0);
        EXPECT_EQ(TextAt("HUD/TutorialPanel/Hint"), kHints[0]);
    }
}

TEST(TutorialAlone, FewerArrowsThanStepsAreSkippedWithOneWarning) {
    Harness h;
    const char* scene = R"({"objects": [
      {"name": "Panel", "components": [{"type": "TutorialScript",
        "Arrows": [{"ref": "Panel/A0"}, {"ref": "Panel/A1"}],
        "_Tutorialtext": {"ref": "Panel/Hint", "component": "Text"}}],
       "children": [{"name": "A0"}, {"name": "A1", "active": false},
                    {"name": "Hint", "components": [{"type": "Text"}]}]}]})";
    ASSERT_EQ(h.LoadScene(scene), "");
    h.Step();
    EXPECT_TRUE(h.Logged("2 arrows for 8 steps"));
    auto* t = h.Get<TutorialScript>("Panel");
    // Seven presses reach step 7 although only A0 and A1 exist, so a missing arrow must not hold
    // up the count or the hints.
    for (int i = 0; i < 7; ++i) t->Onbuttonclick("OK");
    EXPECT_EQ(t->count, 7);
    // Step 7 has no arrow of its own, and A1 must not stay lit in its place.
    EXPECT_FALSE(h.Get("Panel/A1")->activeSelf());
    EXPECT_EQ(h.Get<Text>("Panel/Hint")->text(), "  Tap To Pause Game ");
    // Closing with no HUD in the scene is skipped.
    t->Onbuttonclick("OK");
    EXPECT_EQ(t->count, 7);
}

}  // namespace
}  // namespace sr::test
