#include "core/GameManagerScript.h"

#include "platform/core/Statics.h"
#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(GameManagerScript)
SR_STATIC_RESET(GameManagerScript::Instance.reset())

void GameManagerScript::Describe(TypeInfo<GameManagerScript>& t) {
    t.method("StartGame", &GameManagerScript::StartGame);
}

void GameManagerScript::Awake() {}

void GameManagerScript::Start() {}

void GameManagerScript::StartGame() {}

}  // namespace sr
