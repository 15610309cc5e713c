#pragma once
// A button that asks the kit for a like of the makers' page on the social network and pays its
// RewardCoins.
#include "kit/KitButton.h"

namespace sr {

template <class T>
class TypeInfo;

class FBLikeHandler : public KitButton {
  public:
    static void Describe(TypeInfo<FBLikeHandler>& t);
    int RewardCoins = 0;
    void OnClick() override;
};

}  // namespace sr
