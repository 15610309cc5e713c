#include "core/walkingcharacter.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(walkingcharacter)

void walkingcharacter::Describe(TypeInfo<walkingcharacter>&) {}

}  // namespace sr
