// Opening a level scene: the chosen level object wakes, the chosen bus stands at the start
// point, the objectives and the checkpoint chain are ready before anyone's first frame.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "gameplay/LevelData.h"
#include "gameplay/PassengerScript.h"
#include "platform/core/Log.h"

namespace sr::test {
namespace {

TEST_F(LevelPlay, EveryFixtureLevelOpens) {
    for (const char* scene : {"Ground", "LevelParking", "LevelCheckpoints", "LevelPickupDrop",
                              "LevelRace", "LevelRespawn"}) {
        SCOPED_TRACE(scene);
        Load(scene);
        EXPECT_EQ(StaticVAriables::mGameState, eGAME_STATE::GamePlay);
        EXPECT_TRUE(h->Get("Themes/City")->activeSelf());
        EXPECT_FALSE(h->Get("Themes/Village")->activeSelf());
        EXPECT_TRUE(level()->activeSelf());
        h->Step(2);
    }
}

TEST_F(LevelPlay, TheBusStandsAtTheStartPointWhateverTheTemplateSays) {
    Load("LevelRace", 2);
    EXPECT_FALSE(level()->activeSelf());
    EXPECT_TRUE(h->Get("Levels/Level2")->activeSelf());
    Transform* t = bus()->transform();
    EXPECT_NEAR(t->position().x, 50.0f, 1e-4f);
    EXPECT_NEAR(t->position().z, 0.0f, 1e-4f);
    EXPECT_NEAR(t->forward().x, 1.0f, 1e-4f);  // turned 90 degrees like the start point
    h->Step(1);
    EXPECT_EQ(bus()->GetComponent<GAmeplayScript>(), GAmeplayScript::instance.get());
}

TEST_F(LevelPlay, TheObjectivesAreTheLevelDataItself) {
    Load("LevelRespawn");
    EXPECT_EQ(StaticVAriables::mLevelstate, eLEVEL_TYPE::Parking);
    auto& data = level()->GetComponent<LevelData>()->_LevelTargets._levelObjects;
    ASSERT_EQ(lm()->_LevelTargetsobjects.size(), 2u);
    EXPECT_EQ(lm()->_LevelTargetsobjects[0], &data[0]);
    EXPECT_EQ(lm()->_LevelTargetsobjects[1], &data[1]);
    EXPECT_EQ(lm()->_curreLevelDatas, &level()->GetComponent<LevelData>()->_LevelTargets);
    h->Step(1);
    EXPECT_FLOAT_EQ(lm()->TotalTimeForGame, 12.0f);
    h->StepSeconds(1.0f);
    EXPECT_NEAR(data[0]._iTimeforLevel, 11.0f, 0.05f);
    EXPECT_NEAR(data[1]._iTimeforLevel, 44.0f, 0.05f);
    // the clock shows the first objective, the last one walked
    EXPECT_FLOAT_EQ(LevelManagerScript::GamePlayTimer, data[0]._iTimeforLevel);
}

struct Selection {
    const char* name;
    int level, car;
    bool warns;
};

class OutOfRange : public LevelPlay, public ::testing::WithParamInterface<Selection> {};

TEST_P(OutOfRange, FallsBackToLevelOneAndBusOneWithOneWarning) {
    const Selection& s = GetParam();
    const int before = h->CountLogged(LogLevel::Warning);
    Load("LevelRace", s.level, s.car);
    EXPECT_EQ(h->CountLogged(LogLevel::Warning) - before, s.warns ? 1 : 0);
    EXPECT_EQ(lm()->levelNumber(), s.warns && (s.level < 1 || s.level > 2) ? 1 : s.level);
    EXPECT_EQ(lm()->_goCurrentLevelObject.get(),
              h->Get("Levels/Level" + std::to_string(lm()->levelNumber())));
    EXPECT_NE(bus()->GetComponent<GAmeplayScript>(), nullptr);
    h->StepSeconds(0.5f);
}

INSTANTIATE_TEST_SUITE_P(Choices, OutOfRange,
                         ::testing::Values(Selection{"FirstRun", 0, 0, true},
                                           Selection{"LevelTooHigh", 30, 1, true},
                                           Selection{"Negative", -2, 1, true},
                                           Selection{"BusTooHigh", 2, 7, true},
                                           Selection{"Valid", 2, 1, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(LevelPlay, EveryLevelStartsWithNoPassengerOnBoard) {
    PassengerScript::mPassengerstate = ePassengerState::Oncar;  // left by the last level
    Load("LevelPickupDrop");
    EXPECT_EQ(PassengerScript::mPassengerstate, ePassengerState::None);
}

TEST_F(LevelPlay, SceneSelectionToLoadFindsTheLevelInItsTheme) {
    Load("Ground");
    struct Row {
        int level, index;
    };
    for (Row r :
         {Row{9, 5}, Row{22, 9}, Row{1, 0}, Row{30, 0}, Row{25, 12}, Row{4, 0}, Row{24, 11}}) {
        h->prefs().SetInt("SelectedLevel", r.level);
        EXPECT_EQ(lm()->SceneSelectionToLoad(), r.index) << "level " << r.level;
    }
    EXPECT_EQ(lm()->City1.size(), 13u);
    EXPECT_EQ(lm()->Village1.size(), 12u);
}

TEST_F(LevelPlay, ASceneWithoutLevelsOrBusesDoesNotCrash) {
    ASSERT_EQ(h->LoadScene(R"({"objects": [
        {"name": "LevelManager", "components": [{"type": "LevelManagerScript"}]},
        {"name": "GameManager", "components": [{"type": "GameManagerScript"}]}]})"),
              "");
    h->StepSeconds(1.0f);
    ASSERT_NE(lm(), nullptr);
    EXPECT_EQ(lm()->_goPlayerCar.get(), nullptr);
    EXPECT_EQ(lm()->GetTargetText(), "");
    lm()->CarParkingfunction();
    lm()->ActivateCheckpoint();
    lm()->AIcarStateChange();
    lm()->Call_AddLifeAfterVideoSuccess();
    h->StepSeconds(3.0f);  // nothing open: the level end runs and pays nothing
    EXPECT_EQ(h->prefs().GetInt("TotalMoney"), 0);
}

}  // namespace
}  // namespace sr::test
