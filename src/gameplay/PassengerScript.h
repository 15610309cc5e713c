#pragma once
// On each pick-up stop: walks the stop's child into the bus when the bus has waited at
// the stop, and out to the drop point when it has waited at the drop area, switching the
// camera to the passenger view while the child walks.
#include "gameplay/GameEnums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class PassengerScript : public Behaviour {
  public:
    static void Describe(TypeInfo<PassengerScript>& t);

    // shared by every stop
    static inline ePassengerState mPassengerstate = ePassengerState::None;

    ObjPtr<GameObject> PickPoint;
    ObjPtr<GameObject> PickArea;
    ObjPtr<GameObject> DropArea;
    ObjPtr<GameObject> DropPOint;       // where a dropped child walks to
    ObjPtr<GameObject> _goPassenger;    // the child; carries an AnimationHandler
    ObjPtr<GameObject> _goGetpoint;     // the boarding point, tag "Getpoint"
    ObjPtr<GameObject> _goCamarParent;  // tag "CamaraParent"

    void Start() override;

    void PassengerBehaviuor();
    void OnCompleteWalk();
    // by name when a walk tween ends
    void OnCompleteidle();
    // by name after a delay
    void CheckPaasengerState();

  private:
    bool dropping_ = false;  // a dropped child is on its way to the drop point
};

}  // namespace sr
