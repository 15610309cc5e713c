#pragma once
// The kit's "share the game" popup: one share pays the configured sharing reward and is
// remembered ("IsFBShared"). Its close button only appears after a few seconds.
#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace sr {

template <class T>
class TypeInfo;
class Text;

class SharePage : public Behaviour {
  public:
    static void Describe(TypeInfo<SharePage>& t);
    static inline LiveInstance<SharePage> instance;

    ObjPtr<GameObject> PopUp;
    ObjPtr<GameObject> CloseBtn;
    ObjPtr<Text> Desc;

    void Awake() override;
    void OnDestroy() override;

    void Open();
    void Close();
    void ShareClick();

  private:
    Vector3 closeScale_{1.0f};
};

}  // namespace sr
