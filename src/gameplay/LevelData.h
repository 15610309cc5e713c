#pragma once
// Sits on each level object of a level scene and carries that level's data; the level
// manager reads it when the level is chosen.
#include "gameplay/LevelTargets.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class LevelData : public Behaviour {
  public:
    static void Describe(TypeInfo<LevelData>& t);

    LevelTargets _LevelTargets;
};

}  // namespace sr
