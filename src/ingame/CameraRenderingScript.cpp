#include "ingame/CameraRenderingScript.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(CameraRenderingScript)

void CameraRenderingScript::Describe(TypeInfo<CameraRenderingScript>&) {}

void CameraRenderingScript::Start() {}

}  // namespace sr
