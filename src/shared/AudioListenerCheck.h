#pragma once
// Puts the master volume in line with the run's sound switch whenever it is enabled.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class AudioListenerCheck : public Behaviour {
  public:
    static void Describe(TypeInfo<AudioListenerCheck>& t);

    void OnEnable() override;
};

}  // namespace sr
