#include "menus/pinpongeffects.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(pinpongeffects)

void pinpongeffects::Describe(TypeInfo<pinpongeffects>&) {}

void pinpongeffects::Start() {}

}  // namespace sr
