#pragma once
// Marks its scene object to live through every later scene load.
#include "platform/core/Behaviour.h"

namespace sr {

template <class T>
class TypeInfo;

class KeepAcrossScenes : public Behaviour {
  public:
    static void Describe(TypeInfo<KeepAcrossScenes>&) {}
    void Awake() override;
};

}  // namespace sr
