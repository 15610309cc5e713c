#include "gameplay/LevelObjects.h"

#include "platform/core/TypeInfo.h"

namespace sr {

void LevelObjects::Describe(RecordInfo<LevelObjects>& t) {
    t.field("_LevelType", &LevelObjects::_LevelType)
        .field("_iTargetCount", &LevelObjects::_iTargetCount)
        .field("_iTimeforLevel", &LevelObjects::_iTimeforLevel);
}

}  // namespace sr
