#pragma once
// Keeps its object on a target; with a rigid body (and Dummy not set) it fixes itself to
// the target's joint on its first frame.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class DummyPosition : public Behaviour {
  public:
    static void Describe(TypeInfo<DummyPosition>& t);

    ObjPtr<GameObject> Target;  // its transform
    bool Dummy = false;
    bool test = false;

    void Update() override;
};

}  // namespace sr
