#pragma once
// A decorative figure that holds one pose at a time, chosen by priority from its flags.
#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class Animator;  // anim

class CharacterAnimator : public Behaviour {
  public:
    static void Describe(TypeInfo<CharacterAnimator>& t);

    static inline LiveInstance<CharacterAnimator> _characterAnim;  // the first enabled one

    bool walk = false;
    bool idle = false;
    bool run = false;
    bool sit = false;
    bool drive = false;
    bool changeState = false;
    ObjPtr<Animator> _self;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void ChangeState();
};

}  // namespace sr
