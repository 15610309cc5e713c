#include "core/LevelSetup.h"

#include "core/LevelManagerScript.h"
#include "core/PassengerScript.h"
#include "core/StaticVAriables.h"
#include "ingame/CamaraSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"

namespace sr {

SR_REGISTER_COMPONENT(LevelSetup)

namespace {
// The child is shown at the door 1 s after a drop and walks for 3 s.
constexpr float kDropWalk = 4.5f;
}  // namespace

void LevelSetup::Describe(TypeInfo<LevelSetup>& t) {
    t.field("respawnPoint", &LevelSetup::respawnPoint)
        .field("handControlBack", &LevelSetup::handControlBack)
        .field("restoreAfterDrop", &LevelSetup::restoreAfterDrop)
        .field("instruction", &LevelSetup::instruction)
        .field("instructionText", &LevelSetup::instructionText);
}

void LevelSetup::Awake() {
    // Without a live manager the point is dropped, so Instance has to be set before this object
    // wakes.
    if (LevelManagerScript* lm = LevelManagerScript::Instance.get()) lm->RespawnRef = respawnPoint;
    if (instructionText && !instruction.empty()) instructionText->setText(instruction);
}

void LevelSetup::Update() {
    const bool playing = StaticVAriables::mGameState == eGAME_STATE::GamePlay;
    const bool entered = playing && !wasPlaying_;
    wasPlaying_ = playing;
    LevelManagerScript* lm = LevelManagerScript::Instance.get();
    if (!lm || !lm->_goPlayerCar) return;

    if (restoreAfterDrop) {
        const bool walkingOff = playing && StaticVAriables::mCamaraState == eCAMARA_TYPE::Parking &&
                                PassengerScript::mPassengerstate == ePassengerState::None &&
                                !lm->_LevelTargetsobjects.empty();
        dropWait_ = walkingOff ? dropWait_ + Time::deltaTime() : 0.0f;
        if (dropWait_ >= kDropWalk) {
            dropWait_ = 0.0f;
            if (CamaraSettings* cam = CamaraSettings::Instance.get()) cam->ResetCAmarapos();
        }
    }

    // The scene opens in play for a moment (the bus still has control then) before the
    // instruction panel takes over; the entry after the panel is the hand-over.
    if (!handControlBack || handedBack_ || !entered) return;
    if (StaticVAriables::mCamaraState == eCAMARA_TYPE::Parking) return;
    if (auto* vc = lm->_goPlayerCar->GetComponent<VehicleController>()) {
        if (!vc->canControl()) {
            vc->setCanControl(true);
            handedBack_ = true;
        }
    }
}

}  // namespace sr
