#pragma once
// Everything one level needs: its objectives (the first decides the level kind and the
// total time), where the bus starts and, for a checkpoint run, the checkpoints in the
// order they must be passed.
#include <vector>

#include "gameplay/LevelObjects.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class RecordInfo;
class GameObject;

struct LevelTargets {
    static void Describe(RecordInfo<LevelTargets>& t);

    std::vector<LevelObjects> _levelObjects;  // at least one
    float _TimerForLevel = -9999.0f;          // kept for scene data; nothing reads it
    ObjPtr<GameObject> _StartPOS;             // the bus's start pose (its transform)
    // checkpoint chain, first to pass first
    std::vector<ObjPtr<GameObject>> _TargetsOnMap;
};

}  // namespace sr
