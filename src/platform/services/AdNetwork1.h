#pragma once
// Ad network 1, local stand-in: interstitials are loaded on request, rewarded videos
// become available by themselves once the network is initialised. The app asks whether
// an ad is ready and then shows it; the network reports what happens through events.
#include <string>

#include "platform/core/Event.h"

namespace sr {

enum class AdNetwork1Unit { RewardedVideo, Interstitial };

class AdNetwork1 {
  public:
    struct Events {
        Event<> interstitialReady;
        Event<std::string> interstitialLoadFailed;
        Event<> interstitialShowSucceeded;
        Event<std::string> interstitialShowFailed;
        Event<> interstitialClicked, interstitialOpened, interstitialClosed;
        Event<> rewardedOpened, rewardedClosed;
        Event<bool> rewardedAvailabilityChanged;
        Event<> rewardedStarted, rewardedEnded;
        Event<std::string> rewardedRewarded;  // the placement
        Event<std::string> rewardedShowFailed;
    };
    static Events& events();

    static void Init(const std::string& appKey, AdNetwork1Unit unit);
    static void SetNetworkStateTracking(bool on);
    static bool IsInterstitialReady();
    static void LoadInterstitial();
    static void ShowInterstitial();
    static bool IsRewardedVideoAvailable();
    static void ShowRewardedVideo();
    static void OnApplicationPause(bool paused);
    static void ValidateIntegration();

    // For tests: counts of what the app asked for.
    static int loadRequests();
    static int interstitialsShown();
    static int videosShown();
    static void Reset();
};

}  // namespace sr
