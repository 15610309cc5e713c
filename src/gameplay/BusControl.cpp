#include "gameplay/BusControl.h"

#include "gameplay/Children.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/StaticVAriables.h"
#include "platform/core/GameObject.h"
#include "platform/vehicle/VehicleController.h"

namespace sr::BusControl {

bool Held(const VehicleController* bus) {
    if (const LevelManagerScript* lm = LevelManagerScript::Instance.get())
        if (lm->levelEndStarted()) return true;
    if (StaticVAriables::mCamaraState == eCAMARA_TYPE::Parking) return true;
    // A child hides itself once it is aboard; one still shown is still walking.
    if (bus && !bus->gameObject()->GetComponentsInChildren<Children>(false).empty()) return true;
    return false;
}

bool GiveBack(VehicleController* bus) {
    if (!bus || StaticVAriables::mGameState != eGAME_STATE::GamePlay || Held(bus)) return false;
    bus->setCanControl(true);
    return true;
}

}  // namespace sr::BusControl
