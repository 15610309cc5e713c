#pragma once
// The subscribe-and-earn panel: the subscribe button pays 500 coins once the player has
// subscribed; from then on a watch-video button shows in its place, and every video
// watched to the end through it pays `videoCoins`.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class Text;

class subscribeandEarn : public Behaviour {
  public:
    static void Describe(TypeInfo<subscribeandEarn>& t);

    static constexpr int kReward = 500;

    ObjPtr<GameObject> YouTubeBtn;
    ObjPtr<GameObject> watchVideoBtn;
    ObjPtr<Text> TotalCoins;
    int videoCoins = 0;  // scene data: what one watched free-coins video pays

    void Start() override;

    void addCoins();
    // The free-coins video was watched to the end.
    void addVideoCoins();
    void subscribe();

  private:
    void ShowButtons(bool subscribed);
    void ShowBalance(int balance);
};

}  // namespace sr
