#pragma once
// Moves the camera parent after a target (the bus): to its position and, about the
// vertical axis only, to its heading, both eased. The view itself (offset, height,
// pitch) is the pose of the camera pivot below this object. Without a target set in
// the scene it follows the first VehicleController it finds. Disabled, it stays put;
// enabled again, it jumps to the target at once unless snapOnEnable is cleared.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

namespace sr {

class FollowCameraRig : public Behaviour {
  public:
    GameObject* target() const { return target_.get(); }
    void setTarget(GameObject* t) {
        target_ = t;
        snap_ = snapOnEnable_;
    }

    static void Describe(TypeInfo<FollowCameraRig>& t);
    void OnEnable() override { snap_ = snapOnEnable_; }
    void LateUpdate() override;

  private:
    GameObject* FindTarget();

    ObjPtr<GameObject> target_;
    Vector3 offset_{0.0f};          // added to the target's position, in world axes
    float positionDamping_ = 8.0f;  // per second; 0 = do not follow the position
    float headingDamping_ = 4.0f;   // per second; 0 = do not turn
    bool snapOnEnable_ = true;
    bool snap_ = true;
    float yaw_ = 0.0f;
};

}  // namespace sr
