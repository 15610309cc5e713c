#include "core/PassengerScript.h"

#include "platform/core/Statics.h"
#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(PassengerScript)
SR_STATIC_RESET(PassengerScript::mPassengerstate = ePassengerState::None)

void PassengerScript::Describe(TypeInfo<PassengerScript>& t) {
    // The method names must match the texts passed to Invoke and onComplete below.
    t.field("PickPoint", &PassengerScript::PickPoint)
        .field("PickArea", &PassengerScript::PickArea)
        .field("DropArea", &PassengerScript::DropArea)
        .field("DropPOint", &PassengerScript::DropPOint)
        .field("_goPassenger", &PassengerScript::_goPassenger)
        .method("PassengerBehaviuor", &PassengerScript::PassengerBehaviuor)
        .method("OnCompleteWalk", &PassengerScript::OnCompleteWalk)
        .method("OnCompleteidle", &PassengerScript::OnCompleteidle)
        .method("CheckPaasengerState", &PassengerScript::CheckPaasengerState);
}

void PassengerScript::Start() {}

void PassengerScript::PassengerBehaviuor() {}

void PassengerScript::OnCompleteWalk() {}

void PassengerScript::OnCompleteidle() {}

void PassengerScript::CheckPaasengerState() {}

}  // namespace sr
