#pragma once
// One objective of a level, as the level's scene data sets it. The level manager counts
// these down in place while the level runs, so a record is only fresh again after the
// scene reloads.
#include "gameplay/GameEnums.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class RecordInfo;

struct LevelObjects {
    static void Describe(RecordInfo<LevelObjects>& t);

    eLEVEL_TYPE _LevelType = eLEVEL_TYPE::None;  // kind of the objective
    int _iTargetCount = 0;                       // completion events still needed
    float _iTimeforLevel = 0.0f;                 // seconds left for this objective
};

}  // namespace sr
