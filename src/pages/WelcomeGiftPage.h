#pragma once
// Greets the player on the very first launch with a gift of coins; closing it, claimed
// or not, lets the app go on to the menu.
#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class Text;

class WelcomeGiftPage : public Behaviour {
  public:
    static void Describe(TypeInfo<WelcomeGiftPage>& t);
    static inline LiveInstance<WelcomeGiftPage> instance;

    ObjPtr<GameObject> PopUp;
    ObjPtr<GameObject> ClaimBtn;
    ObjPtr<Text> Desc;  // the welcome text, as laid out

    void Awake() override;
    void OnDestroy() override;

    void Open();
    void Close();
    void claimBtnClick();
};

}  // namespace sr
