#pragma once
// The data of an animator's state machine, as scene data (or a shared file under
// data/animators/) writes it:
//
//   "parameters":  [{"name": "Walk", "type": "Bool"}, {"name": "IdleType", "type": "Int"},
//                   {"name": "Idle", "type": "Trigger"}],
//   "states":      [{"name": "Stand", "pose": "Idle"}, {"name": "Walking", "pose": "Walk"}],
//   "defaultState": "Stand",
//   "transitions": [{"from": "Any", "to": "Walking", "duration": 0.2,
//                    "conditions": [{"parameter": "Walk", "mode": "If"}]}]
//
// Transitions from "Any" are tried first, then those of the current state, each in the
// order written; the first whose conditions all hold fires, one per step. A trigger is
// cleared when a transition that tests it fires.
#include <string>
#include <vector>

#include "platform/core/EnumTable.h"
#include "platform/core/TypeInfo.h"

namespace sr {

SR_ENUM(AnimatorParameterType, Float = 1, Int = 3, Bool = 4, Trigger = 9)
SR_ENUM(AnimatorConditionMode, If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7)

struct AnimatorParameterDef {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0.0f;  // booleans: non-zero is true
    static void Describe(RecordInfo<AnimatorParameterDef>& r);
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
    static void Describe(RecordInfo<AnimatorCondition>& r);
};

struct AnimatorStateDef {
    std::string name;
    std::string pose;  // a motion of the game's PoseTable; "" = its rest motion
    float speed = 1.0f;
    static void Describe(RecordInfo<AnimatorStateDef>& r);
};

struct AnimatorTransitionDef {
    std::string from = "Any";
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float duration = 0.15f;  // seconds of blending into the new state
    // > 0: fires only once the current state has played this many cycles (with no
    // conditions it then fires by itself).
    float exitTime = 0.0f;
    bool canTransitionToSelf = true;  // only matters for "Any"
    static void Describe(RecordInfo<AnimatorTransitionDef>& r);
};

struct AnimatorControllerData {
    std::vector<AnimatorParameterDef> parameters;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransitionDef> transitions;
    std::string defaultState;  // "" = the first state
    static void Describe(RecordInfo<AnimatorControllerData>& r);
};

}  // namespace sr
