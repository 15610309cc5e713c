#include "core/CarWheelcolliderTrigger.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(CarWheelcolliderTrigger)

void CarWheelcolliderTrigger::Describe(TypeInfo<CarWheelcolliderTrigger>& t) {
    t.field("mbIsonSignal", &CarWheelcolliderTrigger::mbIsonSignal)
        .method("Signelfunction", &CarWheelcolliderTrigger::Signelfunction);
}

void CarWheelcolliderTrigger::OnTriggerEnter(Collider* /*other*/) {}

void CarWheelcolliderTrigger::Signelfunction() {}

}  // namespace sr
