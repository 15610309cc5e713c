#include "gameplay/AI_behaviourCar.h"

#include "gameplay/StaticVAriables.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/tween/PathMover.h"

namespace sr {

void AI_behaviourCar::Describe(TypeInfo<AI_behaviourCar>& t) {
    t.field("Vstartpos", &AI_behaviourCar::Vstartpos)
        .field("mzForward", &AI_behaviourCar::mzForward)
        .field("_origin", &AI_behaviourCar::_origin)
        .field("mbPause", &AI_behaviourCar::mbPause)
        .field("mbEnabled", &AI_behaviourCar::mbEnabled)
        .method("LineCastForColiision", &AI_behaviourCar::LineCastForColiision);
}

void AI_behaviourCar::FixedUpdate() { LineCastForColiision(); }

bool AI_behaviourCar::CastAhead(const Vector3& from, const Vector3& dir) {
    // Trigger volumes (light zones, checkpoints) never stop traffic, whatever the project's
    // query default; and a ray that runs through the car's own body must not halt it.
    Transform* self = transform();
    auto own = [self](const RaycastHit& h) {
        return h.collider && h.collider->transform()->IsChildOf(self);
    };
    RaycastHit hit;
    if (!Physics::Raycast(from, dir, &hit, kRayLength, kDefaultRaycastLayers,
                          QueryTriggerInteraction::Ignore))
        return false;
    if (!own(hit)) {
        _hit = hit;
        return true;
    }
    // The nearest hit was the car itself: look past it.
    for (const RaycastHit& h : Physics::RaycastAll(from, dir, kRayLength, kDefaultRaycastLayers,
                                                   QueryTriggerInteraction::Ignore)) {
        if (own(h)) continue;
        _hit = h;
        return true;
    }
    return false;
}

void AI_behaviourCar::LineCastForColiision() {
    auto* mover = GetComponent<PathMover>();
    if (!mover) {
        if (!warnedNoMover_) {
            warnedNoMover_ = true;
            Log::Warning("AI_behaviourCar on \"{}\": no path mover on the car; it cannot halt",
                         gameObject()->path());
        }
        return;
    }
    GameObject* origin = _origin.get();
    if (!origin) {
        if (!warnedNoOrigin_) {
            warnedNoOrigin_ = true;
            Log::Warning("AI_behaviourCar on \"{}\": no _origin; the rays start at the car itself",
                         gameObject()->path());
        }
        origin = gameObject();
    }
    const Transform* o = origin->transform();
    const Vector3 O = o->position();
    const Vector3 R = o->right();
    const Vector3 F = o->forward();

    bool blocked = CastAhead(O, F) || CastAhead(O - kRaySideOffset * R, F) ||
                   CastAhead(O + kRaySideOffset * R, F);

    if (blocked) {
        mover->Pause();
        mbPause = true;
        return;
    }
    // Outside play the level manager holds all traffic; a car that cleared its way meanwhile
    // waits for play to go on, so it never drives off while the game is paused.
    if (mbPause && StaticVAriables::mGameState == eGAME_STATE::GamePlay) {
        mbPause = false;
        mover->Resume();
    }
}

}  // namespace sr
