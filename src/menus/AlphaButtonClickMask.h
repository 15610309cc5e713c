#pragma once
// Lets touches through the transparent parts of a button's picture.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class Image;   // ui
class Camera;  // render

class AlphaButtonClickMask : public Behaviour {
  public:
    static void Describe(TypeInfo<AlphaButtonClickMask>& t);

    ObjPtr<Image> _image;  // looked up before the first frame

    void Start() override;

    // TODO(ui): becomes the IHitTestFilter override
    bool IsRaycastLocationValid(const Vector2& screenPoint, Camera* eventCamera);
};

}  // namespace sr
