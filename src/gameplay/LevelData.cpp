#include "gameplay/LevelData.h"

#include "platform/core/TypeInfo.h"

namespace sr {

void LevelData::Describe(TypeInfo<LevelData>& t) {
    t.field("_LevelTargets", &LevelData::_LevelTargets);
}

}  // namespace sr
