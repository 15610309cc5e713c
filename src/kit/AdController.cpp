#include "kit/AdController.h"

#include "kit/AdManager.h"
#include "kit/KitSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/services/AdNetwork1.h"

namespace sr {

void AdController::Describe(TypeInfo<AdController>& t) {
    t.field("Network2InterstitialUnitId", &AdController::Network2InterstitialUnitId)
        .field("Network2RewardUnitId", &AdController::Network2RewardUnitId)
        .field("Network3GameId", &AdController::Network3GameId)
        .field("Network1AppKey", &AdController::Network1AppKey)
        .field("Network3PlacementId", &AdController::Network3PlacementId)
        .method("RequestNetwork2Interstitial", &AdController::RequestNetwork2Interstitial)
        .method("RequestNetwork2RewardVideo", &AdController::RequestNetwork2RewardVideo)
        .method("LoadNetwork1Interstitial", &AdController::LoadNetwork1Interstitial)
        .method("ShowNetwork1Interstitial", &AdController::ShowNetwork1Interstitial)
        .method("ShowNetwork2Interstitial", &AdController::ShowNetwork2Interstitial)
        .method("ShowNetwork3Interstitial", &AdController::ShowNetwork3Interstitial)
        .method("ShowNetwork1RewardVideo", &AdController::ShowNetwork1RewardVideo)
        .method("ShowNetwork2RewardVideo", &AdController::ShowNetwork2RewardVideo)
        .method("ShowNetwork3RewardVideo", &AdController::ShowNetwork3RewardVideo)
        .method("ValidateIntegration", &AdController::ValidateIntegration);
}

void AdController::Awake() {
    instance.Take(this);
    // Account values come from the settings unless the scene data gives its own.
    const KitSettings& s = KitSettings::Get();
    auto fill = [](std::string& field, const std::string& setting) {
        if (field.empty()) field = setting;
    };
    fill(Network2InterstitialUnitId, s.network2InterstitialUnitId);
    fill(Network2RewardUnitId, s.network2RewardUnitId);
    fill(Network3GameId, s.network3GameId);
    fill(Network1AppKey, s.network1AppKey);
    fill(Network3PlacementId, s.network3PlacementId);
}

void AdController::OnDestroy() {
    connections_.clear();
    interstitialConnections_.clear();
}

void AdController::Start() {
    IsNetwork2RewardVideoRequested = false;
    IsRewardVideoRequested = false;
    AdNetwork2::Initialize(Network2InterstitialUnitId);

    // The rewarded video is one shared object, so its handlers are connected once, here.
    // Interstitials are created anew for each request and get theirs in
    // RequestNetwork2Interstitial.
    Network2RewardVideo = &AdNetwork2RewardVideo::Instance();
    AdNetwork2RewardVideo& v = *Network2RewardVideo;
    auto& c = connections_;
    c.push_back(v.loaded.Subscribe([this] { HandleRewardBasedVideoLoaded(); }));
    c.push_back(
        v.failedToLoad.Subscribe([this](std::string m) { HandleRewardBasedVideoFailedToLoad(m); }));
    c.push_back(v.opening.Subscribe([this] { HandleRewardBasedVideoOpened(); }));
    c.push_back(v.started.Subscribe([this] { HandleRewardBasedVideoStarted(); }));
    c.push_back(v.rewarded.Subscribe(
        [this](double a, std::string t) { HandleRewardBasedVideoRewarded(a, t); }));
    c.push_back(v.closed.Subscribe([this] { HandleRewardBasedVideoClosed(); }));
    c.push_back(v.leftApplication.Subscribe([this] { HandleRewardBasedVideoLeftApplication(); }));

    // Network 1 reports both kinds of ad through one set of events. They are connected before its
    // Init calls below, so an event raised during initialisation is not missed.
    AdNetwork1::Events& e = AdNetwork1::events();
    c.push_back(e.interstitialReady.Subscribe([this] { InterstitialAdReadyEvent(); }));
    c.push_back(e.interstitialLoadFailed.Subscribe(
        [this](std::string m) { InterstitialAdLoadFailedEvent(m); }));
    c.push_back(
        e.interstitialShowSucceeded.Subscribe([this] { InterstitialAdShowSucceededEvent(); }));
    c.push_back(e.interstitialShowFailed.Subscribe(
        [this](std::string m) { InterstitialAdShowFailedEvent(m); }));
    c.push_back(e.interstitialClicked.Subscribe([this] { InterstitialAdClickedEvent(); }));
    c.push_back(e.interstitialOpened.Subscribe([this] { InterstitialAdOpenedEvent(); }));
    c.push_back(e.interstitialClosed.Subscribe([this] { InterstitialAdClosedEvent(); }));
    c.push_back(e.rewardedOpened.Subscribe([this] { RewardedVideoAdOpenedEvent(); }));
    c.push_back(e.rewardedClosed.Subscribe([this] { RewardedVideoAdClosedEvent(); }));
    c.push_back(e.rewardedAvailabilityChanged.Subscribe(
        [this](bool a) { RewardedVideoAvailabilityChangedEvent(a); }));
    c.push_back(e.rewardedStarted.Subscribe([this] { RewardedVideoAdStartedEvent(); }));
    c.push_back(e.rewardedEnded.Subscribe([this] { RewardedVideoAdEndedEvent(); }));
    c.push_back(
        e.rewardedRewarded.Subscribe([this](std::string p) { RewardedVideoAdRewardedEvent(p); }));
    c.push_back(e.rewardedShowFailed.Subscribe(
        [this](std::string m) { RewardedVideoAdShowFailedEvent(m); }));

    // An unsupported platform skips only the initialisation of network 3; the other two carry on.
    if (AdNetwork3::IsSupported()) AdNetwork3::Initialize(Network3GameId);

    // Each ad unit is initialised by its own call with the same key.
    AdNetwork1::Init(Network1AppKey, AdNetwork1Unit::RewardedVideo);
    AdNetwork1::Init(Network1AppKey, AdNetwork1Unit::Interstitial);
    AdNetwork1::SetNetworkStateTracking(true);
}

void AdController::OnApplicationPause(bool paused) { AdNetwork1::OnApplicationPause(paused); }

// ------------------------------------------------------------------ loading

void AdController::RequestNetwork2Interstitial() {
    // An existing object, loading or loaded, blocks a new request. It is released when the ad
    // closes or fails to load, and only then can the next one be created.
    if (Network2Interstitial) return;
    Network2Interstitial = AdNetwork2Interstitial::Create(Network2InterstitialUnitId);
    AdNetwork2Interstitial& ad = *Network2Interstitial;
    auto& c = interstitialConnections_;
    // These connections belong to the previous ad object, so they go before the new ad's handlers
    // are added.
    c.clear();
    c.push_back(ad.loaded.Subscribe([this] { HandleOnAdLoaded(); }));
    c.push_back(ad.failedToLoad.Subscribe([this](std::string m) { HandleOnAdFailedToLoad(m); }));
    c.push_back(ad.opening.Subscribe([this] { HandleOnAdOpened(); }));
    c.push_back(ad.closed.Subscribe([this] { HandleOnAdClosed(); }));
    c.push_back(ad.leftApplication.Subscribe([this] { HandleOnAdLeftApplication(); }));
    // Loading starts last, when all handlers are in place to hear how it ends.
    ad.LoadAd(CreateAdRequest());
}

void AdController::RequestNetwork2RewardVideo() {
    // The video object is null until Start has run. The flag stays up after a successful load too,
    // so a video that is waiting to be shown is not requested again.
    if (IsNetwork2RewardVideoRequested || !Network2RewardVideo) return;
    IsNetwork2RewardVideoRequested = true;
    Network2RewardVideo->LoadAd(CreateAdRequest(), Network2RewardUnitId);
}

// Asks for a load only when no ad is ready, so callers can repeat it freely.
void AdController::LoadNetwork1Interstitial() {
    if (!AdNetwork1::IsInterstitialReady()) AdNetwork1::LoadInterstitial();
}

bool AdController::IsNetwork1InterstitialAvailable() const {
    return AdNetwork1::IsInterstitialReady();
}

bool AdController::IsNetwork1RewardVideoAvailable() const {
    return AdNetwork1::IsRewardedVideoAvailable();
}

// Also false when no ad object exists, which lets callers use the pointer straight after a true
// result.
bool AdController::Network2InterstitialLoaded() const {
    return Network2Interstitial && Network2Interstitial->IsLoaded();
}

// A true result also proves that the video object exists, which ShowNetwork2Video relies on.
bool AdController::Network2VideoLoaded() const {
    return Network2RewardVideo && Network2RewardVideo->IsLoaded();
}

// ------------------------------------------------------------------ interstitials

void AdController::ShowNetwork1Interstitial() {
    // Tries network 1, then 2, then 3. The first two are asked whether an ad is ready; network 3
    // has to be enabled as well and makes its own readiness test.
    if (IsNetwork1InterstitialAvailable())
        AdNetwork1::ShowInterstitial();
    else if (Network2InterstitialLoaded())
        Network2Interstitial->Show();
    else if (IsNetwork3InterstitialEnabled)
        ShowNetwork3Interstitial();
    else
        Log::Info("------- Interstital ads not ready to display");
}

void AdController::ShowNetwork2Interstitial() {
    // The order here is 2, 1, 3. If none can show, the call ends without a message.
    if (Network2InterstitialLoaded())
        Network2Interstitial->Show();
    else if (IsNetwork1InterstitialAvailable())
        ShowNetwork1Interstitial();
    else if (IsNetwork3InterstitialEnabled)
        ShowNetwork3Interstitial();
}

void AdController::ShowNetwork3Interstitial() {
    // One network 3 interstitial at a time. The flag is raised only after the readiness test, so
    // an attempt that finds nothing ready does not block the next; AdCallbackhandler lowers it
    // again.
    if (IsNetwork3AdRequested) return;
    if (!AdNetwork3::IsReady()) return;
    IsNetwork3AdRequested = true;
    AdNetwork3::Show("", [this](AdNetwork3Result r) { AdCallbackhandler(r); });
}

void AdController::AdCallbackhandler(AdNetwork3Result result) {
    // Lowered for every result, or no further network 3 interstitial could be shown.
    IsNetwork3AdRequested = false;
    switch (result) {
        case AdNetwork3Result::Failed:
            Log::Info("Network 3 interstitial failed");
            // Only a failure looks for a substitute, from network 2 and then network 1. A skipped
            // or finished ad has had its turn.
            if (Network2InterstitialLoaded())
                Network2Interstitial->Show();
            else if (IsNetwork1InterstitialAvailable())
                ShowNetwork1Interstitial();
            break;
        case AdNetwork3Result::Skipped:
            Log::Info("Network 3 interstitial skipped");
            break;
        case AdNetwork3Result::Finished:
            Log::Info("Network 3 interstitial finished");
            break;
    }
}

// ------------------------------------------------------------------ rewarded videos

void AdController::ShowNetwork1Video() {
    // Raised before the show call, so that a handler running inside that call can lower it without
    // being overruled afterwards.
    IsRewardVideoRequested = true;
    AdNetwork1::ShowRewardedVideo();
}

// Uses the video object without a test, so it may be called only after Network2VideoLoaded has
// returned true.
void AdController::ShowNetwork2Video() {
    IsRewardVideoRequested = true;
    Network2RewardVideo->Show();
}

void AdController::ShowNetwork1RewardVideo() {
    // A request made while a video is under way is dropped, not queued.
    if (IsRewardVideoRequested) return;
    // Network 1 first, then 2, then 3 if enabled. When none is available the player gets a toast
    // and no flag is raised, so the next press tries again.
    if (IsNetwork1RewardVideoAvailable())
        ShowNetwork1Video();
    else if (Network2VideoLoaded())
        ShowNetwork2Video();
    else if (IsNetwork3RewardEnabled)
        ShowNetwork3RewardVideo();
    else if (AdManager* m = AdManager::instance.get())
        m->ShowToast("Video not ready to display");
}

void AdController::ShowNetwork2RewardVideo() {
    if (IsRewardVideoRequested) return;
    // Same rules as ShowNetwork1RewardVideo with the first two networks swapped.
    if (Network2VideoLoaded())
        ShowNetwork2Video();
    else if (IsNetwork1RewardVideoAvailable())
        ShowNetwork1Video();
    else if (IsNetwork3RewardEnabled)
        ShowNetwork3RewardVideo();
    else if (AdManager* m = AdManager::instance.get())
        m->ShowToast("--------- Video not ready to display");
}

void AdController::ShowNetwork3RewardVideo() {
    // Two flags are in play: one for network 3 alone and one shared by all rewarded videos. Both
    // are raised before showing and lowered together in VideoAdCallbackhandler.
    if (IsRewardVideoRequested || IsNetwork3VideoRequested) return;
    IsNetwork3VideoRequested = true;
    IsRewardVideoRequested = true;
    AdNetwork3::Show(Network3PlacementId,
                     [this](AdNetwork3Result r) { VideoAdCallbackhandler(r); });
}

void AdController::VideoAdCallbackhandler(AdNetwork3Result result) {
    IsNetwork3VideoRequested = false;
    IsRewardVideoRequested = false;
    switch (result) {
        case AdNetwork3Result::Finished:
            ReportVideoEnd(true);
            break;
        case AdNetwork3Result::Skipped:
            ReportVideoEnd(false);
            break;
        case AdNetwork3Result::Failed:
            // The fallback video is marked like any other, so nothing else starts over
            // it; with none at all the requester hears "not rewarded" now, not never.
            if (IsNetwork1RewardVideoAvailable()) {
                ShowNetwork1Video();
            } else if (Network2VideoLoaded()) {
                ShowNetwork2Video();
            } else {
                if (AdManager* m = AdManager::instance.get())
                    m->ShowToast("Video not ready to display");
                ReportVideoEnd(false);
            }
            break;
    }
}

// Results from all three networks pass through here, so AdManager need not know which one played.
// Without an AdManager the result is dropped.
void AdController::ReportVideoEnd(bool rewarded) {
    if (AdManager* m = AdManager::instance.get()) m->VideoWatchedSuccessfully(rewarded);
}

void AdController::ValidateIntegration() { AdNetwork1::ValidateIntegration(); }

// ------------------------------------------------------------------ network 2 events

void AdController::HandleOnAdLoaded() { Log::Info("HandleAdLoaded event received"); }

void AdController::HandleOnAdFailedToLoad(const std::string& message) {
    Log::Info("HandleFailedToReceiveAd event received with message: {}", message);
    // Releasing the failed object is what lets RequestNetwork2Interstitial work again; while the
    // pointer is set it returns at once. No new request is made from here.
    if (Network2Interstitial) Network2Interstitial->Destroy();
    Network2Interstitial.reset();
}

void AdController::HandleOnAdOpened() { Log::Info("HandleAdOpened event received"); }

void AdController::HandleOnAdClosed() {
    Log::Info("HandleAdClosed event received");
    // A shown interstitial is used up, so it is released like a failed one. The next has to be
    // requested from outside, whereas the rewarded video reloads itself on closing.
    if (Network2Interstitial) Network2Interstitial->Destroy();
    Network2Interstitial.reset();
}

void AdController::HandleOnAdLeftApplication() {
    Log::Info("HandleAdLeftApplication event received");
}

void AdController::HandleRewardBasedVideoLoaded() {
    Log::Info("HandleRewardBasedVideoLoaded event received");
}

void AdController::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    Log::Info("HandleRewardBasedVideoFailedToLoad event received with message: {}", message);
    // Lowered first, because the retry below goes through a method that does nothing while this
    // flag is up.
    IsNetwork2RewardVideoRequested = false;
    // Allows one retry: the first failure finds 0, requests again and sets 1, and a second failure
    // stops there. The count returns to 0 when a video is rewarded or closed.
    if (RequestCount == 0) {
        RequestNetwork2RewardVideo();
        RequestCount = 1;
    }
}

void AdController::HandleRewardBasedVideoOpened() {
    Log::Info("HandleRewardBasedVideoOpened event received");
    // Clears the reward of an earlier video, which would otherwise count for this one if it were
    // closed early.
    IsVideoRewarded = false;
}

void AdController::HandleRewardBasedVideoStarted() {
    Log::Info("HandleRewardBasedVideoStarted event received");
    IsVideoRewarded = false;
}

void AdController::HandleRewardBasedVideoRewarded(double amount, const std::string& type) {
    Log::Info("HandleRewardBasedVideoRewarded event received for {} {}", amount, type);
    // Only remembered here; the closing event passes it on to AdManager.
    IsVideoRewarded = true;
    RequestCount = 0;
    RequestNetwork2RewardVideo();
    IsNetwork2RewardVideoRequested = false;
    IsRewardVideoRequested = false;
}

void AdController::HandleRewardBasedVideoClosed() {
    Log::Info("HandleRewardBasedVideoClosed event received");
    // Reports what the reward event left behind: true if it came since the video opened, false if
    // the player closed it early.
    ReportVideoEnd(IsVideoRewarded);
    RequestCount = 0;
    // Has to be lowered before the request at the end, which fetches the next video ahead of time
    // and would otherwise return without loading.
    IsNetwork2RewardVideoRequested = false;
    IsRewardVideoRequested = false;
    RequestNetwork2RewardVideo();
}

void AdController::HandleRewardBasedVideoLeftApplication() {
    Log::Info("HandleRewardBasedVideoLeftApplication event received");
}

// ------------------------------------------------------------------ network 1 events

void AdController::InterstitialAdReadyEvent() { Log::Info("InterstitialAdReadyEvent"); }
// A failed load is only logged. The next attempt comes with the next LoadNetwork1Interstitial
// call.
void AdController::InterstitialAdLoadFailedEvent(const std::string& error) {
    Log::Info("InterstitialAdLoadFailedEvent, error: {}", error);
}
void AdController::InterstitialAdShowSucceededEvent() {
    Log::Info("InterstitialAdShowSucceededEvent");
}
// Logging is enough here because network 1 interstitials raise no flag that would need lowering,
// unlike its rewarded videos.
void AdController::InterstitialAdShowFailedEvent(const std::string& error) {
    Log::Info("InterstitialAdShowFailedEvent, error: {}", error);
}
void AdController::InterstitialAdClickedEvent() { Log::Info("InterstitialAdClickedEvent"); }
void AdController::InterstitialAdOpenedEvent() { Log::Info("InterstitialAdOpenedEvent"); }
void AdController::InterstitialAdClosedEvent() { Log::Info("InterstitialAdClosedEvent"); }

void AdController::RewardedVideoAdOpenedEvent() {
    Log::Info("RewardedVideoAdOpenedEvent");
    // Each video starts without a reward, so an earlier one cannot be paid out twice.
    IsVideoRewarded = false;
}

void AdController::RewardedVideoAdClosedEvent() {
    Log::Info("RewardedVideoAdClosedEvent");
    // Lowered before the report, so that AdManager's reaction may start another video.
    IsRewardVideoRequested = false;
    ReportVideoEnd(IsVideoRewarded);
}

// The value is only logged, not stored: the show methods ask the network itself when they need to
// know.
void AdController::RewardedVideoAvailabilityChangedEvent(bool available) {
    Log::Info("RewardedVideoAvailabilityChangedEvent, value = {}", available);
}
void AdController::RewardedVideoAdStartedEvent() { Log::Info("RewardedVideoAdStartedEvent"); }
void AdController::RewardedVideoAdEndedEvent() { Log::Info("RewardedVideoAdEndedEvent"); }

// Records the reward without reporting it. The report waits for the closing event, so AdManager
// hears once per video.
void AdController::RewardedVideoAdRewardedEvent(const std::string& placement) {
    Log::Info("RewardedVideoAdRewardedEvent, placement: {}", placement);
    IsRewardVideoRequested = false;
    IsVideoRewarded = true;
}

// A video that could not be shown has ended for the player: without this the flag would
// block every later rewarded video of the run, and whoever asked would never hear back.
void AdController::RewardedVideoAdShowFailedEvent(const std::string& error) {
    Log::Info("RewardedVideoAdShowFailedEvent, error: {}", error);
    IsRewardVideoRequested = false;
    IsVideoRewarded = false;
    ReportVideoEnd(false);
}

}  // namespace sr
