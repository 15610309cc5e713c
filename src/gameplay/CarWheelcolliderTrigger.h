#pragma once
// On a car's wheel collider: notes the first time the wheel enters a traffic-light zone.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class Collider;  // physics

class CarWheelcolliderTrigger : public Behaviour {
  public:
    static void Describe(TypeInfo<CarWheelcolliderTrigger>& t);

    bool mbIsonSignal = false;

    void OnTriggerEnter(Collider* other) override;

    // looks 3 units straight down for a light's zone
    void Signelfunction();
};

}  // namespace sr
