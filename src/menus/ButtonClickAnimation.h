#pragma once
// Makes a button dip when pressed, with the click sound.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class Image;  // ui
struct PointerEventData;

class ButtonClickAnimation : public Behaviour {
  public:
    static void Describe(TypeInfo<ButtonClickAnimation>& t);

    ObjPtr<Image> _img;  // looked up before the first frame

    void Start() override;
    void OnDisable() override;

    // TODO(ui): becomes the IPointerDownHandler override
    void OnPointerDown(PointerEventData* eventData);
};

}  // namespace sr
