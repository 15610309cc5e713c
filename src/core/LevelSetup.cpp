#include "core/LevelSetup.h"

#include "core/LevelManagerScript.h"
#include "core/StaticVAriables.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/vehicle/VehicleController.h"

namespace sr {

SR_REGISTER_COMPONENT(LevelSetup)

void LevelSetup::Describe(TypeInfo<LevelSetup>& t) {
    t.field("respawnPoint", &LevelSetup::respawnPoint)
        .field("handControlBack", &LevelSetup::handControlBack);
}

void LevelSetup::Awake() {
    if (LevelManagerScript* lm = LevelManagerScript::Instance.get()) lm->RespawnRef = respawnPoint;
}

void LevelSetup::Update() {
    const bool playing = StaticVAriables::mGameState == eGAME_STATE::GamePlay;
    const bool entered = playing && !wasPlaying_;
    wasPlaying_ = playing;
    if (!handControlBack || handedBack_ || !entered) return;
    // The scene opens in play for a moment before the instruction panel takes over; only
    // the entry after the panel (the level timer has started counting) is the hand-over.
    LevelManagerScript* lm = LevelManagerScript::Instance.get();
    if (!lm || !lm->_goPlayerCar) return;
    if (StaticVAriables::mCamaraState == eCAMARA_TYPE::Parking) return;
    if (auto* vc = lm->_goPlayerCar->GetComponent<VehicleController>()) {
        if (!vc->canControl()) {
            vc->setCanControl(true);
            handedBack_ = true;
        }
    }
}

}  // namespace sr
