#include "kit/KeepAcrossScenes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

namespace sr {

SR_REGISTER_COMPONENT(KeepAcrossScenes)

void KeepAcrossScenes::Awake() { DontDestroyOnLoad(gameObject()); }

}  // namespace sr
