#include "kit/KeepAcrossScenes.h"

#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace sr {

void KeepAcrossScenes::Awake() { DontDestroyOnLoad(gameObject()); }

}  // namespace sr
