#pragma once
// One of the children that board or leave the bus as a group. While it walks the bus
// cannot be driven; control comes back when it disappears.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class Animator;  // anim

class Children : public Behaviour {
  public:
    static void Describe(TypeInfo<Children>& t);

    ObjPtr<Animator> Anim;                 // looked up before the first frame
    std::vector<ObjPtr<GameObject>> Path;  // transforms; kept for scene data
    ObjPtr<GameObject> target;             // where the child walks to

    void Start() override;

    void StepIn();
    // by name 4 s after the walk starts
    void HideMe();
};

}  // namespace sr
