#pragma once
// On a camera: it draws into one interface element's part of the screen (a mirror) and
// only while that element is shown.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class ElementCamera : public Behaviour {
  public:
    static void Describe(TypeInfo<ElementCamera>& t);

    ObjPtr<GameObject> element;

    void LateUpdate() override;
};

}  // namespace sr
