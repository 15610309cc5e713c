#pragma once
// Tells a player who crashed that the level is over, before the level-failed page.
#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace sr {

template <class T>
class TypeInfo;
class Text;

class PreLFPage : public Behaviour {
  public:
    static void Describe(TypeInfo<PreLFPage>& t);
    static inline LiveInstance<PreLFPage> instance;

    ObjPtr<GameObject> PopUp;
    ObjPtr<GameObject> CloseBtn;
    ObjPtr<Text> Desc;
    ObjPtr<GameObject> WatchToContinueBtn;
    ObjPtr<GameObject> ContinueBtn;  // hidden whenever the page opens

    void Awake() override;

    void Open();
    void Close();
    void WatchVideoBtnClick();
    void ContinueBtnClick();

  private:
    Vector3 closeScale_{1.0f};
};

}  // namespace sr
