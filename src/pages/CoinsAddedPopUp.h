#pragma once
// Tells the player how many coins a reward brought and offers one more video for more.
#include "gameplay/KitEnums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class Text;

class CoinsAddedPopUp : public Behaviour {
  public:
    static void Describe(TypeInfo<CoinsAddedPopUp>& t);
    static inline LiveInstance<CoinsAddedPopUp> instance;

    ObjPtr<GameObject> PopUp;
    ObjPtr<GameObject> CloseBtn;
    ObjPtr<Text> Desc;        // the thank-you line
    ObjPtr<Text> RewardDesc;  // the reward line

    void Awake() override;

    void Open(int Coins, RewardDescType rewardType);
    void Close();
    void WatchVideoClick();

    // What the thank-you line says for a reward; null keeps the line as it is.
    static const char* ThankYouLine(RewardDescType rewardType);
};

}  // namespace sr
