#include "gameplay/LevelData.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

void LevelData::Describe(TypeInfo<LevelData>& t) {
    t.field("_LevelTargets", &LevelData::_LevelTargets);
}

}  // namespace sr
