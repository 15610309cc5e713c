#include "menus/AlphaButtonClickMask.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(AlphaButtonClickMask)

void AlphaButtonClickMask::Describe(TypeInfo<AlphaButtonClickMask>&) {}

void AlphaButtonClickMask::Start() {}

bool AlphaButtonClickMask::IsRaycastLocationValid(const Vector2& /*screenPoint*/,
                                                  Camera* /*eventCamera*/) {
    return false;
}

}  // namespace sr
