#pragma once
// On the root of the player's bus. It turns the bus's contacts with the level's trigger
// volumes (parking sensors, checkpoints, stops, start and finish lines, traffic-light
// zones, traffic cars) into objective progress, runs the hold timers of parking and of
// the stops every frame of play, and owns the groups of children that board the bus when
// a level starts and leave it when the level is won.
#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class Collider;  // physics

class GAmeplayScript : public Behaviour {
  public:
    static void Describe(TypeInfo<GAmeplayScript>& t);

    static inline LiveInstance<GAmeplayScript> Instance;  // not set by the game
    // this bus's triggers, set before the first frame
    static inline LiveInstance<GAmeplayScript> instance;

    bool mbFrontpark = false;
    bool mbBackpark = false;
    bool mbpicked = false;
    bool mbdroped = false;
    bool mbCheckpoint = false;
    bool mbStart = false;
    bool mbEnd = false;    // finish line crossed after the start line; never cleared
    float mitimer = 0.0f;  // parking hold, 10 units a second
    float miCarpicktime = 0.0f;
    float miCarDroptime = 0.0f;
    // its transform: hidden after a parking or checkpoint success
    ObjPtr<GameObject> DeletingObjct;
    // its transform: the pick-up or drop area last entered
    ObjPtr<GameObject> DeletePArkingArea;
    // its transform: the stop of the last pick-up area
    ObjPtr<GameObject> go_PassengerParent;
    ObjPtr<GameObject> go_passenger;     // its transform: the last stray passenger touched
    ObjPtr<GameObject> go_CamaraParent;  // found by the tag "CamaraParent"
    bool mbSignal = false;
    ObjPtr<GameObject> StepinSet;   // children boarding on odd levels
    ObjPtr<GameObject> StepOutSet;  // children leaving on odd levels
    ObjPtr<GameObject> StepinSet1;  // the same for even levels
    ObjPtr<GameObject> StepOutSet1;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerStay(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

    // sent by name by the HUD when the instruction panel closes
    void StepInAnim();
    void StepInAnim1();
    // hides the HUD's light indicator; by name after leaving a zone
    void Signalfunction();
    void AiCarCollision();

  private:
    // red or green indicator from the light that owns the zone
    void SignalZone(Collider* zone);

    bool toldToPickUp_ = false;  // "pick up first" said during this stay in the drop area
};

}  // namespace sr
