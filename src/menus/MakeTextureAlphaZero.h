#pragma once
// Fades an image out once, after a delay.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class Image;  // ui

class MakeTextureAlphaZero : public Behaviour {
  public:
    static void Describe(TypeInfo<MakeTextureAlphaZero>& t);

    ObjPtr<Image> mImg_FadeImage;
    float mf_fadeSpeed = 2.0f;  // seconds
    float mf_fadeDelay = 0.0f;

    void Start() override;

    void FadeOut(float alpha);
};

}  // namespace sr
