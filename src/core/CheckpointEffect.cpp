#include "core/CheckpointEffect.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(CheckpointEffect)

void CheckpointEffect::Describe(TypeInfo<CheckpointEffect>&) {}

}  // namespace sr
