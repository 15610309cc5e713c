#include "ingame/PauseHold.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace sr {

void PauseHold::Hold(GameObject* bus) {
    Rigidbody* body = bus ? bus->GetComponent<Rigidbody>() : nullptr;
    if (!body || held_) return;
    held_ = true;
    velocity_ = body->velocity();
    spin_ = body->angularVelocity();
    // The bus's own rolling brake keeps a stopped bus standing while nothing is pressed.
    body->setVelocity(Vector3{0.0f});
    body->setAngularVelocity(Vector3{0.0f});
}

void PauseHold::Release(GameObject* bus) {
    if (!held_) return;
    held_ = false;
    Rigidbody* body = bus ? bus->GetComponent<Rigidbody>() : nullptr;
    if (!body) return;
    body->setVelocity(velocity_);
    body->setAngularVelocity(spin_);
}

}  // namespace sr
