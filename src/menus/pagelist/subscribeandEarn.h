#pragma once
// The subscribe-and-earn panel: the subscribe button pays 500 coins once the player has
// subscribed; from then on a watch-video button shows in its place.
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

    void Start() override;

    void addCoins();
    void subscribe();

  private:
    void ShowButtons(bool subscribed);
};

}  // namespace sr
