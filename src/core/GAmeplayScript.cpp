#include "core/GAmeplayScript.h"

#include "platform/core/Statics.h"
#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(GAmeplayScript)
SR_STATIC_RESET(GAmeplayScript::Instance.reset())
SR_STATIC_RESET(GAmeplayScript::instance.reset())

void GAmeplayScript::Describe(TypeInfo<GAmeplayScript>& t) {
    // These names tie the members to scene data and to calls by name, so Signalfunction must match
    // the string passed to Invoke in OnTriggerExit.
    t.field("mbFrontpark", &GAmeplayScript::mbFrontpark)
        .field("mbBackpark", &GAmeplayScript::mbBackpark)
        .field("mbpicked", &GAmeplayScript::mbpicked)
        .field("mbdroped", &GAmeplayScript::mbdroped)
        .field("mbCheckpoint", &GAmeplayScript::mbCheckpoint)
        .field("mbStart", &GAmeplayScript::mbStart)
        .field("mbEnd", &GAmeplayScript::mbEnd)
        .field("mitimer", &GAmeplayScript::mitimer)
        .field("miCarpicktime", &GAmeplayScript::miCarpicktime)
        .field("miCarDroptime", &GAmeplayScript::miCarDroptime)
        .field("mbSignal", &GAmeplayScript::mbSignal)
        .field("StepinSet", &GAmeplayScript::StepinSet)
        .field("StepOutSet", &GAmeplayScript::StepOutSet)
        .field("StepinSet1", &GAmeplayScript::StepinSet1)
        .field("StepOutSet1", &GAmeplayScript::StepOutSet1)
        .method("StepInAnim", &GAmeplayScript::StepInAnim)
        .method("StepInAnim1", &GAmeplayScript::StepInAnim1)
        .method("Signalfunction", &GAmeplayScript::Signalfunction)
        .method("AiCarCollision", &GAmeplayScript::AiCarCollision);
}

void GAmeplayScript::Start() {}

void GAmeplayScript::Update() {}

void GAmeplayScript::OnTriggerEnter(Collider* /*other*/) {}

void GAmeplayScript::OnTriggerStay(Collider* /*other*/) {}

void GAmeplayScript::OnTriggerExit(Collider* /*other*/) {}

void GAmeplayScript::StepInAnim() {}

void GAmeplayScript::StepInAnim1() {}

void GAmeplayScript::Signalfunction() {}

void GAmeplayScript::AiCarCollision() {}

}  // namespace sr
