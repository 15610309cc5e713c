#include "platform/vehicle/ImpactRumble.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/input/GamepadRumble.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace sr {

void ImpactRumble::Describe(TypeInfo<ImpactRumble>& t) {
    t.field("minImpact", &ImpactRumble::minImpact)
        .field("fullImpact", &ImpactRumble::fullImpact)
        .field("seconds", &ImpactRumble::seconds)
        .field("triggerStrength", &ImpactRumble::triggerStrength)
        .field("quietSeconds", &ImpactRumble::quietSeconds)
        .field("triggerTags", &ImpactRumble::triggerTags);
}

// Samples from before a pause are stale and could look like a knock.
void ImpactRumble::OnEnable() { haveLast_ = false; }

void ImpactRumble::FixedUpdate() {
    Rigidbody* body = gameObject()->GetComponent<Rigidbody>();
    if (!body) return;
    const Vector3 v = body->velocity(), p = transform()->position();
    if (haveLast_) {
        // Vertical speed is left out, so a hard landing alone does not count.
        Vector3 before(lastVelocity_.x, 0.0f, lastVelocity_.z), now(v.x, 0.0f, v.z);
        const float lost = V3::Distance(before, now);
        // A bus put somewhere else (a respawn, a new level) has its speed set, not lost.
        const float moved = V3::Distance(p, lastPosition_);
        // At 20 m/s with a 0.02 s step the limit is 20 * 0.02 * 3 + 1 = 2.2 m.
        const bool placed =
            moved > V3::Magnitude(lastVelocity_) * Time::fixedDeltaTime() * 3.0f + 1.0f;
        // The lost value is a vector difference, which a sharp turn also raises, so the speed
        // itself must have dropped too.
        if (!placed && lost > minImpact && V3::Magnitude(now) < V3::Magnitude(before))
            Shake(std::clamp(lost / fullImpact, 0.3f, 1.0f));
    }
    haveLast_ = true;
    lastVelocity_ = v;
    lastPosition_ = p;
}

void ImpactRumble::OnTriggerEnter(Collider* other) {
    if (!other) return;
    for (const std::string& tag : triggerTags)
        if (other->gameObject()->CompareTag(tag)) {
            Shake(triggerStrength);
            return;
        }
}

void ImpactRumble::Shake(float strength) {
    const float now = Time::time();
    // Only a shake that goes through restarts the quiet period.
    if (now - lastShake_ < quietSeconds) return;
    lastShake_ = now;
    GamepadRumble::Request(strength, seconds);
}

}  // namespace sr
