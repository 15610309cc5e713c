#include "gameplay/CheckpointEffect.h"

#include "platform/core/TypeInfo.h"

namespace sr {

void CheckpointEffect::Describe(TypeInfo<CheckpointEffect>&) {}

}  // namespace sr
