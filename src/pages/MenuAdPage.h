#pragma once
// The makers' full-screen house ad, shown once per run when the menu first opens;
// tapping the picture opens what it advertises.
#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class Image;

class MenuAdPage : public Behaviour {
  public:
    static void Describe(TypeInfo<MenuAdPage>& t);
    static inline LiveInstance<MenuAdPage> instance;

    ObjPtr<Image> MenuAdImg;
    ObjPtr<GameObject> CloseBtn;

    void Awake() override;
    void OnDestroy() override;

    void Open();
    void showMenuAd();
    void Close();
    void MenuAdClick();
    void SetMenuAdTexture();
    void OnAdFade(float alpha);
};

}  // namespace sr
