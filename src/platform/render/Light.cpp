#include "platform/render/Light.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace sr {

void Light::Describe(TypeInfo<Light>& t) {
    t.field("type", &Light::type)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("shadows", &Light::shadows)
        .field("shadowStrength", &Light::shadowStrength)
        .field("shadowDistance", &Light::shadowDistance);
}

Vector3 Light::direction() const { return V3::Normalized(transform()->forward()); }

}  // namespace sr
