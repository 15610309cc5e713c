#pragma once
// On a stop's child figure: picks its walk and its idle poses.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class Animator;  // anim

class AnimationHandler : public Behaviour {
  public:
    static void Describe(TypeInfo<AnimationHandler>& t);

    ObjPtr<Animator> anim_Char;
    // this behaviour, set before the first frame; nothing reads it
    ObjPtr<AnimationHandler> Instance;

    void Start() override;

    void RandomIdle();
    void WalkToCar();
};

}  // namespace sr
