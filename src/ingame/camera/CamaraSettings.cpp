#include "ingame/camera/CamaraSettings.h"

#include "gameplay/BusControl.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/StaticVAriables.h"
#include "ingame/UI_handlerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/FollowCameraRig.h"
#include "platform/vehicle/VehicleController.h"

namespace sr {

namespace {

void Show(const ObjPtr<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// A marker found by its tag; the scene's own reference stays when no active object has it
// (a marker that starts hidden).
void FindMarker(ObjPtr<GameObject>& field, const char* tag) {
    if (GameObject* go = GameObject::FindWithTag(tag)) field = go;
}

}  // namespace

void CamaraSettings::Describe(TypeInfo<CamaraSettings>& t) {
    t.base<PassengerCamera>()
        .field("gPivot", &CamaraSettings::gPivot)
        .field("gParentCAm", &CamaraSettings::gParentCAm)
        .field("CockpitView", &CamaraSettings::CockpitView)
        .field("gFPS", &CamaraSettings::gFPS)
        .field("gTPS", &CamaraSettings::gTPS)
        .field("gTopViewCamera", &CamaraSettings::gTopViewCamera)
        .field("gParkPos", &CamaraSettings::gParkPos)
        .field("gReverce", &CamaraSettings::gReverce)
        .field("go_Mirror", &CamaraSettings::go_Mirror)
        .field("_ePreviousCamarastate", &CamaraSettings::_ePreviousCamarastate)
        .field("mscript_RCCref", &CamaraSettings::mscript_RCCref)
        .field("camCount", &CamaraSettings::camCount)
        .method("ChangeCamaraFunction", &CamaraSettings::ChangeCamaraFunction)
        .method("ChangeCameraAngle", &CamaraSettings::ChangeCameraAngle)
        .method("NextView", &CamaraSettings::NextView)
        .method("PAssengerEntryCamara", &CamaraSettings::PAssengerEntryCamara)
        .method("ResetCAmarapos", &CamaraSettings::ResetCAmarapos)
        .method("ReverseCamara", &CamaraSettings::ReverseCamara)
        .method("Resetcamaraposfordirve", &CamaraSettings::Resetcamaraposfordirve)
        .method("Frontcam", &CamaraSettings::Frontcam);
}

void CamaraSettings::Awake() {
    Instance.Take(this);
    Current.Take(this);
    FindMarker(gFPS, "gFPS");
    FindMarker(gTPS, "gTPS");
    FindMarker(gTopViewCamera, "TopViewCamera");
    FindMarker(go_Mirror, "gMirror");
    FindMarker(gParkPos, "PPC");
    FindMarker(gReverce, "RVC");
    StaticVAriables::mCamaraState = eCAMARA_TYPE::Cockpit;
}

void CamaraSettings::Start() {
    // The level enters play at creation, so this first toggle opens every level in the
    // third-person view.
    Invoke(&CamaraSettings::ChangeCamaraFunction, 0.001f);
    if (LevelManagerScript* lm = LevelManagerScript::Instance.get())
        if (GameObject* car = lm->_goPlayerCar.get())
            if (auto* vc = car->GetComponent<VehicleController>()) mscript_RCCref = vc;
}

void CamaraSettings::OnDestroy() {}

void CamaraSettings::ChangeCamaraFunction() {
    if (StaticVAriables::mGameState != eGAME_STATE::GamePlay) return;
    switch (StaticVAriables::mCamaraState) {
        case eCAMARA_TYPE::Cockpit:
            StaticVAriables::mCamaraState = eCAMARA_TYPE::ThirdPerson;
            ThirdPersonPose();
            // The previous view is deliberately not recorded on the way out of the cockpit:
            // the passenger view then returns the player to the cockpit.
            return;
        case eCAMARA_TYPE::ThirdPerson:
            StaticVAriables::mCamaraState = eCAMARA_TYPE::Cockpit;
            CockpitPose();
            break;
        case eCAMARA_TYPE::TopViewCamera:
            Log::Info("Top view camera angle activated");
            break;
        default:
            break;
    }
    _ePreviousCamarastate = StaticVAriables::mCamaraState;
    Show(gParkPos, false);
}

void CamaraSettings::ChangeCameraAngle() {
    ++camCount;
    Log::Info("CamCount::{}", camCount);
    if (camCount == 1) {
        ThirdPersonPose();
    } else if (camCount == 2) {
        CockpitPose();
    } else if (camCount == 3) {
        TopPose();
        camCount = 0;
    }
}

void CamaraSettings::NextView() {
    if (StaticVAriables::mGameState != eGAME_STATE::GamePlay) return;
    switch (StaticVAriables::mCamaraState) {
        case eCAMARA_TYPE::Cockpit:
            StaticVAriables::mCamaraState = eCAMARA_TYPE::TopViewCamera;
            TopPose();
            break;
        case eCAMARA_TYPE::TopViewCamera:
            StaticVAriables::mCamaraState = eCAMARA_TYPE::ThirdPerson;
            ThirdPersonPose();
            break;
        default:
            // Third person goes to the cockpit; the passenger and reverse views only record.
            ChangeCamaraFunction();
            return;
    }
    // Recorded, so that the children's boarding hands back the view the player chose.
    _ePreviousCamarastate = StaticVAriables::mCamaraState;
    Show(gParkPos, false);
}

void CamaraSettings::PAssengerEntryCamara() {
    if (StaticVAriables::mGameState != eGAME_STATE::GamePlay) return;
    StaticVAriables::mCamaraState = eCAMARA_TYPE::Parking;
    Show(gParkPos, true);
    ApplyView(gParkPos);
    SetCarControl(false);
    if (UI_handlerScript* hud = UI_handlerScript::Instance.get()) hud->DisableControl();
}

void CamaraSettings::ResetCAmarapos() {
    Log::Info("Current State:{}", EnumName(_ePreviousCamarastate));
    Show(gParkPos, false);
    if (StaticVAriables::mGameState == eGAME_STATE::GamePlay &&
        _ePreviousCamarastate != eCAMARA_TYPE::TopViewCamera) {
        // Set to the view before the recorded one, so that the toggle lands on the recorded
        // one.
        StaticVAriables::mCamaraState = _ePreviousCamarastate == eCAMARA_TYPE::Cockpit
                                            ? eCAMARA_TYPE::ThirdPerson
                                            : eCAMARA_TYPE::Cockpit;
        ChangeCamaraFunction();
    } else {
        // The toggle knows only third person and the cockpit, and refuses outside play
        // (the children can finish boarding under the pause page): the view comes back
        // here, so that the state and the camera agree once play resumes.
        RestoreView(_ePreviousCamarastate);
    }
    SetCarControl(true);
    if (UI_handlerScript* hud = UI_handlerScript::Instance.get()) hud->Enablecontrol();
}

void CamaraSettings::RestoreView(eCAMARA_TYPE view) {
    if (view == eCAMARA_TYPE::TopViewCamera) {
        StaticVAriables::mCamaraState = view;
        TopPose();
    } else if (view == eCAMARA_TYPE::Cockpit) {
        StaticVAriables::mCamaraState = view;
        CockpitPose();
    } else {
        StaticVAriables::mCamaraState = eCAMARA_TYPE::ThirdPerson;
        ThirdPersonPose();
    }
}

void CamaraSettings::ReverseCamara() {
    // The cockpit view stays while reversing, and so does the top view, which sees
    // behind the bus as well as in front.
    if (StaticVAriables::mCamaraState == eCAMARA_TYPE::Cockpit ||
        StaticVAriables::mCamaraState == eCAMARA_TYPE::TopViewCamera)
        return;
    StaticVAriables::mCamaraState = eCAMARA_TYPE::Reverse;
    ApplyView(gReverce);
}

void CamaraSettings::Resetcamaraposfordirve() {
    if (StaticVAriables::mCamaraState != eCAMARA_TYPE::Reverse) return;
    ApplyView(gTPS);
    StaticVAriables::mCamaraState = eCAMARA_TYPE::ThirdPerson;
}

void CamaraSettings::Frontcam() {
    ChangeCamaraFunction();
    if (UI_handlerScript* hud = UI_handlerScript::Instance.get()) hud->Enablecontrol();
}

void CamaraSettings::ApplyView(GameObject* marker) {
    if (!gPivot || !marker) return;
    Transform* pivot = gPivot->transform();
    const Transform* m = marker->transform();
    pivot->setLocalPosition(m->localPosition());
    pivot->setLocalEulerAngles(m->localEulerAngles());
}

void CamaraSettings::ThirdPersonPose() {
    ShowMirror(false);
    ApplyView(gTPS);
    DisableFreeLook();
    SetCockpitOverlay(false);
    SetCarControlsOrder(-1);
}

void CamaraSettings::CockpitPose() {
    ShowMirror(true);
    SetCockpitOverlay(true);
    ApplyView(gFPS);
    EnableFollowRig();
    SetCarControlsOrder(1);
    // The free look belongs to the cockpit: once the other views had switched it off,
    // nothing would ever let the driver look round again.
    SetFreeLook(true);
}

void CamaraSettings::TopPose() {
    ShowMirror(false);
    ApplyView(gTopViewCamera);
    DisableFreeLook();
    SetCockpitOverlay(false);
    SetCarControlsOrder(-1);
}

void CamaraSettings::ShowMirror(bool on) { Show(go_Mirror, on); }

void CamaraSettings::SetCockpitOverlay(bool on) {
    if (CockpitView) CockpitView->setEnabled(on);
}

void CamaraSettings::DisableFreeLook() { SetFreeLook(false); }

void CamaraSettings::SetFreeLook(bool on) {
    // The touch free-look control is looked up by name: it is optional on the pivot.
    if (!gPivot) return;
    if (auto* look = dynamic_cast<Behaviour*>(gPivot->GetComponent("CameraTouchMovementControl")))
        look->setEnabled(on);
}

void CamaraSettings::EnableFollowRig() {
    if (!gParentCAm) return;
    if (auto* rig = gParentCAm->GetComponent<FollowCameraRig>()) rig->setEnabled(true);
}

void CamaraSettings::SetCarControlsOrder(int order) {
    UI_handlerScript* hud = UI_handlerScript::Instance.get();
    if (!hud || !hud->go_CarControls) return;
    if (auto* canvas = hud->go_CarControls->GetComponent<Canvas>()) canvas->setSortingOrder(order);
}

void CamaraSettings::SetCarControl(bool on) {
    if (!mscript_RCCref) {
        // The bus may have been built after this behaviour started (a respawn, a test).
        if (LevelManagerScript* lm = LevelManagerScript::Instance.get())
            if (GameObject* car = lm->_goPlayerCar.get())
                mscript_RCCref = car->GetComponent<VehicleController>();
    }
    if (!mscript_RCCref) return;
    // The view may come back under the pause page or with the boarding still going on.
    if (on)
        BusControl::GiveBack(mscript_RCCref.get());
    else
        mscript_RCCref->setCanControl(false);
}

}  // namespace sr
