#include "gameplay/CheckpointEffect.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

void CheckpointEffect::Describe(TypeInfo<CheckpointEffect>&) {}

}  // namespace sr
