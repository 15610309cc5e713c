#include "gameplay/LevelTargets.h"

#include "platform/core/TypeInfo.h"

namespace sr {

void LevelTargets::Describe(RecordInfo<LevelTargets>& t) {
    t.field("_levelObjects", &LevelTargets::_levelObjects)
        .field("_TimerForLevel", &LevelTargets::_TimerForLevel)
        .field("_StartPOS", &LevelTargets::_StartPOS)
        .field("_TargetsOnMap", &LevelTargets::_TargetsOnMap);
}

}  // namespace sr
