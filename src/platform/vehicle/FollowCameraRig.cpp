#include "platform/vehicle/FollowCameraRig.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/vehicle/VehicleController.h"

namespace sr {

namespace {
// Degrees about the vertical axis: 0 along +z, 90 along +x.
float Heading(const Transform* t) {
    Vector3 f = t->forward();
    return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
}
// The share of the way to cover this frame for an easing rate per second, the same
// whatever the frame rate.
float Ease(float rate, float dt) { return rate > 0.0f ? 1.0f - std::exp(-rate * dt) : 0.0f; }
}  // namespace

void FollowCameraRig::Describe(TypeInfo<FollowCameraRig>& t) {
    t.field("target", &FollowCameraRig::target_)
        .field("offset", &FollowCameraRig::offset_)
        .field("positionDamping", &FollowCameraRig::positionDamping_)
        .field("headingDamping", &FollowCameraRig::headingDamping_)
        .field("snapOnEnable", &FollowCameraRig::snapOnEnable_);
}

GameObject* FollowCameraRig::FindTarget() {
    if (GameObject* t = target_.get()) return t;
    if (World* w = gameObject()->world())
        if (auto* v = w->FindObjectOfType<VehicleController>()) {
            target_ = v->gameObject();
            // A target found by search is jumped to even when snapOnEnable is off.
            snap_ = true;
        }
    return target_.get();
}

void FollowCameraRig::LateUpdate() {
    GameObject* target = FindTarget();
    if (!target) return;
    Transform* self = transform();
    const Transform* tt = target->transform();
    Vector3 goal = tt->position() + offset_;
    float heading = Heading(tt);
    // The jump ignores both dampings, so a rig with zero damping is still placed once and then
    // holds that part of its pose.
    if (snap_) {
        snap_ = false;
        yaw_ = heading;
        self->SetPositionAndRotation(goal, Quat::Euler(0.0f, yaw_, 0.0f));
        return;
    }
    float dt = Time::deltaTime();
    // With rate 8 at 60 frames a second, Ease gives 1 - exp(-0.133), so about 12% of the remaining
    // distance is covered each frame.
    Vector3 pos = positionDamping_ > 0.0f
                      ? V3::Lerp(self->position(), goal, Ease(positionDamping_, dt))
                      : self->position();
    if (headingDamping_ > 0.0f) yaw_ = Mathf::LerpAngle(yaw_, heading, Ease(headingDamping_, dt));
    self->SetPositionAndRotation(pos, Quat::Euler(0.0f, yaw_, 0.0f));
}

}  // namespace sr
