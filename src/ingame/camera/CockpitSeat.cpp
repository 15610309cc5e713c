#include "ingame/camera/CockpitSeat.h"

#include "gameplay/LevelManagerScript.h"
#include "ingame/camera/CameraTouchMovementControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/vehicle/VehicleController.h"

namespace sr {

void CockpitSeat::Describe(TypeInfo<CockpitSeat>&) {}

void CockpitSeat::Start() {
    // Only the bus the player drives places the view; a bus on show in a menu does not.
    LevelManagerScript* lm = LevelManagerScript::Instance.get();
    auto* vc = GetComponentInParent<VehicleController>();
    if (!lm || !vc || lm->_goPlayerCar.get() != vc->gameObject()) return;
    GameObject* marker = GameObject::FindWithTag("gFPS");
    if (!marker) return;
    const Vector3 seat = vc->transform()->InverseTransformPoint(transform()->position());
    marker->transform()->setLocalPosition(seat);
    // The free look on the pivot eases it to its set point: in the cockpit, the seat.
    if (CameraTouchMovementControl* look = CameraTouchMovementControl::Instance.get())
        look->targetPos = seat;
}

}  // namespace sr
