#include "ingame/UI_handlerScript.h"

#include <fmt/format.h>

#include <cmath>

#include "gameplay/AI_Followrscript.h"
#include "gameplay/BusControl.h"
#include "gameplay/Coins.h"
#include "gameplay/ExitPrompt.h"
#include "gameplay/GAmeplayScript.h"
#include "gameplay/KitDoor.h"
#include "gameplay/LevelChoice.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/LevelTable.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/RewardedVideo.h"
#include "gameplay/StaticVAriables.h"
#include "ingame/camera/CamaraSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "shared/AudioManager.h"
#include "shared/FrontEnd.h"
#include "shared/PopUpAnimationEffects.h"
#include "shared/SoundManager.h"

namespace sr {

namespace {

using GS = eGAME_STATE;

// The state lives outside the HUD, so it outlasts this object and a write is visible to all
// readers at once. Writing it does not notify the traffic; that takes a separate
// TrafficFollowsState call.
GS State() { return StaticVAriables::mGameState; }
void SetState(GS s) { StaticVAriables::mGameState = s; }

LevelManagerScript* LevelManager() { return LevelManagerScript::Instance.get(); }

// Null both without a level manager and with a manager that has no bus yet, so callers test one
// pointer for both cases.
GameObject* PlayerCar() {
    LevelManagerScript* lm = LevelManager();
    return lm ? lm->_goPlayerCar.get() : nullptr;
}

// The level end has begun: the bus rolls to a stop, the children get off and the
// level-complete page follows. Nothing may fail the level or pause it any more.
bool LevelOver() {
    LevelManagerScript* lm = LevelManager();
    return lm && lm->levelEndStarted();
}

AI_Followrscript* Gauge() {
    GameObject* car = PlayerCar();
    if (!car) return nullptr;
    auto* gauge = car->GetComponent<AI_Followrscript>();
    return gauge ? gauge : car->GetComponentInChildren<AI_Followrscript>(true);
}

// The call carries no state with it, so SetState has to come first where the traffic is meant to
// see the new value.
void TrafficFollowsState() {
    if (LevelManagerScript* lm = LevelManager()) lm->AIcarStateChange();
}

void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// The destination is not a parameter: a caller that wants a particular scene writes
// StaticVAriables::_SceneToLoad before calling. With no object to ask, the current world is used,
// and with no world nothing is loaded.
void LoadLoadingScene(GameObject* self) {
    World* w = self ? self->world() : World::current();
    if (w) w->sceneManager().LoadScene("LoadingScene");
}

}  // namespace

void UI_handlerScript::Describe(TypeInfo<UI_handlerScript>& t) {
    t.base<LevelHud>()
        .field("GameplayTimer", &UI_handlerScript::GameplayTimer)
        .field("Gametask", &UI_handlerScript::Gametask)
        .field("go_HUDbuttons", &UI_handlerScript::go_HUDbuttons)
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
        .field("mtMyscore", &UI_handlerScript::mtMyscore)
        .field("mtBestScore", &UI_handlerScript::mtBestScore)
        .field("_goStar1", &UI_handlerScript::_goStar1)
        .field("_goStar2", &UI_handlerScript::_goStar2)
        .field("_goStar3", &UI_handlerScript::_goStar3)
        .field("_FailReason", &UI_handlerScript::_FailReason)
        .method("OnButtonclick", &UI_handlerScript::OnButtonclick,
                {"Instruction", "Close", "Pause", "Drive", "Reverse", "Retry", "Home", "More",
                 "Next", "Resume", "SoundOn"})
        .method("OnBtn_Click", &UI_handlerScript::OnBtn_Click, {"Close", "Continue"})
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

// Others (the level manager, the bus's triggers) may reach the HUD from their own
// Start, so it is known as soon as the scene is awake.
void UI_handlerScript::Awake() {
    Instance.Take(this);
    Current.Take(this);
}

void UI_handlerScript::OnDestroy() {
    // The more-games strip shown with the level-complete page leaves with the level.
    if (levelWon_) KitDoor::ShowMoreGamesStrip(false);
}

// Calling Call_AddLife every frame would queue one time stop per frame; the ones still
// pending after "Continue" would freeze the game again.
bool UI_handlerScript::addLifePending() const {
    return (mg_LifeObj && mg_LifeObj->activeSelf()) || IsInvoking(&UI_handlerScript::StopTime);
}

void UI_handlerScript::Start() {
    Instance.Take(this);
    Current.Take(this);
    SetTaskMission();
    mscript_RCCref = PlayerCarController();
    ChangingDrivedotton();
    Invoke(&UI_handlerScript::OnShowInstruction, 0.2f);
}

void UI_handlerScript::Update() {
    HoldUnderExitPrompt();
    float timer = LevelManagerScript::GamePlayTimer;
    if (!(timer > 0.0f)) return;
    // A time-out's 00:00 stays until a bought respawn puts the level back in play.
    if (failCause_ == FailCause::TimeUp && State() != GS::GamePlay) return;
    // A runaway timer value must not overflow the minutes.
    double whole = std::ceil(static_cast<double>(timer));
    if (whole > 1e9) whole = 1e9;
    int t = static_cast<int>(whole);
    min = t / 60;
    sec = t % 60;
    if (GameplayTimer) GameplayTimer->setText(fmt::format("{:02}:{:02}", min, sec));
}

// A player asked whether to quit is not driving: the level stands (clock, bus and
// traffic) while the prompt is up, and plays on when it goes ("No", or the back key
// again). Only play is held; the pause page and the other pages stand already.
void UI_handlerScript::HoldUnderExitPrompt() {
    const bool up = ExitPrompt::Up();
    if (up && !heldForExitPrompt_ && State() == GS::GamePlay && !LevelOver()) {
        heldForExitPrompt_ = true;
        SetState(GS::None);
        SetCarControl(false);
        TrafficFollowsState();
        Log::Info("Level held under the exit prompt");
    } else if (!up && heldForExitPrompt_) {
        heldForExitPrompt_ = false;
        // At once, not by a delayed call: the add-life popup may have stopped time.
        ChangeState();
    }
}

// A controller on the bus object itself wins over one on a child. The result is null if there is
// no bus or no controller, and callers have to test for it.
VehicleController* UI_handlerScript::PlayerCarController() const {
    GameObject* car = PlayerCar();
    if (!car) return nullptr;
    if (auto* vc = car->GetComponent<VehicleController>()) return vc;
    return car->GetComponentInChildren<VehicleController>(true);
}

void UI_handlerScript::SetCarControl(bool on) {
    if (!mscript_RCCref) mscript_RCCref = PlayerCarController();
    if (!mscript_RCCref) return;
    if (on)
        BusControl::GiveBack(mscript_RCCref.get());
    else
        mscript_RCCref->setCanControl(false);
}

// Pages animate on routines of the HUD itself. A scene without the page (or without
// its animation) still gets the state, or the level would wait in None for good.
void UI_handlerScript::StartPageEntry(GameObject* page, eGAME_STATE next) {
    // With an animation the next state is handed to the routine; without one it is set before this
    // call returns. A caller that wants None during the entry therefore sets it before calling,
    // since None written afterwards would wipe out the page's state and leave its buttons dead.
    auto* anim = page ? page->GetComponent<PopUpAnimationEffects>() : nullptr;
    if (anim)
        StartCoroutine(anim->OnEntryAnimation(next));
    else
        SetState(next);
}

// Takes no state, unlike the entry: the caller decides what follows. A page without the animation
// is hidden at once, while an animated one is left to its routine.
void UI_handlerScript::StartPageExit(GameObject* page) {
    if (!page) return;
    if (auto* anim = page->GetComponent<PopUpAnimationEffects>())
        StartCoroutine(anim->OnExitAnimation());
    else
        page->SetActive(false);
}

void UI_handlerScript::SetSprite(GameObject* go, const Sprite& s) {
    if (!go) return;
    if (auto* img = go->GetComponent<Image>()) img->setSprite(s);
}

// With no level manager the label is set to an empty text, which also removes whatever the scene
// had put there.
void UI_handlerScript::SetTaskMission() {
    std::string task;
    if (LevelManagerScript* lm = LevelManager()) task = lm->GetTargetText();
    if (Gametask) Gametask->setText(task);
}

// None comes first so that the panel's "Close" does nothing until the entry has set Instruction.
// Control is taken from the bus here and returns through ChangeState on levels 21 to 25, or
// through OnResume after a pause.
void UI_handlerScript::OnShowInstruction() {
    SetState(GS::None);
    DisableHUDcomponents();
    Show(go_instruction, true);
    SetCarControl(false);
    StartPageEntry(go_instruction, GS::Instruction);
    TrafficFollowsState();
}

void UI_handlerScript::CloseInstruction() {
    StartPageExit(go_instruction);
    SetState(GS::None);
    if (!Prefs::HasKey(PrefKeys::Tutorial)) {
        Invoke(&UI_handlerScript::ShowTutorial, 0.4f);
        return;
    }
    Invoke(&UI_handlerScript::ChangeState, 0.0f);
    Invoke(&UI_handlerScript::EnableHUDcomponents, 0.2f);
}

void UI_handlerScript::ShowTutorial() {
    SetState(GS::None);
    Show(go_tutorial, true);
    Invoke(&UI_handlerScript::EnableHUDcomponents, 0.2f);
}

void UI_handlerScript::CloseTutorial() {
    Prefs::SetInt(PrefKeys::Tutorial, 1);
    StartPageExit(go_tutorial);
    SetState(GS::None);
    Invoke(&UI_handlerScript::ChangeState, 0.0f);
}

void UI_handlerScript::ChangeState() {
    SetState(GS::GamePlay);
    TrafficFollowsState();
    // Play is where the bus is driven: whatever handed it back while the level was not
    // in play (the children boarding under the tutorial, the pause page, a reopened
    // instruction panel whose boarding had long been done) was refused, and levels past
    // the boarding ones have no boarding to hand it back at all.
    mscript_RCCref = PlayerCarController();
    SetCarControl(true);
}

void UI_handlerScript::EnableHUDcomponents() {
    Show(go_HUDbuttons, true);
    Show(go_CarControls, true);
    if (go_CarControls)
        if (auto* canvas = go_CarControls->GetComponent<Canvas>()) canvas->setEnabled(true);
    if (StaticVAriables::mLevelstate == eLEVEL_TYPE::Tailing) {
        Show(go_AIfollowBar, true);
        if (AI_Followrscript* gauge = Gauge()) gauge->InitializeItems();
    } else {
        Show(go_AIfollowBar, false);
    }
}

// The gauge bar is hidden whatever the level type; EnableHUDcomponents brings it back for tailing
// levels only.
void UI_handlerScript::DisableHUDcomponents() {
    Show(go_HUDbuttons, false);
    Show(go_CarControls, false);
    Show(go_AIfollowBar, false);
}

void UI_handlerScript::Enablecontrol() { Show(go_CarControls, true); }

void UI_handlerScript::DisableControl() { Show(go_CarControls, false); }

void UI_handlerScript::OnButtonclick(std::string btnName) {
    // The pause page or the panel would stay up under the level-complete page.
    if (LevelOver() && (btnName == "Instruction" || btnName == "Pause")) return;
    if (btnName == "Instruction") {
        SetState(GS::None);
        Invoke(&UI_handlerScript::OnShowInstruction, 0.0f);
        return;
    }
    const GS state = State();
    auto leaveWith = [&](const char* step) {
        SetState(GS::None);
        Invoke(step, 0.0f);
    };
    switch (state) {
        case GS::Instruction:
            if (btnName == "Close") {
                leaveWith("CloseInstruction");
                int level = LevelChoice::Level();
                GameObject* car = PlayerCar();
                const LevelTable& levels = LevelTable::Current();
                if (car && levels.BoardsChildren(level))
                    car->SendMessage(levels.ChildGroup(level) == 1 ? &GAmeplayScript::StepInAnim
                                                                   : &GAmeplayScript::StepInAnim1);
            }
            break;
        case GS::GamePlay:
            if (btnName == "Pause") {
                leaveWith("OnPauseClick");
            } else if (btnName == "Drive") {
                if (auto* vc = PlayerCarController()) vc->SetDrive();
                ChangingDrivedotton();
                if (CamaraSettings* cam = CamaraSettings::Instance.get())
                    cam->Resetcamaraposfordirve();
            } else if (btnName == "Reverse") {
                if (auto* vc = PlayerCarController()) vc->SetReverse();
                ChangingReversebutton();
                if (CamaraSettings* cam = CamaraSettings::Instance.get()) cam->ReverseCamara();
            }
            break;
        case GS::LevelFailed:
            if (btnName == "Retry")
                leaveWith("OnRetryClick");
            else if (btnName == "Home")
                leaveWith("OnMenuClick");
            else if (btnName == "More")
                MoreGames();  // it leaves the sound alone
            break;
        case GS::LevelComplete:
            if (btnName == "Retry")
                leaveWith("OnRetryClick");
            else if (btnName == "Next")
                Invoke(&UI_handlerScript::OnNextLevelClick,
                       0.0f);  // the menu opens its level page on this state
            else if (btnName == "Home")
                leaveWith("OnMenuClick");
            break;
        case GS::Pause:
            if (btnName == "Resume")
                leaveWith("OnResume");
            else if (btnName == "Retry")
                leaveWith("OnRetryClick");
            else if (btnName == "Home")
                leaveWith("OnMenuClick");
            else if (btnName == "SoundOn")
                SoundOnbutton();
            else if (btnName == "More")
                MoreGames();
            break;
        default:
            break;
    }
}

void UI_handlerScript::OnPauseClick() {
    DisableHUDcomponents();
    Show(_goPause, true);
    SetCarControl(false);
    pauseHold_.Hold(PlayerCar());
    StartPageEntry(_goPause, GS::Pause);
    TrafficFollowsState();
    ShowSoundState();
}

void UI_handlerScript::OnclosePause() { StartPageExit(_goPause); }

void UI_handlerScript::OnResume() {
    OnclosePause();
    pauseHold_.Release(PlayerCar());
    SetState(GS::None);
    // The bus comes back with play (ChangeState), unless the boarding or a passenger
    // still has it.
    Invoke(&UI_handlerScript::EnableHUDcomponents, 0.0f);
    Invoke(&UI_handlerScript::ChangeState, 0.0f);
}

// Shows exactly one of the two lamps; deacivateSignal is the way to show neither.
void UI_handlerScript::SetuiSignal(bool val) {
    Show(Greensignal, val);
    Show(RedSignal, !val);
}

void UI_handlerScript::deacivateSignal() {
    Show(Greensignal, false);
    Show(RedSignal, false);
}

// Sets both pictures so that one button is lit and the other dimmed. ChangingReversebutton is its
// mirror image, and changing one picture alone would show two active gears or none.
void UI_handlerScript::ChangingDrivedotton() {
    SetSprite(_goDrive, SActivedrive);
    SetSprite(_goReverce, SdisReverse);
}

void UI_handlerScript::ChangingReversebutton() {
    SetSprite(_goDrive, SdisDrive);
    SetSprite(_goReverce, SActivereverse);
}

// The pause page's sound button is the game's sound switch, and its picture always tells
// the truth: a pause or "More" never flips it, only a press does, and it flips the sound.
void UI_handlerScript::SoundOnbutton() {
    AudioManager::SetSound(!StaticVAriables::sv_bsound);
    // The picture is read back from the switch after the change, so it shows what was really set
    // and not what was asked for.
    ShowSoundState();
}

void UI_handlerScript::ShowSoundState() {
    sound = StaticVAriables::sv_bsound ? 1 : 0;
    // The picture index runs opposite to the flag: sound 1 uses picture 0 and sound 0 uses picture
    // 1. With too few pictures an empty sprite is set, which avoids reading past the end.
    const size_t i = sound ? 0 : 1;
    SetSprite(_SoundOn, i < soundButton.size() ? soundButton[i] : Sprite());
}

void UI_handlerScript::Call_AddLife() {
    // The gauge calls this every frame its needle sits at an end: one popup, one
    // pending stop, or time would freeze again right after "Continue".
    bool popupUp = mg_LifeObj && mg_LifeObj->activeSelf();
    if (popupUp || IsInvoking(&UI_handlerScript::StopTime) || LevelOver()) return;
    // Only the tailing gauge asks for a life this way: the followed car got away.
    failCause_ = FailCause::LostCar;
    Show(mg_LifeObj, true);
    Invoke(&UI_handlerScript::StopTime, 0.5f);
}

void UI_handlerScript::StopTime() {
    // The level was won in the half second since the offer: the offer goes.
    if (LevelOver()) {
        Show(mg_LifeObj, false);
        return;
    }
    Time::setTimeScale(0.0f);
}

void UI_handlerScript::ShowLevelFailed() {
    if (LevelOver()) return;
    // The level manager gives up with a second still on the clock (it shows whole
    // seconds, rounded up); once the time is up the clock says so.
    if (LevelManagerScript::GamePlayTimer <= 1.0f) {
        failCause_ = FailCause::TimeUp;
        if (GameplayTimer) GameplayTimer->setText("00:00");
    } else {
        failCause_ = FailCause::Crash;
    }
    LevelManagerScript* lm = LevelManager();
    if (lm && lm->RespawnRef) {
        Show(mg_LifeObj, true);
        Time::setTimeScale(0.0f);
        return;
    }
    Show(mg_LifeObj, false);
    if (State() == GS::LevelFailed) return;
    LevelFailedSequence();
}

void UI_handlerScript::ShowFailCause() {
    if (!_FailReason) return;
    switch (failCause_) {
        case FailCause::TimeUp:
            _FailReason->setText(
                "Time ran out before the job was done.\nWatch the clock and try again.");
            break;
        case FailCause::LostCar:
            _FailReason->setText(
                "The car you were following got away.\nKeep it in sight and try again.");
            break;
        case FailCause::Crash:
            _FailReason->setText("You bumped into another car.\nMind the traffic and try again.");
            break;
    }
}

void UI_handlerScript::LevelFailedSequence() {
    ShowFailCause();
    Invoke(&UI_handlerScript::CallAdd, 0.2f);
    TrafficFollowsState();
    SetState(GS::None);
    SetCarControl(false);
    Show(_goLevelfailed, true);
    StartPageEntry(_goLevelfailed, GS::LevelFailed);
    Log::Info("Level failed");
    DisableHUDcomponents();
    int& fails = StaticVAriables::LevelfailedCount;
    if (fails <= 5) {
        ++fails;
        if (fails >= 5) fails = 0;
    }
    if (SoundManager* snd = SoundManager::staticscript_soundMgr.get()) snd->LevelFail();
}

void UI_handlerScript::OnBtn_Click(std::string BtnName) {
    if (BtnName == "Close") {
        HideAddLife();
        if (State() != GS::LevelFailed && !LevelOver()) LevelFailedSequence();
    }
    if (BtnName == "Continue" && LevelOver()) {
        HideAddLife();
        return;
    }
    if (BtnName == "Continue") {
        // The video plays while the level's clock stands still; only a video watched to
        // the end brings the bus back. Without the kit the popup stays and "Close" works.
        ObjPtr<UI_handlerScript> self(this);
        RewardedVideo::Request("AddLife", [self](bool rewarded) {
            if (rewarded && self) self->Respawn();
        });
    }
}

// The popup goes and time runs again, with no stop left pending: a stop still pending
// from the gauge would freeze time with no popup to leave by.
void UI_handlerScript::HideAddLife() {
    Show(mg_LifeObj, false);
    CancelInvoke(&UI_handlerScript::StopTime);
    Time::setTimeScale(1.0f);
}

void UI_handlerScript::MoreGames() { KitDoor::ShowMoreGames(); }

void UI_handlerScript::Respawn() {
    LevelManagerScript* lm = LevelManager();
    if (LevelOver()) {  // a video that ended after the win buys nothing and breaks nothing
        HideAddLife();
        return;
    }
    GameObject* car = PlayerCar();
    GameObject* point = lm ? lm->RespawnRef.get() : nullptr;
    Rigidbody* body = car ? car->GetComponent<Rigidbody>() : nullptr;
    // On a follow level the chance is the car close ahead again: a fixed point would
    // leave the bus out of the gauge's reach (or put it past lines it never crossed).
    AI_Followrscript* gauge =
        StaticVAriables::mLevelstate == eLEVEL_TYPE::Tailing ? Gauge() : nullptr;
    if (gauge && gauge->Restart()) {
        // the bus stays where it is, on the car's road
    } else if (car && point) {
        Vector3 pos = point->transform()->position();
        Quaternion rot = point->transform()->rotation();
        car->transform()->setPosition(pos);
        car->transform()->setRotation(rot);
        if (body) {
            body->MovePosition(pos);
            body->MoveRotation(rot);
        }
    }
    HideAddLife();
    if (lm) lm->Call_AddLifeAfterVideoSuccess();
    TrafficFollowsState();  // back in play: the traffic and the car ahead drive on
    if (body) body->setVelocity(Vector3(0.0f));
}

void UI_handlerScript::ResetAfterVidoe() {
    Show(mg_LifeObj, false);
    CancelInvoke(&UI_handlerScript::StopTime);
    if (LevelManagerScript* lm = LevelManager()) lm->Call_AddLifeAfterVideoSuccess();
}

// Each result page runs its own page actions: the won level's are the ones that open
// the rate and share prompts, report achievements and show the level-complete ad.
void UI_handlerScript::CallAdd() { KitDoor::Run(levelWon_ ? PageType::LC : PageType::LF); }

void UI_handlerScript::EnanbleLEvelCompleted() {
    levelWon_ = true;
    SetState(GS::None);
    SetCarControl(false);
    Invoke(&UI_handlerScript::ShowLevelcompleted, 0.6f);
}

void UI_handlerScript::ShowLevelcompleted() {
    Show(go_Levelcompleted, true);
    Invoke(&UI_handlerScript::CallAdd, 0.2f);
    StartPageEntry(go_Levelcompleted, GS::LevelComplete);
    DisableHUDcomponents();
    ShowScore();
    ShowStarAndScore();
    TrafficFollowsState();
    if (SoundManager* snd = SoundManager::staticscript_soundMgr.get()) snd->LevelWin();
    // A won level is where the kit shows one of the makers' other games.
    KitDoor::ShowMoreGamesStrip(true);
}

void UI_handlerScript::ShowScore() {
    if (mtMyscore) mtMyscore->setText(std::to_string(StaticVAriables::_iScore));
    // Despite its name this label gets the coin balance, not a highest score.
    if (mtBestScore) mtBestScore->setText(std::to_string(Coins::Balance()));
}

// The stars stay as the page lays them out; StaticVAriables::_iStarNo has the count.
void UI_handlerScript::ShowStarAndScore() {}

void UI_handlerScript::OnNextLevelClick() {
    if (StaticVAriables::_iCurrentLevel < LevelTable::Current().Count())
        ++StaticVAriables::_iCurrentLevel;
    StaticVAriables::_SceneToLoad = FrontEnd::LevelPageScene();
    LoadLoadingScene(gameObject());
}

// The scene the button was pressed in, not whatever the last menu stored: a level
// opened straight from the command line (or any way but the menus) replays itself.
void UI_handlerScript::OnRetryClick() {
    World* w = gameObject() ? gameObject()->world() : World::current();
    if (w) StaticVAriables::_SceneToLoad = w->activeScene().name();
    LoadLoadingScene(gameObject());
}

void UI_handlerScript::OnMenuClick() {
    StaticVAriables::_SceneToLoad = FrontEnd::HomeScene();
    LoadLoadingScene(gameObject());
}

}  // namespace sr
