#include "gameplay/CharacterAnimSelector.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace sr {

void CharacterAnimSelector::Describe(TypeInfo<CharacterAnimSelector>& t) {
    t.field("run", &CharacterAnimSelector::run)
        .field("walk", &CharacterAnimSelector::walk)
        .field("dead", &CharacterAnimSelector::dead)
        .field("idle", &CharacterAnimSelector::idle)
        .field("dancing", &CharacterAnimSelector::dancing)
        .field("sitting", &CharacterAnimSelector::sitting)
        .field("crouch", &CharacterAnimSelector::crouch)
        .field("climbingRope", &CharacterAnimSelector::climbingRope)
        .field("shoot", &CharacterAnimSelector::shoot)
        .field("withGun", &CharacterAnimSelector::withGun)
        .field("psycoRun", &CharacterAnimSelector::psycoRun)
        .field("slowRun", &CharacterAnimSelector::slowRun)
        .field("sitOnRoad", &CharacterAnimSelector::sitOnRoad)
        .field("yelling", &CharacterAnimSelector::yelling)
        .field("talkingOnPhone", &CharacterAnimSelector::talkingOnPhone)
        .field("girlTalking", &CharacterAnimSelector::girlTalking)
        .field("tellingSecret", &CharacterAnimSelector::tellingSecret)
        .field("hanging", &CharacterAnimSelector::hanging)
        .field("_changeState", &CharacterAnimSelector::_changeState)
        .field("_animator", &CharacterAnimSelector::_animator)
        .method("ChangeState", &CharacterAnimSelector::ChangeState);
}

void CharacterAnimSelector::Start() { _animator = GetComponent<Animator>(); }

void CharacterAnimSelector::Update() {
    if (!_changeState) return;
    ChangeState();
    _changeState = false;
}

void CharacterAnimSelector::ChangeState() {
    Animator* a = _animator.get();
    if (!a) return;
    a->SetBool("WithGun", withGun);
    a->SetBool("ClimbingRope", climbingRope);
    a->SetBool("Dancing", dancing);
    a->SetBool("Sitting", sitting);
    a->SetBool("PsycoRun", psycoRun);
    a->SetBool("TalkingOnPhone", talkingOnPhone);
    a->SetBool("GirlTalking", girlTalking);
    a->SetBool("TellingSecret", tellingSecret);
    a->SetBool("SittingOnRoad", sitOnRoad);
    a->SetBool("Yelling", yelling);
    a->SetBool("Hanging", hanging);
    a->SetBool("Run", run);
    a->SetBool("Walk", walk);
    a->SetBool("Dead", dead);
    a->SetBool("Idle", idle);
    a->SetBool("Crouch", crouch);
    a->SetBool("Shoot", shoot);
    a->SetBool("SlowRun", slowRun);
}

}  // namespace sr
