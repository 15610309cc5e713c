#include "gameplay/StaticVAriables.h"

#include <nlohmann/json.hpp>

#include "platform/core/StateDump.h"
#include "platform/core/Statics.h"

namespace sr {

SR_STATIC_RESET(StaticVAriables::Reset())

void StaticVAriables::RegisterDump() {
    StateDump::Register("StaticVAriables", [](World&) { return StaticVAriables::ToJson(); });
}

void StaticVAriables::Reset() {
    mGameState = eGAME_STATE::None;
    mMenuState = eMENU_STATE::None;
    mCamaraState = eCAMARA_TYPE::ThirdPerson;
    mLevelstate = eLEVEL_TYPE::None;
    mCurrentScene = eSCENE_STATE::GamePlay;
    _iCurrentLevel = 1;
    _icurrentCar = 1;
    _iCurrentWorld = 1;
    _iScore = 0;
    _iStarNo = 0;
    _FbuttonClickDelay = 0.0f;
    _SceneToLoad = "Menu";
    LevelfailedCount = 0;
    sv_bsound = true;
    mCarModels = eCAR_MODELS::Car01;
    mPlayerState = ePLAYER_STATE::None;
    mControlState = eCONTROL_TYPE::TouchButton;
    _iLevelTarget = 0;
    iBestScore = 0;
    _fTimerForLevels = 0.0f;
    _BestLevelScore = "BestScoreLevel";
    carSelectioncount = 0;
}

nlohmann::json StaticVAriables::ToJson() {
    auto n = [](auto e) { return static_cast<int>(e); };
    return {
        {"mGameState", n(mGameState)},
        {"mMenuState", n(mMenuState)},
        {"mCamaraState", n(mCamaraState)},
        {"mLevelstate", n(mLevelstate)},
        {"mCurrentScene", n(mCurrentScene)},
        {"_iCurrentLevel", _iCurrentLevel},
        {"_icurrentCar", _icurrentCar},
        {"_iCurrentWorld", _iCurrentWorld},
        {"_iScore", _iScore},
        {"_iStarNo", _iStarNo},
        {"_FbuttonClickDelay", _FbuttonClickDelay},
        {"_SceneToLoad", _SceneToLoad},
        {"LevelfailedCount", LevelfailedCount},
        {"sv_bsound", sv_bsound},
        {"mCarModels", n(mCarModels)},
        {"mPlayerState", n(mPlayerState)},
        {"mControlState", n(mControlState)},
        {"_iLevelTarget", _iLevelTarget},
        {"iBestScore", iBestScore},
        {"_fTimerForLevels", _fTimerForLevels},
        {"_BestLevelScore", _BestLevelScore},
        {"carSelectioncount", carSelectioncount},
    };
}

}  // namespace sr
