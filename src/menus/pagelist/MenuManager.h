#pragma once
// The page-list menu: one scene, five pages of which exactly one shows. It opens on the
// level page after a won level (or when asked to), else on the page asked for last, and
// shows the menu's bus behind every page but the bus page, which has buses of its own.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"
#include "shared/MenuPage.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class Text;

class MenuManager : public Behaviour {
  public:
    static void Describe(TypeInfo<MenuManager>& t);

    static inline LiveInstance<MenuManager> instance;
    // The page shown when the scene starts (set from outside the menu through MenuPage).
    static inline Menu& DefaultMenu = MenuPage::DefaultMenu;

    std::vector<ObjPtr<GameObject>> AllMenus;  // indexed by Menu
    ObjPtr<Text> MoneyAvail;
    ObjPtr<GameObject> MenuBus;
    ObjPtr<GameObject> AllBuses;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowMenu(int page);
    void moreGames();
    void ShowAchievements();
    void ShowLeaderBoard();
    // Shows the current coin balance (after a purchase or a payment).
    void RefreshCoins();
};

}  // namespace sr
