// Play-throughs of the objective kinds on the fixture levels: the bus is put down on the
// level's trigger volumes and frames are stepped, as a player driving there would.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "LevelPlay.h"
#include "gameplay/FixtureScenes.h"
#include "gameplay/PassengerScript.h"
#include "platform/core/Time.h"

namespace sr::test {
namespace {

using nlohmann::json;

json& ObjectNamed(json& doc, const std::string& name) {
    for (json& o : doc["objects"])
        if (o["name"] == name) return o;
    throw std::runtime_error("no object " + name);
}

json& Level1Data(json& doc) {
    return ObjectNamed(doc, "Levels")["children"][0]["components"][0]["_LevelTargets"];
}

json& Manager(json& doc) { return ObjectNamed(doc, "LevelManager")["components"][0]; }

// ---- parking ----

TEST_F(LevelPlay, ParkingWithTargetCountTwoNeedsTwoSlots) {
    Load("LevelParking");
    h->StepSeconds(0.5f);
    Place({0, 0.05f, 40});
    h->StepSeconds(1.2f);
    ASSERT_EQ(lm()->_LevelTargetsobjects.size(), 1u);
    EXPECT_EQ(lm()->_LevelTargetsobjects[0]->_iTargetCount, 1);
    EXPECT_FALSE(level("Slot1")->activeSelf());  // the slot used is gone
    EXPECT_FALSE(lm()->levelEndStarted());

    Place({30, 0.05f, 40});
    h->StepSeconds(1.2f);
    EXPECT_TRUE(lm()->_LevelTargetsobjects.empty());
    EXPECT_TRUE(lm()->levelEndStarted());
    EXPECT_FALSE(vehicle()->canControl());
    EXPECT_FLOAT_EQ(bus()->GetComponent<Rigidbody>()->drag(), 10.0f);
    EXPECT_TRUE(triggers()->StepOutSet->activeSelf());              // level 1: odd
    EXPECT_EQ(StaticVAriables::mGameState, eGAME_STATE::GamePlay);  // until the 2 s are up
    h->StepSeconds(2.1f);
    EXPECT_EQ(StaticVAriables::mGameState, eGAME_STATE::None);
    EXPECT_EQ(h->prefs().GetInt("LevelsUnlocked"), 2);
    EXPECT_EQ(h->prefs().GetInt("TotalMoney"), 100);
}

class ParkingCount : public LevelPlay, public ::testing::WithParamInterface<int> {};

TEST_P(ParkingCount, IsDoneAfterOneManoeuvre) {
    json doc = ReadFixtureScene("LevelParking");
    Level1Data(doc)["_levelObjects"][0]["_iTargetCount"] = GetParam();
    h->prefs().SetInt("SelectedLevel", 1);
    h->prefs().SetInt("SelectedCar", 1);
    ASSERT_EQ(h->LoadSceneDoc(doc), "");
    h->StepSeconds(0.5f);
    Place({0, 0.05f, 40});
    h->StepSeconds(1.2f);
    EXPECT_TRUE(lm()->_LevelTargetsobjects.empty());
    EXPECT_TRUE(lm()->levelEndStarted());
}

INSTANTIATE_TEST_SUITE_P(ZeroOrOne, ParkingCount, ::testing::Values(0, 1));

TEST_F(LevelPlay, LeavingOneParkingSensorRestartsTheHold) {
    Load("LevelParking");
    h->StepSeconds(0.5f);
    Place({0, 0.05f, 40});
    h->StepSeconds(0.9f);
    EXPECT_TRUE(triggers()->mbFrontpark && triggers()->mbBackpark);
    EXPECT_GT(triggers()->mitimer, 8.0f);
    Place({0, 0.05f, 42.5f});  // only the front sensor now
    h->StepSeconds(0.2f);
    EXPECT_FALSE(triggers()->mbBackpark);
    EXPECT_TRUE(triggers()->mbFrontpark);
    EXPECT_EQ(triggers()->mitimer, 0.0f);
    Place({0, 0.05f, 40});
    h->StepSeconds(0.9f);
    EXPECT_EQ(lm()->_LevelTargetsobjects[0]->_iTargetCount, 2);  // 0.9 s is not enough again
    h->StepSeconds(0.2f);
    EXPECT_EQ(lm()->_LevelTargetsobjects[0]->_iTargetCount, 1);
}

// ---- checkpoints ----

TEST_F(LevelPlay, CheckpointsShowOneAtATimeAndCountInOrder) {
    Load("LevelCheckpoints");
    auto visible = [&] {
        std::string v;
        for (const char* cp : {"CP1", "CP2", "CP3"})
            if (level(cp)->activeSelf()) v += cp;
        return v;
    };
    EXPECT_EQ(visible(), "CP1");
    h->StepSeconds(0.5f);
    Place({0, 0.05f, 60});  // the second gate is hidden: passing it counts nothing
    h->StepSeconds(0.3f);
    EXPECT_EQ(lm()->_LevelTargetsobjects[0]->_iTargetCount, 3);
    const char* next[] = {"CP2", "CP3", ""};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Place({0, 0.05f, 30.0f * (i + 1)});
        h->StepSeconds(0.3f);
        EXPECT_EQ(visible(), next[i]);
        Place({20, 0.05f, 0});
        h->StepSeconds(0.1f);
    }
    EXPECT_TRUE(lm()->_LevelTargetsobjects.empty());
    EXPECT_TRUE(lm()->levelEndStarted());
}

TEST_F(LevelPlay, ALaterCheckpointObjectiveLeavesTheGatesAsTheSceneHasThem) {
    json doc = ReadFixtureScene("LevelCheckpoints");
    json& objectives = Level1Data(doc)["_levelObjects"];
    objectives = json::array(
        {{{"_LevelType", "Parking"}, {"_iTargetCount", 1}, {"_iTimeforLevel", 60}}, objectives[0]});
    h->prefs().SetInt("SelectedLevel", 1);
    ASSERT_EQ(h->LoadSceneDoc(doc), "");
    for (const char* cp : {"CP1", "CP2", "CP3"}) EXPECT_TRUE(level(cp)->activeSelf()) << cp;
}

// ---- start and finish lines ----

TEST_F(LevelPlay, FinishBeforeStartCountsNothingThenStartAndFinishCompleteOnce) {
    Load("LevelRace");
    h->StepSeconds(0.5f);
    Place({0, 0.05f, 80});  // finish line first
    h->StepSeconds(0.3f);
    EXPECT_FALSE(triggers()->mbEnd);
    EXPECT_EQ(lm()->_LevelTargetsobjects.size(), 1u);
    Place({0, 0.05f, 30});
    h->StepSeconds(0.3f);
    EXPECT_TRUE(triggers()->mbStart);
    Place({0, 0.05f, 80});
    h->StepSeconds(0.3f);
    EXPECT_TRUE(triggers()->mbEnd);
    EXPECT_TRUE(lm()->levelEndStarted());
    h->StepSeconds(5.0f);  // the finish flag stays set: every frame reports it again
    EXPECT_EQ(h->prefs().GetInt("TotalMoney"), 150);
    EXPECT_EQ(StaticVAriables::_iScore, 150);
}

// ---- traffic ----

json WithTrafficCar(json doc) {
    ObjectNamed(doc, "Levels")["children"][0]["children"].push_back(
        {{"name", "Taxi"},
         {"tag", "AICARS"},
         {"position", {0, 1, 40}},
         {"components", {{{"type", "BoxCollider"}, {"size", {2, 2, 4}}, {"isTrigger", true}}}}});
    return doc;
}

struct HitCase {
    const char* name;
    eGAME_STATE state;
    bool fails;
};

class TrafficHit : public LevelPlay, public ::testing::WithParamInterface<HitCase> {};

TEST_P(TrafficHit, FailsTheLevelOnlyDuringPlay) {
    h->prefs().SetInt("SelectedLevel", 1);
    ASSERT_EQ(h->LoadSceneDoc(WithTrafficCar(ReadFixtureScene("LevelRace"))), "");
    h->StepSeconds(0.5f);
    StaticVAriables::mGameState = GetParam().state;
    Place({0, 0.05f, 40});
    h->StepSeconds(0.3f);
    EXPECT_EQ(h->Logged("JitttTaxi"), GetParam().fails);
    EXPECT_EQ(StaticVAriables::mGameState, GetParam().fails ? eGAME_STATE::None : GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(States, TrafficHit,
                         ::testing::Values(HitCase{"Play", eGAME_STATE::GamePlay, true},
                                           HitCase{"Pause", eGAME_STATE::Pause, false}),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- the clock ----

TEST_F(LevelPlay, TheClockFailsTheLevelAtOneSecondAndAScoreLevelNeverCompletes) {
    Load("LevelRace", 2);  // a Score objective of 5 s
    EXPECT_EQ(StaticVAriables::mLevelstate, eLEVEL_TYPE::Score);
    h->Step(1);
    EXPECT_FLOAT_EQ(lm()->TotalTimeForGame, 5.0f);
    ASSERT_TRUE(
        h->StepUntil([] { return StaticVAriables::mGameState != eGAME_STATE::GamePlay; }, 10));
    EXPECT_LE(LevelManagerScript::GamePlayTimer, 1.0f);
    EXPECT_GT(LevelManagerScript::GamePlayTimer, 1.0f - 2 * h->dt());
    EXPECT_NEAR(Time::time(), 4.0f, 0.1f);
    EXPECT_TRUE(h->Logged("---- Add Life PopUp Time"));
    EXPECT_FALSE(lm()->levelEndStarted());
    const float left = LevelManagerScript::GamePlayTimer;
    h->StepSeconds(1.0f);  // stopped: nothing runs down after the failure
    EXPECT_EQ(LevelManagerScript::GamePlayTimer, left);
}

TEST_F(LevelPlay, ExtraTimeRaisesEveryOpenObjectiveToTwentySeconds) {
    Load("LevelRespawn");
    h->Step(1);
    lm()->_LevelTargetsobjects[0]->_iTimeforLevel = 12.0f;
    lm()->_LevelTargetsobjects[1]->_iTimeforLevel = 45.0f;
    StaticVAriables::mGameState = eGAME_STATE::None;
    Time::setTimeScale(0.0f);
    lm()->Call_AddLifeAfterVideoSuccess();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(StaticVAriables::mGameState, eGAME_STATE::GamePlay);
    // one timer pass ran at once
    EXPECT_NEAR(TimeLeft(0), 20.0f, 0.05f);
    EXPECT_LE(TimeLeft(0), 20.0f);
    EXPECT_NEAR(TimeLeft(1), 45.0f, 0.05f);
    EXPECT_FLOAT_EQ(LevelManagerScript::GamePlayTimer, TimeLeft(0));
    EXPECT_TRUE(h->Logged("---- After Add Life"));
    EXPECT_TRUE(h->Logged("CurrentTime:==45"));
    EXPECT_TRUE(h->Logged("CurrentTime:==12"));
}

TEST_F(LevelPlay, ExtraTimeAfterATimeOutPlaysOn) {
    Load("LevelRespawn");
    ASSERT_TRUE(h->StepUntil([] { return StaticVAriables::mGameState == eGAME_STATE::None; }, 15));
    EXPECT_NEAR(Time::time(), 11.0f, 0.1f);  // 12 s down to 1 s
    lm()->Call_AddLifeAfterVideoSuccess();
    h->StepSeconds(5.0f);
    EXPECT_EQ(StaticVAriables::mGameState, eGAME_STATE::GamePlay);
    EXPECT_NEAR(TimeLeft(0), 15.0f, 0.1f);
}

// ---- stars, rewards, text ----

TEST_F(LevelPlay, StarsByTheShareOfTimeUsed) {
    Load("Ground");
    struct Row {
        float used;
        int stars;
    };
    for (Row r : {Row{29, 3}, Row{30, 2}, Row{35, 2}, Row{44.9f, 2}, Row{45, 1}, Row{50, 1},
                  Row{90, 1}, Row{0, 3}}) {
        lm()->TotalTimeForGame = 90.0f;
        LevelManagerScript::GamePlayTimer = 90.0f - r.used;
        EXPECT_EQ(lm()->StarGivingPolicy(), r.stars) << "used " << r.used;
        EXPECT_EQ(lm()->star, r.stars);
    }
}

struct UnlockCase {
    int level;
    int unlockedBefore;
    int unlockedAfter;
};

class LevelEndRewards : public LevelPlay, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(LevelEndRewards, UnlockTheNextLevelAndPayTheReward) {
    const UnlockCase& c = GetParam();
    json doc = ReadFixtureScene("LevelParking");
    json& m = Manager(doc);
    m["LevelReward"] = {10, 20, 30, 40, 50};
    m["_goLevelData"] = json::array();
    for (int i = 0; i < 5; ++i) m["_goLevelData"].push_back({{"ref", "Levels/Level1"}});
    h->prefs().SetInt("SelectedLevel", c.level);
    h->prefs().SetInt("LevelsUnlocked", c.unlockedBefore);
    h->prefs().SetInt("TotalMoney", 1000);
    StaticVAriables::LevelfailedCount = 3;
    ASSERT_EQ(h->LoadSceneDoc(doc), "");
    h->StepSeconds(30.0f);  // 30 of 120 s used: 3 stars
    lm()->CarParkingfunction();
    lm()->CarParkingfunction();
    ASSERT_TRUE(lm()->levelEndStarted());
    GameObject* out = c.level % 2 ? triggers()->StepOutSet.get() : triggers()->StepOutSet1.get();
    GameObject* other = c.level % 2 ? triggers()->StepOutSet1.get() : triggers()->StepOutSet.get();
    EXPECT_TRUE(out->activeSelf());
    EXPECT_FALSE(other->activeSelf());
    h->StepSeconds(1.9f);
    EXPECT_EQ(h->prefs().GetInt("TotalMoney"), 1000);  // nothing booked before the 2 s
    h->StepSeconds(0.2f);
    EXPECT_EQ(StaticVAriables::mGameState, eGAME_STATE::None);
    EXPECT_EQ(h->prefs().GetInt("LevelsUnlocked"), c.unlockedAfter);
    EXPECT_EQ(StaticVAriables::_iScore, 10 * c.level);
    EXPECT_EQ(h->prefs().GetInt("TotalMoney"), 1000 + 10 * c.level);
    EXPECT_EQ(StaticVAriables::_iStarNo, 3);
    EXPECT_EQ(StaticVAriables::LevelfailedCount, 0);
    // The children got off, but the bus stays still behind the level-complete page.
    h->StepSeconds(5.0f);
    EXPECT_FALSE(out->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(vehicle()->canControl());
    EXPECT_EQ(h->prefs().GetInt("TotalMoney"), 1000 + 10 * c.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelEndRewards,
                         ::testing::Values(UnlockCase{5, 3, 6}, UnlockCase{2, 6, 6},
                                           UnlockCase{3, 3, 4}));

TEST_F(LevelPlay, TaskTextListsTheLastObjectiveFirst) {
    Load("LevelRespawn");
    EXPECT_EQ(lm()->GetTargetText(),
              "Make sure you reach your destination on time. "
              "Find Parking spot and park your Truck without fail.");
    Load("LevelCheckpoints");
    EXPECT_EQ(lm()->GetTargetText(), "Reach the Destination before\nthe time runs out!");
    Load("LevelRace", 2);
    EXPECT_EQ(lm()->GetTargetText(), "");
}

}  // namespace
}  // namespace sr::test
