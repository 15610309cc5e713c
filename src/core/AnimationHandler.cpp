#include "core/AnimationHandler.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(AnimationHandler)

void AnimationHandler::Describe(TypeInfo<AnimationHandler>& t) {
    // TODO(register when anim lands): anim_Char
    t.method("RandomIdle", &AnimationHandler::RandomIdle)
        .method("WalkToCar", &AnimationHandler::WalkToCar);
}

void AnimationHandler::Start() {}

void AnimationHandler::RandomIdle() {}

void AnimationHandler::WalkToCar() {}

}  // namespace sr
