#pragma once
// The process-wide game state that scenes and behaviours share. It lives as long as
// the process and is never saved; progress that must outlive a run is in Prefs.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "gameplay/GameEnums.h"

namespace sr {

struct StaticVAriables {
    static inline eGAME_STATE mGameState = eGAME_STATE::None;
    static inline eMENU_STATE mMenuState = eMENU_STATE::None;
    static inline eCAMARA_TYPE mCamaraState = eCAMARA_TYPE::ThirdPerson;
    static inline eLEVEL_TYPE mLevelstate = eLEVEL_TYPE::None;
    static inline eSCENE_STATE mCurrentScene = eSCENE_STATE::GamePlay;
    static inline int _iCurrentLevel = 1;
    static inline int _icurrentCar = 1;
    static inline int _iCurrentWorld = 1;
    static inline int _iScore = 0;
    static inline int _iStarNo = 0;
    static inline float _FbuttonClickDelay = 0.0f;
    static inline std::string _SceneToLoad = "Menu";
    // Failures in a row: 1, 2, 3, 4, then back to 0.
    static inline int LevelfailedCount = 0;
    static inline bool sv_bsound = true;

    // Kept for scene data and saved states that name them; nothing reads them.
    static inline eCAR_MODELS mCarModels = eCAR_MODELS::Car01;
    static inline ePLAYER_STATE mPlayerState = ePLAYER_STATE::None;
    static inline eCONTROL_TYPE mControlState = eCONTROL_TYPE::TouchButton;
    static inline int _iLevelTarget = 0;
    static inline int iBestScore = 0;
    static inline float _fTimerForLevels = 0.0f;
    static inline std::string _BestLevelScore = "BestScoreLevel";
    static inline int carSelectioncount = 0;

    // Puts every field back to its value at process start (tests call it through
    // Statics::ResetAll).
    static void Reset();
    // Every field by its name; enumerations as their numbers.
    static nlohmann::json ToJson();
    // Adds the record to the host's --dump as "StaticVAriables".
    static void RegisterDump();
};

}  // namespace sr
