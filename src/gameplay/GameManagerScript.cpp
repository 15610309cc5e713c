#include "gameplay/GameManagerScript.h"

#include "gameplay/StaticVAriables.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeRegistry.h"

namespace sr {

SR_STATIC_RESET(GameManagerScript::Instance.reset())

void GameManagerScript::Describe(TypeInfo<GameManagerScript>& t) {
    t.method("StartGame", &GameManagerScript::StartGame);
}

void GameManagerScript::Awake() { StaticVAriables::mGameState = eGAME_STATE::GamePlay; }

void GameManagerScript::Start() { Instance = this; }

void GameManagerScript::StartGame() {}

}  // namespace sr
