// The level fixtures played with the HUD and the camera rig beside them: what the level
// manager and the bus hand to the pages and the views, and what they take back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "LevelPlay.h"
#include "gameplay/FixtureScenes.h"
#include "gameplay/PassengerScript.h"
#include "platform/core/Time.h"
#include "support/UiHarness.h"

namespace sr::test {
namespace {

using nlohmann::json;

class LevelWithHud : public LevelPlay {
  protected:
    // The level scene with the HUD and the camera rig added; plays until the instruction
    // panel is closed and the boarding children have handed the bus over.
    void Play(json doc, int level = 1, bool untilDriven = true) {
        doc["objects"].push_back({{"prefab", "Hud"}});
        const json rig = ReadFixtureScene("CameraRig");
        for (const json& o : rig["objects"]) doc["objects"].push_back(o);
        h->prefs().SetInt("SelectedLevel", level);
        h->prefs().SetInt("SelectedCar", 1);
        h->prefs().SetInt("Tutorial", 1);
        ASSERT_EQ(h->LoadSceneDoc(doc), "");
        ASSERT_TRUE(Until(eGAME_STATE::Instruction));
        ASSERT_TRUE(Press(h->world(), "HUD/InstructionPage/Close"));
        ASSERT_TRUE(Until(eGAME_STATE::GamePlay));
        if (untilDriven) {
            ASSERT_TRUE(h->StepUntil([&] { return vehicle()->canControl(); }, 6.0f));
        }
    }
    bool Until(eGAME_STATE s, float seconds = 5.0f) {
        return h->StepUntil([&] { return StaticVAriables::mGameState == s; }, seconds);
    }
    bool Shown(const std::string& path) {
        GameObject* go = h->Get(path);
        return go && go->activeInHierarchy();
    }
};

TEST_F(LevelWithHud, TheChildrenBoardAndThePlayerDrives) {
    Play(ReadFixtureScene("LevelParking"));
    EXPECT_FALSE(triggers()->StepinSet->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(h->world(), "HUD/Gametask"),
              "Find Parking spot and park your Truck without fail.");
}

TEST_F(LevelWithHud, RunningOutOfTimeWithoutARespawnPointFails) {
    json doc = ReadFixtureScene("LevelRace");
    // A Score level of 5 s: it fails while the children are still boarding, and the bus
    // is never handed over.
    Play(doc, 2, /*untilDriven=*/false);
    ASSERT_TRUE(Until(eGAME_STATE::LevelFailed, 10.0f));
    h->StepSeconds(2.0f);
    EXPECT_FALSE(vehicle()->canControl());
    EXPECT_TRUE(Shown("HUD/LevelFailedPage"));
    EXPECT_FALSE(Shown("HUD/AddLifePopup"));
    EXPECT_TRUE(h->Logged("---- Add Life PopUp Time"));
    // The level gives up with under a second left; the clock then says the time is up.
    EXPECT_EQ(TextOf(h->world(), "HUD/GameplayTimer"), "00:00");
}

TEST_F(LevelWithHud, RunningOutOfTimeWithARespawnPointOffersExtraTime) {
    Play(ReadFixtureScene("LevelRespawn"));
    ASSERT_TRUE(h->StepUntil([&] { return Shown("HUD/AddLifePopup"); }, 15.0f));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(StaticVAriables::mGameState, eGAME_STATE::None);
    EXPECT_LE(TimeLeft(0), 1.0f);
    lm()->Call_AddLifeAfterVideoSuccess();  // what a watched video leads to
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(StaticVAriables::mGameState, eGAME_STATE::GamePlay);
    EXPECT_NEAR(TimeLeft(0), 20.0f, 0.05f);
}

TEST_F(LevelWithHud, ATrafficHitGoesToTheFailedPage) {
    json doc = ReadFixtureScene("LevelRace");
    for (json& o : doc["objects"])
        if (o["name"] == "Levels")
            o["children"][0]["children"].push_back(
                {{"name", "Taxi"},
                 {"tag", "AICARS"},
                 {"position", {0, 1, 40}},
                 {"components",
                  {{{"type", "BoxCollider"}, {"size", {2, 2, 4}}, {"isTrigger", true}}}}});
    Play(doc);
    Place({0, 0.05f, 40});
    ASSERT_TRUE(Until(eGAME_STATE::LevelFailed));
    EXPECT_TRUE(Shown("HUD/LevelFailedPage"));
}

struct DropCase {
    const char* name;
    int stops;          // children to drop before the level is done
    bool controlAfter;  // the player drives on after the drop
};

class Dropping : public LevelWithHud, public ::testing::WithParamInterface<DropCase> {};

TEST_P(Dropping, GivesTheBusBackOnlyWhileTheLevelGoesOn) {
    json doc = ReadFixtureScene("LevelPickupDrop");
    for (json& o : doc["objects"])
        if (o["name"] == "Levels")
            o["children"][0]["components"][0]["_LevelTargets"]["_levelObjects"][0]
             ["_iTargetCount"] = GetParam().stops;
    Play(doc);
    Place({0, 0.05f, 40});
    ASSERT_TRUE(h->StepUntil(
        [] { return PassengerScript::mPassengerstate == ePassengerState::Oncar; }, 4.0f));
    EXPECT_FALSE(vehicle()->canControl());  // the passenger view while the child boards
    ASSERT_TRUE(h->StepUntil([&] { return vehicle()->canControl(); }, 5.0f));
    Place({0, 0.05f, 100});
    ASSERT_TRUE(h->StepUntil(
        [] { return PassengerScript::mPassengerstate == ePassengerState::None; }, 4.0f));
    EXPECT_FALSE(vehicle()->canControl());
    h->StepSeconds(4.5f);  // the child has walked to the drop point
    EXPECT_EQ(vehicle()->canControl(), GetParam().controlAfter);
    EXPECT_EQ(lm()->levelEndStarted(), !GetParam().controlAfter);
}

INSTANTIATE_TEST_SUITE_P(Stops, Dropping,
                         ::testing::Values(DropCase{"MoreToServe", 2, true},
                                           DropCase{"LastStop", 1, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(LevelWithHud, TheLevelCompletePageFollowsTheLastObjective) {
    Play(ReadFixtureScene("LevelParking"));
    lm()->CarParkingfunction();
    lm()->CarParkingfunction();
    ASSERT_TRUE(Until(eGAME_STATE::LevelComplete, 5.0f));
    EXPECT_TRUE(Shown("HUD/LevelCompletePage"));
    EXPECT_FALSE(vehicle()->canControl());
    EXPECT_EQ(h->prefs().GetInt("TotalMoney"), 100);
}

}  // namespace
}  // namespace sr::test
