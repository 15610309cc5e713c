#include "gameplay/StaticVAriables.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Statics.h"

namespace sr {
namespace {

// Taken during static initialisation of this file, before any test changed a field
// (the record's inline fields are initialised before anything defined after them).
const nlohmann::json kAtProcessStart = StaticVAriables::ToJson();

// Every field with its value at process start; enumerations by number.
const nlohmann::json kInitial = {
    {"mGameState", 0},        {"mMenuState", 0},           {"mCamaraState", 1},
    {"mLevelstate", 0},       {"mCurrentScene", 3},        {"_iCurrentLevel", 1},
    {"_icurrentCar", 1},      {"_iCurrentWorld", 1},       {"_iScore", 0},
    {"_iStarNo", 0},          {"_FbuttonClickDelay", 0.0}, {"_SceneToLoad", "Menu"},
    {"LevelfailedCount", 0},  {"sv_bsound", true},         {"mCarModels", 0},
    {"mPlayerState", 0},      {"mControlState", 1},        {"_iLevelTarget", 0},
    {"iBestScore", 0},        {"_fTimerForLevels", 0.0},   {"_BestLevelScore", "BestScoreLevel"},
    {"carSelectioncount", 0},
};

TEST(StaticVAriables, StartsWithTheInitialValues) { EXPECT_EQ(kAtProcessStart, kInitial); }

TEST(StaticVAriables, ResetAllRestoresEveryFieldAfterChanges) {
    using S = StaticVAriables;
    S::mGameState = eGAME_STATE::LevelComplete;
    S::mMenuState = eMENU_STATE::CarSelection;
    S::mCamaraState = eCAMARA_TYPE::Reverse;
    S::mLevelstate = eLEVEL_TYPE::Tailing;
    S::mCurrentScene = eSCENE_STATE::Loading;
    S::_iCurrentLevel = 25;
    S::_icurrentCar = 4;
    S::_iCurrentWorld = 2;
    S::_iScore = 900;
    S::_iStarNo = 3;
    S::_FbuttonClickDelay = 0.4f;
    S::_SceneToLoad = "Village1";
    S::LevelfailedCount = 4;
    S::sv_bsound = false;
    S::mCarModels = eCAR_MODELS::Car05;
    S::mPlayerState = ePLAYER_STATE::Crashed;
    S::mControlState = eCONTROL_TYPE::SteeringWheel;
    S::_iLevelTarget = 2;
    S::iBestScore = 10;
    S::_fTimerForLevels = 12.5f;
    S::_BestLevelScore = "x";
    S::carSelectioncount = 7;
    // Every field really changed, so the comparison below checks each one's reset.
    nlohmann::json changed = S::ToJson();
    for (auto& [name, value] : kInitial.items()) EXPECT_NE(changed[name], value) << name;

    Statics::ResetAll();
    EXPECT_EQ(S::ToJson(), kInitial);
    EXPECT_EQ(S::mGameState, eGAME_STATE::None);
    EXPECT_EQ(S::_SceneToLoad, "Menu");
    EXPECT_TRUE(S::sv_bsound);
}

TEST(StaticVAriables, ToJsonNamesEveryFieldWithEnumsAsNumbers) {
    Statics::ResetAll();
    StaticVAriables::mGameState = eGAME_STATE::Tutorial;
    StaticVAriables::mLevelstate = eLEVEL_TYPE::CheckPoint;
    StaticVAriables::_FbuttonClickDelay = 0.25f;
    nlohmann::json j = StaticVAriables::ToJson();
    EXPECT_EQ(j.size(), kInitial.size());
    EXPECT_EQ(j["mGameState"], 16);
    EXPECT_EQ(j["mLevelstate"], 6);
    EXPECT_EQ(j["_FbuttonClickDelay"].get<double>(), 0.25);
    EXPECT_TRUE(j["sv_bsound"].is_boolean());
    Statics::ResetAll();
}

}  // namespace
}  // namespace sr
