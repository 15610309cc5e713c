#include "core/CharacterAnimator.h"

#include "platform/core/Statics.h"
#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(CharacterAnimator)
SR_STATIC_RESET(CharacterAnimator::_characterAnim.reset())

void CharacterAnimator::Describe(TypeInfo<CharacterAnimator>& t) {
    // TODO(register when anim lands): _self
    t.field("walk", &CharacterAnimator::walk)
        .field("idle", &CharacterAnimator::idle)
        .field("run", &CharacterAnimator::run)
        .field("sit", &CharacterAnimator::sit)
        .field("drive", &CharacterAnimator::drive)
        .field("changeState", &CharacterAnimator::changeState)
        .method("ChangeState", &CharacterAnimator::ChangeState);
}

void CharacterAnimator::OnEnable() {}

void CharacterAnimator::OnDisable() {}

void CharacterAnimator::Start() {}

void CharacterAnimator::Update() {}

void CharacterAnimator::ChangeState() {}

}  // namespace sr
