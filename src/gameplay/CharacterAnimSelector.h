#pragma once
// A decorative figure whose pose flags are set in the scene; setting _changeState pushes
// them to its animator once.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class Animator;  // anim

class CharacterAnimSelector : public Behaviour {
  public:
    static void Describe(TypeInfo<CharacterAnimSelector>& t);

    bool run = false;
    bool walk = false;
    bool dead = false;
    bool idle = false;
    bool dancing = false;
    bool sitting = false;
    bool crouch = false;
    bool climbingRope = false;
    bool shoot = false;
    bool withGun = false;
    bool psycoRun = false;
    bool slowRun = false;
    bool sitOnRoad = false;
    bool yelling = false;
    bool talkingOnPhone = false;
    bool girlTalking = false;
    bool tellingSecret = false;
    bool hanging = false;
    bool _changeState = false;
    ObjPtr<Animator> _animator;

    void Start() override;
    void Update() override;

    void ChangeState();
};

}  // namespace sr
