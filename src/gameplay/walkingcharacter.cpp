#include "gameplay/walkingcharacter.h"

#include "platform/core/TypeInfo.h"

namespace sr {

void walkingcharacter::Describe(TypeInfo<walkingcharacter>&) {}

}  // namespace sr
