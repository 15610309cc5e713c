#pragma once
// The process-wide game state that scenes and behaviours share. It lives as long as
// the process and is never saved; progress that must outlive a run is in Prefs.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "gameplay/GameEnums.h"

// One line per field: its type, its name and its value at process start. The fields,
// Reset() and the dump are all made from this list, so a field is added in one place.
#define SR_STATIC_VARIABLES(X)                                                     \
    X(eGAME_STATE, mGameState, eGAME_STATE::None)                                  \
    X(eMENU_STATE, mMenuState, eMENU_STATE::None)                                  \
    X(eCAMARA_TYPE, mCamaraState, eCAMARA_TYPE::ThirdPerson)                       \
    X(eLEVEL_TYPE, mLevelstate, eLEVEL_TYPE::None)                                 \
    X(eSCENE_STATE, mCurrentScene, eSCENE_STATE::GamePlay)                         \
    X(int, _iCurrentLevel, 1)                                                      \
    X(int, _icurrentCar, 1)                                                        \
    X(int, _iCurrentWorld, 1)                                                      \
    X(int, _iScore, 0)                                                             \
    X(int, _iStarNo, 0)                                                            \
    X(float, _FbuttonClickDelay, 0.0f)                                             \
    X(std::string, _SceneToLoad, "Menu")                                           \
    /* Failures in a row: 1, 2, 3, 4, then back to 0. */                           \
    X(int, LevelfailedCount, 0)                                                    \
    X(bool, sv_bsound, true)                                                       \
    /* Kept for scene data and saved states that name them; nothing reads them. */ \
    X(eCAR_MODELS, mCarModels, eCAR_MODELS::Car01)                                 \
    X(ePLAYER_STATE, mPlayerState, ePLAYER_STATE::None)                            \
    X(eCONTROL_TYPE, mControlState, eCONTROL_TYPE::TouchButton)                    \
    X(int, _iLevelTarget, 0)                                                       \
    X(int, iBestScore, 0)                                                          \
    X(float, _fTimerForLevels, 0.0f)                                               \
    X(std::string, _BestLevelScore, "BestScoreLevel")                              \
    X(int, carSelectioncount, 0)

namespace sr {

struct StaticVAriables {
#define SR_STATIC_VARIABLE_FIELD(type, name, initial) static inline type name = initial;
    SR_STATIC_VARIABLES(SR_STATIC_VARIABLE_FIELD)
#undef SR_STATIC_VARIABLE_FIELD

    // Puts every field back to its value at process start (tests call it through
    // Statics::ResetAll).
    static void Reset();
    // Every field by its name; enumerations as their numbers.
    static nlohmann::json ToJson();
    // Adds the record to the host's --dump as "StaticVAriables".
    static void RegisterDump();
};

}  // namespace sr
