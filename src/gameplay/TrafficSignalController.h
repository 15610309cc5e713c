#pragma once
// A traffic light at a junction: runs its red-green cycle (or a flashing yellow) forever
// from its first frame, and shows its cross line during red so that traffic cars stop in
// front of it. The bus reads Mypos from the light's trigger zone.
#include "gameplay/SignalType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class TrafficSignalController : public Behaviour {
  public:
    static void Describe(TypeInfo<TrafficSignalController>& t);

    int Mypos = 0;  // 1 while red, 0 while green; the scene value 0 starts with red
    SignalType eSignalTypeState;
    ObjPtr<GameObject> _goRedLight;
    ObjPtr<GameObject> _goYellowLight;
    ObjPtr<GameObject> _goGreenLight;
    ObjPtr<GameObject> _goCrossLIne;  // has a collider; shown during red
    float miLightTimer = 0.0f;        // seconds of each red and each green phase

    void Start() override;

    // starts the cycle
    void LIghtningFunction();
    Routine YellowLight();
    Routine TrafficSingal(float mfTime);
};

}  // namespace sr
