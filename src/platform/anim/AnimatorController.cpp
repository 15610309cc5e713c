#include "platform/anim/AnimatorController.h"

#include "platform/core/TypeInfo.h"

namespace sr {

void AnimatorParameterDef::Describe(RecordInfo<AnimatorParameterDef>& r) {
    // The key differs from the member because `default` is a reserved word in C++. Keys are part
    // of the data format, so members can be renamed freely but keys cannot.
    r.field("name", &AnimatorParameterDef::name)
        .field("type", &AnimatorParameterDef::type)
        .field("default", &AnimatorParameterDef::defaultValue);
}

void AnimatorCondition::Describe(RecordInfo<AnimatorCondition>& r) {
    r.field("parameter", &AnimatorCondition::parameter)
        .field("mode", &AnimatorCondition::mode)
        .field("threshold", &AnimatorCondition::threshold);
}

void AnimatorStateDef::Describe(RecordInfo<AnimatorStateDef>& r) {
    r.field("name", &AnimatorStateDef::name)
        .field("pose", &AnimatorStateDef::pose)
        .field("speed", &AnimatorStateDef::speed);
}

void AnimatorTransitionDef::Describe(RecordInfo<AnimatorTransitionDef>& r) {
    r.field("from", &AnimatorTransitionDef::from)
        .field("to", &AnimatorTransitionDef::to)
        .field("conditions", &AnimatorTransitionDef::conditions)
        .field("duration", &AnimatorTransitionDef::duration)
        .field("exitTime", &AnimatorTransitionDef::exitTime)
        .field("canTransitionToSelf", &AnimatorTransitionDef::canTransitionToSelf);
}

void AnimatorControllerData::Describe(RecordInfo<AnimatorControllerData>& r) {
    r.field("parameters", &AnimatorControllerData::parameters)
        .field("states", &AnimatorControllerData::states)
        .field("transitions", &AnimatorControllerData::transitions)
        .field("defaultState", &AnimatorControllerData::defaultState);
}

}  // namespace sr
