#include "gameplay/CharacterAnimator.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"

namespace sr {

void CharacterAnimator::Describe(TypeInfo<CharacterAnimator>& t) {
    t.field("walk", &CharacterAnimator::walk)
        .field("idle", &CharacterAnimator::idle)
        .field("run", &CharacterAnimator::run)
        .field("sit", &CharacterAnimator::sit)
        .field("drive", &CharacterAnimator::drive)
        .field("changeState", &CharacterAnimator::changeState)
        .field("_self", &CharacterAnimator::_self)
        .method("ChangeState", &CharacterAnimator::ChangeState);
}

void CharacterAnimator::OnEnable() { _characterAnim.TakeIfFree(this); }

void CharacterAnimator::OnDisable() { _characterAnim.Clear(); }

void CharacterAnimator::Start() { _self = GetComponent<Animator>(); }

void CharacterAnimator::Update() {
    if (changeState) ChangeState();
}

void CharacterAnimator::ChangeState() {
    // One pose at a time: the first flag set, in this order, wins.
    bool* poses[] = {&walk, &run, &sit, &drive, &idle};
    for (bool* p : poses) {
        if (!*p) continue;
        for (bool* q : poses)
            if (q != p) *q = false;
        break;
    }
    if (Animator* a = _self.get()) {
        a->SetBool("Idle", idle);
        a->SetBool("Walk", walk);
        a->SetBool("Run", run);
        a->SetBool("Sit", sit);
        a->SetBool("Drive", drive);
    }
    walk = idle = run = sit = drive = changeState = false;
}

}  // namespace sr
