// The result pages tell the kit where the player is: a won level runs the level-complete
// page actions (the rate prompt after a listed level, the achievement, the interstitial),
// a failed one the level-failed actions, each for the level actually played.
#include <gtest/gtest.h>

#include <memory>

#include "gameplay/FixtureScenes.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "kit/AdController.h"
#include "kit/AdManager.h"
#include "kit/CallbacksController.h"
#include "kit/KitPages.h"
#include "platform/core/Time.h"
#include "platform/net/Reachability.h"
#include "platform/services/AdNetwork1.h"
#include "platform/services/ServiceKnobs.h"
#include "platform/vehicle/VehicleController.h"
#include "support/Harness.h"
#include "support/UiHarness.h"

namespace sr::test {
namespace {

using GS = eGAME_STATE;

struct ResultCase {
    const char* name;
    int level;
    bool win;
    int rates;  // rate prompts opened: only a won level that is listed asks
};

void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

class ResultPageActions : public GameplayTest, public ::testing::WithParamInterface<ResultCase> {
  protected:
    void SetUp() override {
        GameplayTest::SetUp();
        Reachability::SetMode(ReachabilityMode::On);
        ServiceKnobs::Get().autoClose = true;
        // 0: a first run, with no level stored; the level start plays level 1.
        if (GetParam().level) h->prefs().SetInt(PrefKeys::SelectedLevel, GetParam().level);
        h->prefs().SetInt(PrefKeys::SelectedCar, 1);
        h->prefs().SetInt(PrefKeys::Tutorial, 1);
        h->prefs().SetString(PrefKeys::IsGotWelcomeGift, "true");
        GameObject* kit = h->world().CreateGameObject("AdManager");
        h->world().DontDestroyOnLoad(kit);
        AdManager* m = kit->AddComponent<AdManager>();
        m->IsMenuLoaded = true;
        m->RatingPopInLevels = {1};
        m->AdDelay = 0;
        kit->AddComponent<AdController>();
        kit->AddComponent<CallbacksController>();
        KitPages::Get().openRate = [this] { ++rates; };
        ASSERT_EQ(h->LoadSceneByName("LevelFlow"), "");
    }
    bool WaitFor(GS s, float maxSeconds) {
        return h->StepUntil([&] { return StaticVAriables::mGameState == s; }, maxSeconds);
    }
    GameObject* bus() const { return LevelManagerScript::Instance->_goPlayerCar.get(); }
    int rates = 0;
};

TEST_P(ResultPageActions, EachResultPageRunsItsOwnPageActions) {
    const ResultCase& c = GetParam();
    ASSERT_TRUE(WaitFor(GS::Instruction, 5.0f));
    ASSERT_TRUE(Press(h->world(), "HUD/InstructionPage/Close"));
    ASSERT_TRUE(WaitFor(GS::GamePlay, 5.0f));
    ASSERT_TRUE(h->StepUntil([&] { return bus()->GetComponent<VehicleController>()->canControl(); },
                             20.0f));
    const int interstitials = AdNetwork1::interstitialsShown();
    if (c.win) {
        PlaceAt(bus(), Vector3(0.0f, 0.05f, 40.0f));  // into the level's parking slot
        ASSERT_TRUE(WaitFor(GS::LevelComplete, 10.0f));
    } else {
        ASSERT_TRUE(h->StepUntil([] { return Time::timeScale() == 0.0f; }, 120.0f));
        ASSERT_TRUE(Press(h->world(), "HUD/AddLifePopup/Close"));
        ASSERT_TRUE(WaitFor(GS::LevelFailed, 5.0f));
    }
    h->StepSeconds(1.5f);  // the page actions run 0.2 s in, the prompt a second later
    EXPECT_EQ(rates, c.rates);
    // Both pages show their interstitial (level start fetched one for network 1).
    EXPECT_EQ(AdNetwork1::interstitialsShown(), interstitials + 1);
}

const ResultCase kResultCases[] = {
    {"WonListedLevel", 1, true, 1},
    {"WonWithNoLevelStored", 0, true, 1},
    {"FailedListedLevel", 1, false, 0},
};

INSTANTIATE_TEST_SUITE_P(Pages, ResultPageActions, ::testing::ValuesIn(kResultCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace sr::test
