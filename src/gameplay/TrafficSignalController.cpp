#include "gameplay/TrafficSignalController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"

namespace sr {

namespace {

// Lamps and the cross line are optional scene data: a light without one still cycles.
void Show(const ObjPtr<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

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

void TrafficSignalController::Start() { LIghtningFunction(); }

void TrafficSignalController::LIghtningFunction() {
    if (eSignalTypeState.eSignalType == Signals::Yellow) {
        StartCoroutine(YellowLight());
        return;
    }
    float phase = miLightTimer;
    if (!(phase > 0.0f)) {
        // A zero or negative phase would flip the light every frame.
        Log::Warning("TrafficSignalController on \"{}\": miLightTimer {} is not above 0; using 10",
                     gameObject()->path(), miLightTimer);
        phase = 10.0f;
    }
    StartCoroutine(TrafficSingal(phase));
}

Routine TrafficSignalController::YellowLight() {
    co_await WaitForSeconds(0.5f);
    for (;;) {
        Show(_goRedLight, false);
        Show(_goYellowLight, false);
        Show(_goGreenLight, false);
        co_await WaitForSeconds(0.5f);
        Show(_goYellowLight, true);
        Show(_goRedLight, false);
        Show(_goGreenLight, false);
        co_await WaitForSeconds(0.5f);
    }
}

Routine TrafficSignalController::TrafficSingal(float mfTime) {
    for (;;) {
        Show(_goYellowLight, false);
        if (Mypos == 0) {
            Mypos = 1;
            Show(_goRedLight, true);
            Show(_goGreenLight, false);
            Show(_goCrossLIne, true);
            Show(_goYellowLight, false);
        } else {
            Mypos = 0;
            Show(_goRedLight, false);
            Show(_goGreenLight, true);
            Show(_goCrossLIne, false);
            Show(_goYellowLight, false);
        }
        co_await WaitForSeconds(mfTime);
    }
}

}  // namespace sr
