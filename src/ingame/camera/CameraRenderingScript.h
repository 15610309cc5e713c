#pragma once
// Gives the main camera shorter culling distances for the small-detail layers.
#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class CameraRenderingScript : public Behaviour {
  public:
    static void Describe(TypeInfo<CameraRenderingScript>& t);

    void Start() override;

    // the per-layer table given to the main camera
    static std::array<float, 32> CullDistances();
};

}  // namespace sr
