#include "core/LevelManagerScript.h"

#include "platform/core/Statics.h"
#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(LevelManagerScript)
SR_STATIC_RESET(LevelManagerScript::Instance.reset())
SR_STATIC_RESET(LevelManagerScript::GamePlayTimer = 0.0f)
SR_STATIC_RESET(LevelManagerScript::AdType = false)

void LevelManagerScript::Describe(TypeInfo<LevelManagerScript>& t) {
    // TODO(register when tween lands): ChildObj
    t.field("LevelReward", &LevelManagerScript::LevelReward)
        .field("_goLevelData", &LevelManagerScript::_goLevelData)
        .field("IsDummyLevelSelection", &LevelManagerScript::IsDummyLevelSelection)
        .field("_iDummyLevelNO", &LevelManagerScript::_iDummyLevelNO)
        .field("_goCars", &LevelManagerScript::_goCars)
        .field("Themes", &LevelManagerScript::Themes)
        .field("RespawnRef", &LevelManagerScript::RespawnRef)
        .method("CarParkingfunction", &LevelManagerScript::CarParkingfunction)
        .method("CheckPointFunction", &LevelManagerScript::CheckPointFunction)
        .method("TargetBased", &LevelManagerScript::TargetBased)
        .method("TimerRacegamePLay", &LevelManagerScript::TimerRacegamePLay)
        .method("Tailingplayer", &LevelManagerScript::Tailingplayer)
        .method("ActivateCheckpoint", &LevelManagerScript::ActivateCheckpoint)
        .method("TimeBasedgameplay", &LevelManagerScript::TimeBasedgameplay)
        .method("CheckLevelComplition", &LevelManagerScript::CheckLevelComplition)
        .method("DelayLC", &LevelManagerScript::DelayLC)
        .method("PlayerhitAiFunction", &LevelManagerScript::PlayerhitAiFunction)
        .method("Call_AddLifeAfterVideoSuccess", &LevelManagerScript::Call_AddLifeAfterVideoSuccess)
        .method("AIcarStateChange", &LevelManagerScript::AIcarStateChange)
        .method("callAdd", &LevelManagerScript::callAdd)
        .method("Hitbasedfunction", &LevelManagerScript::Hitbasedfunction);
}

void LevelManagerScript::Awake() {}

void LevelManagerScript::Start() {}

int LevelManagerScript::SceneSelectionToLoad() { return 0; }

void LevelManagerScript::CarParkingfunction() {}

void LevelManagerScript::CheckPointFunction() {}

void LevelManagerScript::TargetBased() {}

void LevelManagerScript::TimerRacegamePLay() {}

void LevelManagerScript::Tailingplayer() {}

void LevelManagerScript::ActivateCheckpoint() {}

void LevelManagerScript::TimeBasedgameplay() {}

void LevelManagerScript::CheckLevelComplition() {}

void LevelManagerScript::DelayLC() {}

int LevelManagerScript::StarGivingPolicy() { return 0; }

int LevelManagerScript::Scoregiving() { return 0; }

void LevelManagerScript::PlayerhitAiFunction() {}

void LevelManagerScript::Call_AddLifeAfterVideoSuccess() {}

std::string LevelManagerScript::GetTargetText() { return {}; }

void LevelManagerScript::AIcarStateChange() {}

void LevelManagerScript::callAdd() {}

void LevelManagerScript::Hitbasedfunction() {}

}  // namespace sr
