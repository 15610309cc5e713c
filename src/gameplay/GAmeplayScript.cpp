#include "gameplay/GAmeplayScript.h"

#include "gameplay/LevelHud.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/PassengerScript.h"
#include "gameplay/StaticVAriables.h"
#include "gameplay/TrafficSignalController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"

namespace sr {

void GAmeplayScript::Describe(TypeInfo<GAmeplayScript>& t) {
    t.field("mbFrontpark", &GAmeplayScript::mbFrontpark)
        .field("mbBackpark", &GAmeplayScript::mbBackpark)
        .field("mbpicked", &GAmeplayScript::mbpicked)
        .field("mbdroped", &GAmeplayScript::mbdroped)
        .field("mbCheckpoint", &GAmeplayScript::mbCheckpoint)
        .field("mbStart", &GAmeplayScript::mbStart)
        .field("mbEnd", &GAmeplayScript::mbEnd)
        .field("mitimer", &GAmeplayScript::mitimer)
        .field("miCarpicktime", &GAmeplayScript::miCarpicktime)
        .field("miCarDroptime", &GAmeplayScript::miCarDroptime)
        .field("mbSignal", &GAmeplayScript::mbSignal)
        .field("StepinSet", &GAmeplayScript::StepinSet)
        .field("StepOutSet", &GAmeplayScript::StepOutSet)
        .field("StepinSet1", &GAmeplayScript::StepinSet1)
        .field("StepOutSet1", &GAmeplayScript::StepOutSet1)
        .method("StepInAnim", &GAmeplayScript::StepInAnim)
        .method("StepInAnim1", &GAmeplayScript::StepInAnim1)
        .method("Signalfunction", &GAmeplayScript::Signalfunction)
        .method("AiCarCollision", &GAmeplayScript::AiCarCollision);
}

namespace {

bool InPlay() { return StaticVAriables::mGameState == eGAME_STATE::GamePlay; }

LevelManagerScript* Manager() { return LevelManagerScript::Instance.get(); }

GameObject* ParentOf(GameObject* go) {
    Transform* p = go->transform()->parent();
    return p ? p->gameObject() : nullptr;
}

void Hide(const ObjPtr<GameObject>& go) {
    if (go) go->SetActive(false);
}

// Hold timers count 10 units a second; `full` units is the hold time.
bool Hold(float& timer, float full) {
    if (timer < full) timer += 10.0f * Time::deltaTime();
    return timer >= full;
}

}  // namespace

void GAmeplayScript::Start() {
    instance.Take(this);
    go_CamaraParent = GameObject::FindWithTag("CamaraParent");
}

void GAmeplayScript::OnTriggerEnter(Collider* other) {
    if (!other) return;
    GameObject* c = other->gameObject();
    if (InPlay()) {
        if (c->CompareTag("AICARS")) {
            Log::Info("Jittt{}", c->name());
            if (auto* lm = Manager()) lm->PlayerhitAiFunction();
        } else if (c->CompareTag("SignalTrigger")) {
            SignalZone(other);
        }
    }
    switch (StaticVAriables::mLevelstate) {
        case eLEVEL_TYPE::Parking:
            if (c->name() == "Front") {
                mbFrontpark = true;
                DeletingObjct = ParentOf(c);
            } else if (c->name() == "Back") {
                mbBackpark = true;
                DeletingObjct = ParentOf(c);
            }
            break;
        case eLEVEL_TYPE::CheckPoint:
            if (c->CompareTag("Checkpoint")) {
                mbCheckpoint = true;
                DeletingObjct = ParentOf(c);
            }
            break;
        case eLEVEL_TYPE::Target_Based:
            if (c->name() == "PickupArea") {
                go_PassengerParent = ParentOf(c);
                mbpicked = true;
                DeletePArkingArea = c;
            } else if (c->name() == "DropArea") {
                mbdroped = true;
                DeletePArkingArea = c;
            } else if (c->name() == "Passenger") {
                go_passenger = c;
                c->SetActive(false);
                if (auto* box = c->GetComponent<BoxCollider>()) box->setEnabled(false);
                DeletingObjct = c;
            }
            break;
        case eLEVEL_TYPE::Time_Based:
        case eLEVEL_TYPE::Tailing:
            if (c->CompareTag("Start"))
                mbStart = true;
            else if (c->CompareTag("End") && mbStart)
                mbEnd = true;
            break;
        default:
            break;
    }
}

void GAmeplayScript::OnTriggerStay(Collider* other) {
    // The indicator follows the light while the bus waits in the zone.
    if (other && other->gameObject()->CompareTag("SignalTrigger")) SignalZone(other);
}

void GAmeplayScript::OnTriggerExit(Collider* other) {
    if (!other) return;
    GameObject* c = other->gameObject();
    if (StaticVAriables::mLevelstate == eLEVEL_TYPE::Parking) {
        if (c->name() == "Front") {
            mbFrontpark = false;
            mitimer = 0.0f;
        } else if (c->name() == "Back") {
            mbBackpark = false;
            mitimer = 0.0f;
        }
    } else if (StaticVAriables::mLevelstate == eLEVEL_TYPE::Target_Based) {
        if (c->name() == "PickupArea")
            mbpicked = false;
        else if (c->name() == "DropArea")
            mbdroped = false;
    }
    if (c->CompareTag("SignalTrigger")) Invoke(&GAmeplayScript::Signalfunction, 0.1f);
}

void GAmeplayScript::SignalZone(Collider* zone) {
    auto* light = zone->gameObject()->GetComponentInParent<TrafficSignalController>();
    // A zone belongs to the traffic driving along its light's forward axis. A bus crossing
    // it the other way (leaving a junction past the oncoming lane's stop line) is not
    // facing that light, and its phase says nothing about the bus's own.
    if (light) {
        Vector3 lightForward = light->transform()->rotation() * Vector3(0, 0, 1);
        Vector3 busForward = transform()->rotation() * Vector3(0, 0, 1);
        if (lightForward.x * busForward.x + lightForward.z * busForward.z < 0.0f) return;
    }
    // Mypos 1 is the red phase; anything else lets the bus through.
    mbSignal = !(light && light->Mypos == 1);
    if (auto* hud = LevelHud::Current.get()) hud->SetuiSignal(mbSignal);
}

void GAmeplayScript::Update() {
    if (!InPlay()) return;
    LevelManagerScript* lm = Manager();

    if (mbpicked) {
        if (Hold(miCarpicktime, 30.0f)) {
            Hide(DeletePArkingArea);
            mbpicked = false;
            PassengerScript::mPassengerstate = ePassengerState::Pickup;
            if (go_PassengerParent)
                if (auto* stop = go_PassengerParent->GetComponent<PassengerScript>())
                    stop->PassengerBehaviuor();
        }
    } else {
        miCarpicktime = 0.0f;
    }

    if (mbdroped) {
        if (Hold(miCarDroptime, 30.0f)) {
            if (PassengerScript::mPassengerstate != ePassengerState::Oncar) {
                // The timer stays full: the drop happens as soon as a child is on board
                // while the bus is still in the area. The rest of the frame (the clock
                // above all) goes on, and the player is told once per stay.
                if (!toldToPickUp_) Log::Info("You should pickup passenger");
                toldToPickUp_ = true;
            } else {
                Hide(DeletePArkingArea);
                mbdroped = false;
                PassengerScript::mPassengerstate = ePassengerState::Drop;
                if (go_PassengerParent)
                    if (auto* stop = go_PassengerParent->GetComponent<PassengerScript>())
                        stop->PassengerBehaviuor();
                if (lm) lm->TargetBased();
            }
        }
    } else {
        miCarDroptime = 0.0f;
        toldToPickUp_ = false;
    }

    if (mbFrontpark && mbBackpark) {
        if (Hold(mitimer, 10.0f)) {
            mbFrontpark = false;
            mbBackpark = false;
            if (lm) lm->CarParkingfunction();
            Hide(DeletingObjct);
        }
    } else {
        mitimer = 0.0f;
    }

    if (mbCheckpoint) {
        mbCheckpoint = false;
        if (lm) {
            lm->CheckPointFunction();
            lm->ActivateCheckpoint();
        }
        Hide(DeletingObjct);
    }

    if (!lm) return;
    lm->TimeBasedgameplay();
    if (mbEnd) lm->TimerRacegamePLay();
    if (mbEnd) lm->Tailingplayer();
}

void GAmeplayScript::StepInAnim() {
    if (StepinSet) StepinSet->SetActive(true);
}

void GAmeplayScript::StepInAnim1() {
    if (StepinSet1) StepinSet1->SetActive(true);
}

void GAmeplayScript::Signalfunction() {
    if (auto* hud = LevelHud::Current.get()) hud->deacivateSignal();
}

void GAmeplayScript::AiCarCollision() {
    if (auto* lm = Manager()) lm->PlayerhitAiFunction();
}

}  // namespace sr
