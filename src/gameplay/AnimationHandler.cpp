#include "gameplay/AnimationHandler.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/TypeInfo.h"

namespace sr {

void AnimationHandler::Describe(TypeInfo<AnimationHandler>& t) {
    t.field("anim_Char", &AnimationHandler::anim_Char)
        .method("RandomIdle", &AnimationHandler::RandomIdle)
        .method("WalkToCar", &AnimationHandler::WalkToCar);
}

void AnimationHandler::Start() {
    Instance = this;
    if (!anim_Char) anim_Char = GetComponent<Animator>();
}

void AnimationHandler::RandomIdle() {
    if (!anim_Char) anim_Char = GetComponent<Animator>();
    if (!anim_Char) return;
    anim_Char->SetInteger("IdleType", Random::Range(0, 3));
    anim_Char->SetTrigger("Idle");
}

void AnimationHandler::WalkToCar() {
    if (!anim_Char) anim_Char = GetComponent<Animator>();
    if (anim_Char) anim_Char->SetTrigger("WalkState");
}

}  // namespace sr
