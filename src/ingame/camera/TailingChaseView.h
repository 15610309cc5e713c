#pragma once
// On the camera parent: in a level where the bus follows a car, the chase view rides
// higher and looks down more steeply, so the car ahead shows over the bus's roof instead
// of behind it. It moves the chase view's marker before the first view is applied; every
// other level keeps the marker's own pose.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class TailingChaseView : public Behaviour {
  public:
    static void Describe(TypeInfo<TailingChaseView>& t);

    ObjPtr<GameObject> chase;  // the chase view's marker (tag "gTPS")
    Vector3 position{0.0f, 8.0f, -15.0f};
    Vector3 eulerAngles{18.0f, 0.0f, 0.0f};

    // Whether the running level has the bus follow a car in any of its objectives.
    static bool FollowsACar();

    void Start() override;
};

}  // namespace sr
