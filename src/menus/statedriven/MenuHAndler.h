#pragma once
// The state-driven main menu ("MenuScene"): a main page and a settings page. Every button
// reports its name here, and a press counts only while the menu state names the page it
// is on; while a page opens or closes the state is None and presses are ignored.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class MenuHAndler : public Behaviour {
  public:
    static void Describe(TypeInfo<MenuHAndler>& t);

    static inline LiveInstance<MenuHAndler> Instance;

    ObjPtr<GameObject> _goMenuPage;    // with a MenuPopupAnimationEffect
    ObjPtr<GameObject> _goSettings;    // with a MenuPopupAnimationEffect
    ObjPtr<GameObject> _goSoundOn;     // the settings page's sound button (an image)
    std::vector<Sprite> Soundbuttons;  // its two icons
    int sound = 0;                     // which icon shows

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    void Onbuttonclick(std::string name);
    void ShowMenupage();
    void CloseMenupage();
    void ShowSettingsPage();
    void CloseSettingsPage();
    void OnHomeClick();
    void OnPLayclick();
    void soundButtonFunction();
    void OnLeaderBoardClick();
    void OnAchivementClick();
    void OnsignInClick();
    void ShareBtnClicked();
    // "More" on either page: the kit's more-games page.
    void MoreGames();

  private:
    void ShowSoundIcon();
};

}  // namespace sr
