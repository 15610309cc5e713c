#pragma once
// The makers' full-screen house ad, shown once per run when the menu first opens;
// tapping the picture opens what it advertises. It shows only on the menu it was opened
// for: a player who has left that menu by the time it is due (a quick tap on Play) never
// meets it over the loading page or a level. While it is up no other box opens.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class Image;
class Scene;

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

  private:
    // Its turn among the boxes has come: up it goes, if the player is still on its menu.
    void ShowInTurn();
    void OnSceneLoaded(Scene& scene);
    Connection sceneLoaded_;
    Scene* menu_ = nullptr;  // the menu it was opened for; null once that menu is left
    bool opened_ = false;    // Open was called and the page has not been closed since
};

}  // namespace sr
