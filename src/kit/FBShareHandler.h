#pragma once
// A button that asks the kit for a share of the game's link and pays its RewardCoins.
#include "kit/KitButton.h"

namespace sr {

template <class T>
class TypeInfo;

class FBShareHandler : public KitButton {
  public:
    static void Describe(TypeInfo<FBShareHandler>& t);
    int RewardCoins = 0;
    void OnClick() override;
};

}  // namespace sr
