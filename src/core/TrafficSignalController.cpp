#include "core/TrafficSignalController.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(TrafficSignalController)

void TrafficSignalController::Describe(TypeInfo<TrafficSignalController>& t) {
    t.field("Mypos", &TrafficSignalController::Mypos)
        .field("eSignalTypeState", &TrafficSignalController::eSignalTypeState)
        .field("_goRedLight", &TrafficSignalController::_goRedLight)
        .field("_goYellowLight", &TrafficSignalController::_goYellowLight)
        .field("_goGreenLight", &TrafficSignalController::_goGreenLight)
        .field("_goCrossLIne", &TrafficSignalController::_goCrossLIne)
        .field("miLightTimer", &TrafficSignalController::miLightTimer)
        .method("LIghtningFunction", &TrafficSignalController::LIghtningFunction);
}

void TrafficSignalController::Start() {}

void TrafficSignalController::LIghtningFunction() {}

Routine TrafficSignalController::YellowLight() { co_return; }

Routine TrafficSignalController::TrafficSingal(float /*mfTime*/) { co_return; }

}  // namespace sr
