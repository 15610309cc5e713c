#pragma once
// A gentle endless pulse.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class pinpongeffects : public Behaviour {
  public:
    static void Describe(TypeInfo<pinpongeffects>& t);

    void Start() override;
};

}  // namespace sr
