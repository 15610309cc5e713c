#include "ingame/UI_handlerScript.h"

#include "platform/core/Statics.h"
#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(UI_handlerScript)
SR_STATIC_RESET(UI_handlerScript::Instance.reset())

void UI_handlerScript::Describe(TypeInfo<UI_handlerScript>& t) {
    // TODO(register when ui lands): GameplayTimer
    // TODO(register when ui lands): Gametask
    // TODO(register when vehicle lands): MyuibuttonScript
    // TODO(register when ui lands): mtMyscore
    // TODO(register when ui lands): mtBestScore
    t.field("go_HUDbuttons", &UI_handlerScript::go_HUDbuttons)
        .field("go_CarControls", &UI_handlerScript::go_CarControls)
        .field("go_instruction", &UI_handlerScript::go_instruction)
        .field("go_tutorial", &UI_handlerScript::go_tutorial)
        .field("go_AIfollowBar", &UI_handlerScript::go_AIfollowBar)
        .field("_goDrive", &UI_handlerScript::_goDrive)
        .field("_goReverce", &UI_handlerScript::_goReverce)
        .field("SActivedrive", &UI_handlerScript::SActivedrive)
        .field("SActivereverse", &UI_handlerScript::SActivereverse)
        .field("SdisDrive", &UI_handlerScript::SdisDrive)
        .field("SdisReverse", &UI_handlerScript::SdisReverse)
        .field("RedSignal", &UI_handlerScript::RedSignal)
        .field("Greensignal", &UI_handlerScript::Greensignal)
        .field("_goPause", &UI_handlerScript::_goPause)
        .field("min", &UI_handlerScript::min)
        .field("sec", &UI_handlerScript::sec)
        .field("_SoundOn", &UI_handlerScript::_SoundOn)
        .field("soundButton", &UI_handlerScript::soundButton)
        .field("sound", &UI_handlerScript::sound)
        .field("_goLevelfailed", &UI_handlerScript::_goLevelfailed)
        .field("mg_LifeObj", &UI_handlerScript::mg_LifeObj)
        .field("go_Levelcompleted", &UI_handlerScript::go_Levelcompleted)
        .field("_goStar1", &UI_handlerScript::_goStar1)
        .field("_goStar2", &UI_handlerScript::_goStar2)
        .field("_goStar3", &UI_handlerScript::_goStar3)
        .method("OnButtonclick", &UI_handlerScript::OnButtonclick)
        .method("OnBtn_Click", &UI_handlerScript::OnBtn_Click)
        .method("SetTaskMission", &UI_handlerScript::SetTaskMission)
        .method("OnShowInstruction", &UI_handlerScript::OnShowInstruction)
        .method("CloseInstruction", &UI_handlerScript::CloseInstruction)
        .method("ShowTutorial", &UI_handlerScript::ShowTutorial)
        .method("CloseTutorial", &UI_handlerScript::CloseTutorial)
        .method("ChangeState", &UI_handlerScript::ChangeState)
        .method("EnableHUDcomponents", &UI_handlerScript::EnableHUDcomponents)
        .method("DisableHUDcomponents", &UI_handlerScript::DisableHUDcomponents)
        .method("Enablecontrol", &UI_handlerScript::Enablecontrol)
        .method("DisableControl", &UI_handlerScript::DisableControl)
        .method("OnPauseClick", &UI_handlerScript::OnPauseClick)
        .method("OnclosePause", &UI_handlerScript::OnclosePause)
        .method("OnResume", &UI_handlerScript::OnResume)
        .method("SetuiSignal", &UI_handlerScript::SetuiSignal)
        .method("deacivateSignal", &UI_handlerScript::deacivateSignal)
        .method("ChangingDrivedotton", &UI_handlerScript::ChangingDrivedotton)
        .method("ChangingReversebutton", &UI_handlerScript::ChangingReversebutton)
        .method("SoundOnbutton", &UI_handlerScript::SoundOnbutton)
        .method("Call_AddLife", &UI_handlerScript::Call_AddLife)
        .method("StopTime", &UI_handlerScript::StopTime)
        .method("ShowLevelFailed", &UI_handlerScript::ShowLevelFailed)
        .method("Respawn", &UI_handlerScript::Respawn)
        .method("ResetAfterVidoe", &UI_handlerScript::ResetAfterVidoe)
        .method("CallAdd", &UI_handlerScript::CallAdd)
        .method("EnanbleLEvelCompleted", &UI_handlerScript::EnanbleLEvelCompleted)
        .method("ShowLevelcompleted", &UI_handlerScript::ShowLevelcompleted)
        .method("ShowScore", &UI_handlerScript::ShowScore)
        .method("ShowStarAndScore", &UI_handlerScript::ShowStarAndScore)
        .method("OnNextLevelClick", &UI_handlerScript::OnNextLevelClick)
        .method("OnRetryClick", &UI_handlerScript::OnRetryClick)
        .method("OnMenuClick", &UI_handlerScript::OnMenuClick);
}

void UI_handlerScript::Start() {}

void UI_handlerScript::Update() {}

void UI_handlerScript::OnButtonclick(std::string /*btnName*/) {}

void UI_handlerScript::OnBtn_Click(std::string /*BtnName*/) {}

void UI_handlerScript::SetTaskMission() {}

void UI_handlerScript::OnShowInstruction() {}

void UI_handlerScript::CloseInstruction() {}

void UI_handlerScript::ShowTutorial() {}

void UI_handlerScript::CloseTutorial() {}

void UI_handlerScript::ChangeState() {}

void UI_handlerScript::EnableHUDcomponents() {}

void UI_handlerScript::DisableHUDcomponents() {}

void UI_handlerScript::Enablecontrol() {}

void UI_handlerScript::DisableControl() {}

void UI_handlerScript::OnPauseClick() {}

void UI_handlerScript::OnclosePause() {}

void UI_handlerScript::OnResume() {}

void UI_handlerScript::SetuiSignal(bool /*val*/) {}

void UI_handlerScript::deacivateSignal() {}

void UI_handlerScript::ChangingDrivedotton() {}

void UI_handlerScript::ChangingReversebutton() {}

void UI_handlerScript::SoundOnbutton() {}

void UI_handlerScript::Call_AddLife() {}

void UI_handlerScript::StopTime() {}

void UI_handlerScript::ShowLevelFailed() {}

void UI_handlerScript::Respawn() {}

void UI_handlerScript::ResetAfterVidoe() {}

void UI_handlerScript::CallAdd() {}

void UI_handlerScript::EnanbleLEvelCompleted() {}

void UI_handlerScript::ShowLevelcompleted() {}

void UI_handlerScript::ShowScore() {}

void UI_handlerScript::ShowStarAndScore() {}

void UI_handlerScript::OnNextLevelClick() {}

void UI_handlerScript::OnRetryClick() {}

void UI_handlerScript::OnMenuClick() {}

void UI_handlerScript::LevelFailedSequence() {}

}  // namespace sr
