#pragma once
// A smoothed look-at camera: eases toward MoveBackPos and keeps looking at target.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class SmooothFollowCamera : public Behaviour {
  public:
    static void Describe(TypeInfo<SmooothFollowCamera>& t);

    ObjPtr<GameObject> PlayerPos;  // its transform
    ObjPtr<GameObject> target;     // its transform
    float distance = 10.0f;
    float height = 5.0f;
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;
    ObjPtr<GameObject> MoveBackPos;  // its transform
    bool isSideView = false;

    void LateUpdate() override;
};

}  // namespace sr
