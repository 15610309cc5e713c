#pragma once
// The kit behind the menus' doors for rewarded videos and shares: a video goes to the
// scheduler's rewarded video with a callback, a share to the Android-side share.
#include <string>

#include "menus/RewardedVideo.h"
#include "menus/Sharing.h"

namespace sr {

class KitRewardProviders : public RewardedVideo::Provider, public Sharing::Provider {
  public:
    // Installs the kit's providers (once; the kit lives for the whole run).
    static void Install();
    void Show(const std::string& purpose, RewardedVideo::Done done) override;
    void Share(const std::string& purpose, Sharing::Done done) override;
};

}  // namespace sr
