#pragma once
// The back key never simply closes the game. While one of the kit's web pages is up it
// closes that page; online, with an exit page configured, it shows the makers' exit
// page; otherwise it asks in a popup of its own whether to quit.
#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;

class ExitPopUp : public Behaviour {
  public:
    static void Describe(TypeInfo<ExitPopUp>& t);
    static inline LiveInstance<ExitPopUp> instance;

    ObjPtr<GameObject> ExitInNoNet;  // the popup asking whether to quit
    ObjPtr<GameObject> PopUp;        // its panel
    ObjPtr<GameObject> YesBtn, NoBtn;
    bool isNativeExtiOpened = false;

    void Awake() override;
    void Update() override;

    // What one press of the back key does.
    void BackPressed();
    void YesClick();
    void NoClick();

  private:
    void OpenNative();
};

}  // namespace sr
