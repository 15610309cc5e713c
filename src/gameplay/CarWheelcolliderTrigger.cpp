#include "gameplay/CarWheelcolliderTrigger.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace sr {

void CarWheelcolliderTrigger::Describe(TypeInfo<CarWheelcolliderTrigger>& t) {
    t.field("mbIsonSignal", &CarWheelcolliderTrigger::mbIsonSignal)
        .method("Signelfunction", &CarWheelcolliderTrigger::Signelfunction);
}

void CarWheelcolliderTrigger::OnTriggerEnter(Collider* other) {
    if (other && other->CompareTag("SignalTrigger")) mbIsonSignal = true;
}

void CarWheelcolliderTrigger::Signelfunction() {
    // The zone is a trigger volume, so this ray must see triggers whatever the default.
    RaycastHit hit;
    if (Physics::Raycast(transform()->position(), Vec3::down, &hit, 3.0f, kDefaultRaycastLayers,
                         QueryTriggerInteraction::Collide) &&
        hit.collider && hit.collider->CompareTag("SignalTrigger"))
        Log::Info(" am on road");
}

}  // namespace sr
