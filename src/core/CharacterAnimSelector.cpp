#include "core/CharacterAnimSelector.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(CharacterAnimSelector)

void CharacterAnimSelector::Describe(TypeInfo<CharacterAnimSelector>& t) {
    // TODO(register when anim lands): _animator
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
        .method("ChangeState", &CharacterAnimSelector::ChangeState);
}

void CharacterAnimSelector::Start() {}

void CharacterAnimSelector::Update() {}

void CharacterAnimSelector::ChangeState() {}

}  // namespace sr
