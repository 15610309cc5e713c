#pragma once
// A button that asks the kit for a follow of the makers' account and pays its RewardCoins.
#include "kit/KitButton.h"

namespace sr {

template <class T>
class TypeInfo;

class TwitterFollowHandler : public KitButton {
  public:
    static void Describe(TypeInfo<TwitterFollowHandler>& t);
    int RewardCoins = 0;
    void OnClick() override;
};

}  // namespace sr
