#include "gameplay/walkingcharacter.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

void walkingcharacter::Describe(TypeInfo<walkingcharacter>&) {}

}  // namespace sr
