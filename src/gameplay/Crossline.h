#pragma once
// On a light's cross line; the flags are scene data only.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class Crossline : public Behaviour {
  public:
    static void Describe(TypeInfo<Crossline>& t);

    bool mbREd = false;
    bool mbGreen = false;
};

}  // namespace sr
