#include "core/TyreRotation.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(TyreRotation)

void TyreRotation::Describe(TypeInfo<TyreRotation>&) {}

void TyreRotation::Awake() {}

void TyreRotation::Start() {}

void TyreRotation::Update() {}

}  // namespace sr
