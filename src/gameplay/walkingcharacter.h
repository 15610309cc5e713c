#pragma once
// A marker on walking figures in the scenes; it does nothing by itself.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class walkingcharacter : public Behaviour {
  public:
    static void Describe(TypeInfo<walkingcharacter>& t);
};

}  // namespace sr
