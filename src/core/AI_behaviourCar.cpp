#include "core/AI_behaviourCar.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(AI_behaviourCar)

void AI_behaviourCar::Describe(TypeInfo<AI_behaviourCar>& t) {
    t.field("Vstartpos", &AI_behaviourCar::Vstartpos)
        .field("mzForward", &AI_behaviourCar::mzForward)
        .field("_origin", &AI_behaviourCar::_origin)
        .field("mbPause", &AI_behaviourCar::mbPause)
        .field("mbEnabled", &AI_behaviourCar::mbEnabled)
        .method("LineCastForColiision", &AI_behaviourCar::LineCastForColiision);
}

void AI_behaviourCar::FixedUpdate() {}

void AI_behaviourCar::LineCastForColiision() {}

}  // namespace sr
