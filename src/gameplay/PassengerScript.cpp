#include "gameplay/PassengerScript.h"

#include "gameplay/AnimationHandler.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/PassengerCamera.h"
#include "gameplay/StaticVAriables.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/tween/Tween.h"

namespace sr {

SR_STATIC_RESET(PassengerScript::mPassengerstate = ePassengerState::None)

void PassengerScript::Describe(TypeInfo<PassengerScript>& t) {
    t.field("PickPoint", &PassengerScript::PickPoint)
        .field("PickArea", &PassengerScript::PickArea)
        .field("DropArea", &PassengerScript::DropArea)
        .field("DropPOint", &PassengerScript::DropPOint)
        .field("_goPassenger", &PassengerScript::_goPassenger)
        .method("PassengerBehaviuor", &PassengerScript::PassengerBehaviuor)
        .method("OnCompleteWalk", &PassengerScript::OnCompleteWalk)
        .method("OnCompleteidle", &PassengerScript::OnCompleteidle)
        .method("CheckPaasengerState", &PassengerScript::CheckPaasengerState);
}

namespace {

// The view switcher sits on the camera parent; the live one stands in when the parent
// was not found.
PassengerCamera* Camera(const ObjPtr<GameObject>& parent) {
    if (parent)
        if (auto* c = parent->GetComponent<PassengerCamera>()) return c;
    return PassengerCamera::Current.get();
}

// Turns the child about the vertical only, so it never leans towards a lower or higher
// point.
void Face(GameObject* child, const Vector3& point) {
    Vector3 p = point;
    p.y = child->transform()->position().y;
    if (p != child->transform()->position()) child->transform()->LookAt(p);
}

}  // namespace

void PassengerScript::Start() {
    _goCamarParent = GameObject::FindWithTag("CamaraParent");
    _goGetpoint = GameObject::FindWithTag("Getpoint");
    if (StaticVAriables::mGameState == eGAME_STATE::GamePlay) PassengerBehaviuor();
}

void PassengerScript::PassengerBehaviuor() {
    GameObject* child = _goPassenger.get();
    if (!child) return;
    if (!_goGetpoint) _goGetpoint = GameObject::FindWithTag("Getpoint");
    const Vector3 door =
        _goGetpoint ? _goGetpoint->transform()->position() : child->transform()->position();
    switch (mPassengerstate) {
        case ePassengerState::Pickup:
            if (auto* cam = Camera(_goCamarParent)) cam->PAssengerEntryCamara();
            OnCompleteWalk();
            Tween::MoveTo(child, door)
                .time(3.0f)
                .ease(EaseType::linear)
                .onComplete(&PassengerScript::OnCompleteidle, gameObject());
            Face(child, door);
            mPassengerstate = ePassengerState::Oncar;
            Invoke(&PassengerScript::CheckPaasengerState, 4.0f);
            break;
        case ePassengerState::Drop: {
            child->transform()->setPosition(door);
            if (auto* cam = Camera(_goCamarParent)) cam->PAssengerEntryCamara();
            const Vector3 to = DropPOint ? DropPOint->transform()->position() : door;
            Tween::MoveTo(child, to)
                .time(3.0f)
                .ease(EaseType::linear)
                .onComplete(&PassengerScript::OnCompleteidle, gameObject());
            Face(child, to);
            mPassengerstate = ePassengerState::None;
            dropping_ = true;
            Invoke(&PassengerScript::CheckPaasengerState, 1.0f);
            break;
        }
        default:
            break;
    }
}

void PassengerScript::CheckPaasengerState() {
    GameObject* child = _goPassenger.get();
    if (mPassengerstate == ePassengerState::Oncar) {
        if (child) child->SetActive(false);
        if (auto* cam = Camera(_goCamarParent)) cam->ResetCAmarapos();
    } else {
        if (child) child->SetActive(true);
        OnCompleteWalk();
    }
}

void PassengerScript::OnCompleteWalk() {
    if (!_goPassenger) return;
    if (auto* anim = _goPassenger->GetComponent<AnimationHandler>()) anim->WalkToCar();
}

void PassengerScript::OnCompleteidle() {
    Log::Info("Moe Complete");
    if (_goPassenger)
        if (auto* anim = _goPassenger->GetComponent<AnimationHandler>()) anim->RandomIdle();
    if (!dropping_) return;
    dropping_ = false;
    // A drop that leaves the level open (more stops to serve) hands the driving view and
    // the bus back once the child has got off; the last drop ends the level instead.
    LevelManagerScript* lm = LevelManagerScript::Instance.get();
    if (StaticVAriables::mGameState == eGAME_STATE::GamePlay && lm && !lm->levelEndStarted())
        if (auto* cam = Camera(_goCamarParent)) cam->ResetCAmarapos();
}

}  // namespace sr
