#pragma once
// A camera that hovers above the bus at a set height and turns with it: the ground seen
// under the minimap. It draws into the part of the screen that the map's base covers
// and only while that base is shown.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class minimapcamara : public Behaviour {
  public:
    static void Describe(TypeInfo<minimapcamara>& t);

    ObjPtr<GameObject> _goTarget;  // the bus
    float mfCamraHeight = 120.0f;  // world height of the camera
    float mfPLayerRotation = 0.0f;
    float _mfSpeed = 10.0f;  // follow rate
    // The interface element whose screen rectangle the camera draws into.
    ObjPtr<GameObject> _viewRect;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
};

}  // namespace sr
