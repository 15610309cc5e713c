#pragma once
// A stand-alone results screen: the success panel with the player's coin total, and
// buttons to play again, go on to the level page, go home or see more games.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class Text;

class Results : public Behaviour {
  public:
    static void Describe(TypeInfo<Results>& t);

    ObjPtr<GameObject> LCPanel;  // the success panel
    ObjPtr<GameObject> LFPanel;  // kept for scene data; never shown
    std::vector<int> RewardMoney;
    ObjPtr<Text> RewardText;  // kept for scene data
    ObjPtr<Text> TotalText;   // the coin total

    void Start() override;

    void showAd();
    void Retry();
    void Next();
    void Home();
    void MoreGames();
    void Share();
};

}  // namespace sr
