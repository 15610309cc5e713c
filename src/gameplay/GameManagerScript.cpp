#include "gameplay/GameManagerScript.h"

#include "gameplay/StaticVAriables.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"

namespace sr {

void GameManagerScript::Describe(TypeInfo<GameManagerScript>& t) {
    t.method("StartGame", &GameManagerScript::StartGame);
}

void GameManagerScript::Awake() { StaticVAriables::mGameState = eGAME_STATE::GamePlay; }

void GameManagerScript::Start() { Instance.Take(this); }

void GameManagerScript::StartGame() {}

}  // namespace sr
