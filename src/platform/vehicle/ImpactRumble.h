#pragma once
// Shakes the player's gamepad when the bus hits something: a solid knock (the body's
// speed across the ground drops by more than `minImpact` m/s in one physics step, far
// beyond any braking) or a touch of a trigger carrying one of `triggerTags` (traffic, for
// the bus). The harder the knock, the stronger the shake. Sits on the bus's root, beside
// its Rigidbody.
//
//   {"type": "ImpactRumble", "triggerTags": ["AICARS"]}
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

namespace sr {

class ImpactRumble : public Behaviour {
  public:
    float minImpact = 2.0f;        // m/s lost in one step
    float fullImpact = 8.0f;       // m/s lost in one step for a full-strength shake
    float seconds = 0.3f;          // how long a knock shakes
    float triggerStrength = 0.8f;  // a tagged trigger's shake
    float quietSeconds = 0.25f;    // one knock, one shake: a scrape along a wall is not many
    std::vector<std::string> triggerTags;

    static void Describe(TypeInfo<ImpactRumble>& t);

    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider* other) override;

  private:
    void Shake(float strength);
    bool haveLast_ = false;
    Vector3 lastVelocity_{0.0f}, lastPosition_{0.0f};
    float lastShake_ = -1e9f;
};

}  // namespace sr
