#pragma once
// Spins the tyres of a path-driven car: 10 degrees a frame while the game is in play.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class TyreRotation : public Behaviour {
  public:
    static void Describe(TypeInfo<TyreRotation>& t);

    ObjPtr<GameObject> Tvehicle;             // the car's own transform
    std::vector<ObjPtr<GameObject>> myTyre;  // its children tagged "Tyre"

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace sr
