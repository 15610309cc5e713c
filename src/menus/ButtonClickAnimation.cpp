#include "menus/ButtonClickAnimation.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(ButtonClickAnimation)

void ButtonClickAnimation::Describe(TypeInfo<ButtonClickAnimation>&) {}

void ButtonClickAnimation::Start() {}

void ButtonClickAnimation::OnDisable() {}

void ButtonClickAnimation::OnPointerDown(PointerEventData* /*eventData*/) {}

}  // namespace sr
