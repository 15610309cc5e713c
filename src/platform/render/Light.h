#pragma once
// The sun of a scene: one directional light shining along its object's +Z, with an
// optional shadow map over the part of the world the camera looks at.
#include "platform/core/Behaviour.h"
#include "platform/core/EnumTable.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

namespace sr {

SR_ENUM(LightType, Directional = 1)
SR_ENUM(LightShadows, None = 0, Hard = 1, Soft = 2)

class Light : public Behaviour {
  public:
    LightType type = LightType::Directional;
    Color color{1.0f, 0.97f, 0.9f, 1.0f};
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::Soft;
    float shadowStrength = 0.75f;
    // How far from the camera shadows reach, in world units.
    float shadowDistance = 80.0f;

    static void Describe(TypeInfo<Light>& t);
    // Where the light travels (world space).
    Vector3 direction() const;
};

}  // namespace sr
