// "Continue" on the add-life popup: a rewarded video that plays while the level's clock
// is stopped, and brings the bus back only when watched to the end.
#include <gtest/gtest.h>

#include <memory>

#include "gameplay/FixtureScenes.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "ingame/UI_handlerScript.h"
#include "kit/AdController.h"
#include "kit/AdManager.h"
#include "kit/CallbacksController.h"
#include "platform/core/Time.h"
#include "platform/net/Reachability.h"
#include "platform/services/ServiceKnobs.h"
#include "platform/services/ServiceOverlay.h"
#include "platform/ui/Button.h"
#include "support/Harness.h"
#include "support/UiHarness.h"

namespace sr::test {
namespace {

// The parameter says what the player does with the video: true watches it to the end, false
// cancels it early.
class KitRescue : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        HarnessOptions o;
        o.dataDir = GameplayFixtureDir();
        h = std::make_unique<Harness>(o);
        Reachability::SetMode(ReachabilityMode::Off);
        // The test's waits are built on this length: one second in is too early to confirm, and
        // 1.0 + 2.5 = 3.5 seconds is past the end.
        ServiceKnobs::Get().videoSeconds = 3.0f;
        h->prefs().SetInt(PrefKeys::SelectedLevel, 21);
        h->prefs().SetInt(PrefKeys::SelectedCar, 1);
        h->prefs().SetInt(PrefKeys::Tutorial, 1);
        h->prefs().SetString(PrefKeys::IsGotWelcomeGift, "true");
        ASSERT_EQ(h->LoadSceneByName("LevelFlow"), "");
        // The kit as the first scene leaves it: alive, the menu already opened.
        GameObject* kit = h->world().CreateGameObject("AdManager");
        // Keeps the kit object alive across scene changes, as it would be when carried over from
        // an earlier scene.
        h->world().DontDestroyOnLoad(kit);
        kit->AddComponent<AdManager>()->IsMenuLoaded = true;
        kit->AddComponent<AdController>();
        kit->AddComponent<CallbacksController>();
    }
    void TearDown() override { h.reset(); }
    bool WaitFor(eGAME_STATE s, float maxSeconds) {
        return h->StepUntil([&] { return StaticVAriables::mGameState == s; }, maxSeconds);
    }
    bool Press(const std::string& path) { return static_cast<bool>(test::Press(h->world(), path)); }
    // Needs exactly one overlay on screen. It gives false when the wanted button is missing,
    // inactive or refuses the click, so a false result can also show that a button is not offered
    // yet.
    bool PressOnVideo(bool watch) {
        auto up = ServiceOverlay::Showing();
        if (up.size() != 1) return false;
        GameObject* b = watch ? up[0]->Ok.get() : up[0]->Cancel.get();
        return b && b->activeInHierarchy() && b->GetComponent<Button>()->Click();
    }
    std::unique_ptr<Harness> h;
};

TEST_P(KitRescue, ContinueShowsAVideoWhileTimeIsStopped) {
    const bool watch = GetParam();
    ASSERT_TRUE(WaitFor(eGAME_STATE::Instruction, 5.0f));
    ASSERT_TRUE(Press("HUD/InstructionPage/Close"));
    ASSERT_TRUE(WaitFor(eGAME_STATE::GamePlay, 5.0f));
    // Nobody drives the bus, so the level's time runs out; the time scale dropping to 0 is the
    // sign that the popup has stopped the game.
    ASSERT_TRUE(h->StepUntil([] { return Time::timeScale() == 0.0f; }, 120.0f));
    ASSERT_TRUE(IsActive(h->world(), "HUD/AddLifePopup"));

    ASSERT_TRUE(Press("HUD/AddLifePopup/Continue"));
    ASSERT_EQ(ServiceOverlay::Showing().size(), 1u) << "the video is on screen";
    // Steps still advance real time while the time scale is 0, which is what lets the video play
    // on over a stopped level.
    h->StepSeconds(1.0f);
    EXPECT_FALSE(PressOnVideo(true)) << "no close button before the end";
    EXPECT_EQ(Time::timeScale(), 0.0f);
    if (watch) {
        h->StepSeconds(2.5f);  // real time runs on: the video ends
        ASSERT_TRUE(PressOnVideo(true));
        h->Step(2);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(StaticVAriables::mGameState, eGAME_STATE::GamePlay);
        EXPECT_FALSE(IsActive(h->world(), "HUD/AddLifePopup"));
        // The respawn tops the first target up to 20 seconds. The bound of 19 leaves room for the
        // frames played since then.
        EXPECT_GE(LevelManagerScript::Instance->_LevelTargetsobjects.at(0)->_iTimeforLevel, 19.0f);
    } else {
        // Cancel works after one second, while the confirming button was still refused at that
        // same moment.
        ASSERT_TRUE(PressOnVideo(false));
        h->Step(2);
        // A skipped video earns nothing: the clock stays stopped and the popup stays up, so the
        // choice is still open.
        EXPECT_EQ(Time::timeScale(), 0.0f);
        EXPECT_TRUE(IsActive(h->world(), "HUD/AddLifePopup"));
        ASSERT_TRUE(Press("HUD/AddLifePopup/Close"));  // the player can still give up
        EXPECT_TRUE(WaitFor(eGAME_STATE::LevelFailed, 5.0f));
    }
}

// Names the two runs Watched and Skipped in the test output instead of numbering them.
INSTANTIATE_TEST_SUITE_P(Video, KitRescue, ::testing::Values(true, false),
                         [](const auto& row) { return row.param ? "Watched" : "Skipped"; });

}  // namespace
}  // namespace sr::test
