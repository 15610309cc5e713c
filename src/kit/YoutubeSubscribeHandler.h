#pragma once
// A button that asks the kit for a subscription to the makers' channel and pays its RewardCoins.
#include "kit/KitButton.h"

namespace sr {

template <class T>
class TypeInfo;

class YoutubeSubscribeHandler : public KitButton {
  public:
    static void Describe(TypeInfo<YoutubeSubscribeHandler>& t);
    int RewardCoins = 0;
    void OnClick() override;
};

}  // namespace sr
