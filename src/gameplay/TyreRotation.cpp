#include "gameplay/TyreRotation.h"

#include "gameplay/StaticVAriables.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace sr {

void TyreRotation::Describe(TypeInfo<TyreRotation>&) {}

void TyreRotation::Awake() { Tvehicle = gameObject(); }

void TyreRotation::Start() {
    if (!Tvehicle) return;
    for (Transform* child : Tvehicle->transform()->children())
        if (child->gameObject()->CompareTag("Tyre")) myTyre.emplace_back(child->gameObject());
}

void TyreRotation::Update() {
    if (StaticVAriables::mGameState != eGAME_STATE::GamePlay) return;
    // A fixed step per frame, not per second: the spin only has to look alive.
    for (auto& tyre : myTyre)
        if (tyre) tyre->transform()->Rotate(Vector3(10.0f, 0.0f, 0.0f));
}

}  // namespace sr
