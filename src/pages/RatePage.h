#pragma once
// The kit's "rate us" popup. Four or five stars lead to the game's page in the store and
// pay the configured rating reward; fewer only thank the player. Either answer is
// remembered ("IsRated"), so the prompt never comes back after it.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class Text;

class RatePage : public Behaviour {
  public:
    static void Describe(TypeInfo<RatePage>& t);
    static inline LiveInstance<RatePage> instance;
    // Told when the player has rated or thanked.
    static inline Event<> RateSuccessCallBack;

    ObjPtr<GameObject> PopUp;
    std::vector<ObjPtr<GameObject>> FillStars;  // index 0 = the first star
    ObjPtr<GameObject> RateBtn;
    ObjPtr<GameObject> ThankYouBtn;
    ObjPtr<Text> Desc;

    void Awake() override;
    void OnDestroy() override;

    void Open();
    void Close();
    void StarClick(int StarCount);
    void ThankYouClick();
    void RateClick();
};

}  // namespace sr
