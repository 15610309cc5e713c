#pragma once
// Turns a bus on show slowly about its own up axis until a finger or the mouse holds
// the screen.
#include "platform/core/Behaviour.h"

namespace sr {

template <class T>
class TypeInfo;

class CarRotationScript : public Behaviour {
  public:
    static void Describe(TypeInfo<CarRotationScript>& t);

    static constexpr float kDegreesPerFrame = -0.5f;

    bool MbTouched = false;

    void Start() override;
    void Update() override;
};

}  // namespace sr
