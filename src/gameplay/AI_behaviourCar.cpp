#include "gameplay/AI_behaviourCar.h"

#include "gameplay/StaticVAriables.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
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

    // Middle, left, right. Trigger volumes (light zones, checkpoints) never stop traffic,
    // whatever the project's query default; and a ray that runs through the car's own
    // body must not halt it.
    const Vector3 from[3] = {O, O - kRaySideOffset * R, O + kRaySideOffset * R};
    RaycastHit hits[3];
    const bool blocked =
        Physics::RaycastParallel(from, F, kRayLength, hits, transform(), kDefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore);
    for (const RaycastHit& h : hits)
        if (h.collider) {
            _hit = h;
            break;
        }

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
