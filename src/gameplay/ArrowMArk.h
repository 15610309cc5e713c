#pragma once
// A blinking marker.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class ArrowMArk : public Behaviour {
  public:
    static void Describe(TypeInfo<ArrowMArk>& t);

    ObjPtr<GameObject> go_arrow;
    float Delay = 0.0f;  // seconds

    void Start() override;

    Routine ArrowGlimp();
};

}  // namespace sr
