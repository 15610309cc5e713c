#pragma once
// The ad-network adapter: one small set of operations over the three networks (load an
// interstitial or a rewarded video, show one with a fallback to the other networks) and
// the report of every rewarded video's end to the scheduler.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"
#include "platform/services/AdNetwork2.h"
#include "platform/services/AdNetwork3.h"

namespace sr {

template <class T>
class TypeInfo;

class AdController : public Behaviour {
  public:
    static void Describe(TypeInfo<AdController>& t);
    static inline LiveInstance<AdController> instance;

    std::shared_ptr<AdNetwork2Interstitial> Network2Interstitial;
    // A plain pointer, unlike the shared_ptr above, so this member does not keep the object alive.
    AdNetwork2RewardVideo* Network2RewardVideo = nullptr;
    std::string Network2InterstitialUnitId;
    std::string Network2RewardUnitId;
    std::string Network3GameId;
    std::string Network1AppKey;
    std::string Network3PlacementId;
    bool IsNetwork3VideoRequested = false;
    bool IsNetwork3AdRequested = false;
    bool IsNetwork2RewardVideoRequested = false;
    bool IsRewardVideoRequested = false;
    bool IsVideoRewarded = false;
    // AdManager raises this when code 3 is anywhere in the interstitial rotation, whatever the
    // current position, and does not lower it again.
    bool IsNetwork3InterstitialEnabled = false;
    // The counterpart for the rewarded rotation, raised in AdManager::RequestRewardVideo.
    bool IsNetwork3RewardEnabled = false;
    int RequestCount = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    AdNetwork2Request CreateAdRequest() const { return AdNetwork2Request::Default(); }
    void RequestNetwork2Interstitial();
    // Reached from the menu, level-selection, upgrade and in-game pages, once per code 2 in the
    // list, so repeated calls are normal.
    void RequestNetwork2RewardVideo();
    void LoadNetwork1Interstitial();
    bool IsNetwork1InterstitialAvailable() const;
    bool IsNetwork1RewardVideoAvailable() const;
    void ShowNetwork1Interstitial();
    void ShowNetwork2Interstitial();
    void ShowNetwork3Interstitial();
    void ShowNetwork1RewardVideo();
    void ShowNetwork2RewardVideo();
    void ShowNetwork3RewardVideo();
    void AdCallbackhandler(AdNetwork3Result result);
    void VideoAdCallbackhandler(AdNetwork3Result result);
    void ValidateIntegration();

    // ---- network 2 interstitial events
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeftApplication();
    // ---- network 2 rewarded-video events
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded(double amount, const std::string& type);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();
    // ---- network 1 events
    void InterstitialAdReadyEvent();
    void InterstitialAdLoadFailedEvent(const std::string& error);
    void InterstitialAdShowSucceededEvent();
    void InterstitialAdShowFailedEvent(const std::string& error);
    void InterstitialAdClickedEvent();
    void InterstitialAdOpenedEvent();
    void InterstitialAdClosedEvent();
    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAvailabilityChangedEvent(bool available);
    void RewardedVideoAdStartedEvent();
    void RewardedVideoAdEndedEvent();
    void RewardedVideoAdRewardedEvent(const std::string& placement);
    void RewardedVideoAdShowFailedEvent(const std::string& error);

  private:
    bool Network2InterstitialLoaded() const;
    bool Network2VideoLoaded() const;
    void ShowNetwork1Video();
    void ShowNetwork2Video();
    // AdManager takes such a result in VideoWatchedSuccessfully, which uses up the pending
    // callback on the first call; a second report for the same video would go to
    // CallbacksController instead.
    void ReportVideoEnd(bool rewarded);
    std::vector<Connection> connections_;
    // Separate from connections_, so the interstitial's subscriptions can be dropped without
    // touching the others.
    std::vector<Connection> interstitialConnections_;
};

}  // namespace sr
