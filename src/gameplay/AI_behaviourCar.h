#pragma once
// A traffic car moved along its path by the path mover on the same object. It looks
// ahead with three short rays every physics step and holds its mover while anything is
// in front of it: another car, the bus, or a cross line shown at red. It only ever
// resumes a mover it halted itself, and only in play, so traffic the level manager paused
// stays paused.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/physics/PhysicsTypes.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class AI_behaviourCar : public Behaviour {
  public:
    static void Describe(TypeInfo<AI_behaviourCar>& t);

    Vector3 Vstartpos = Vector3{0.0f};
    float mzForward = 0.0f;
    ObjPtr<GameObject> _origin;  // ray start; its right and forward orient the rays
    bool mbPause = false;
    bool mbEnabled = false;
    RaycastHit _hit;  // the last ray hit; nothing reads it

    // the look-ahead sees solid colliders only, and never the car's own
    static constexpr float kRayLength = 3.0f;
    static constexpr float kRaySideOffset = 0.6f;

    void FixedUpdate() override;

    void LineCastForColiision();

  private:
    bool warnedNoMover_ = false;
    bool warnedNoOrigin_ = false;
};

}  // namespace sr
