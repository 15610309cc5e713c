#pragma once
// A marker on checkpoint objects; it does nothing by itself.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class CheckpointEffect : public Behaviour {
  public:
    static void Describe(TypeInfo<CheckpointEffect>& t);
};

}  // namespace sr
