#include "gameplay/LevelSetup.h"

#include "gameplay/LevelManagerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Text.h"

namespace sr {

void LevelSetup::Describe(TypeInfo<LevelSetup>& t) {
    t.field("respawnPoint", &LevelSetup::respawnPoint)
        .field("instruction", &LevelSetup::instruction)
        .field("instructionText", &LevelSetup::instructionText);
}

void LevelSetup::Awake() {
    if (LevelManagerScript* lm = LevelManagerScript::Instance.get()) lm->RespawnRef = respawnPoint;
    if (instructionText && !instruction.empty()) instructionText->setText(instruction);
}

}  // namespace sr
