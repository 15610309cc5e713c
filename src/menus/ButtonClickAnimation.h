#pragma once
// Makes a button dip when pressed, with the click sound.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class Image;

class ButtonClickAnimation : public Behaviour, public IPointerDownHandler {
  public:
    static void Describe(TypeInfo<ButtonClickAnimation>& t);

    ObjPtr<Image> _img;  // looked up before the first frame

    void Start() override;
    void OnDisable() override;

    void OnPointerDown(PointerEventData& eventData) override;
};

}  // namespace sr
