/*
 * Plays an ad network out of one shared State: loads are answered later through AdStandIn, and
 * shows open a ServiceOverlay whose callbacks raise the events. Init has to come before loading. A
 * rewarded video is fetched by Init and again when the shown one closes, while an interstitial
 * waits for LoadInterstitial. Reset raises the generation, and delayed callbacks compare it with
 * the number they captured, so answers from before a reset are dropped.
 */
#include "platform/services/AdNetwork1.h"

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/services/AdStandIn.h"
#include "platform/services/ServiceClock.h"
#include "platform/services/ServiceKnobs.h"
#include "platform/services/ServiceOverlay.h"

namespace sr {

namespace {

struct State {
    AdNetwork1::Events events;
    std::string appKey;
    bool videoUnit = false, interstitialUnit = false;
    bool interstitialReady = false, interstitialLoading = false;
    bool videoAvailable = false, videoLoading = false;
    bool showing = false;
    int loads = 0, interstitials = 0, videos = 0;
    uint64_t generation = 0;  // timers of an earlier reset are void
};

State& S() {
    static State s;
    return s;
}

const AdNetworkKnobs& Knobs() { return ServiceKnobs::Network(1); }

// Whether the network is still the one of the call that asked (no reset in between).
std::function<bool()> StillLive() {
    return [gen = S().generation] { return S().generation == gen; };
}

// Runs `fn` later unless the network was reset in between.
void Later(float seconds, std::function<void()> fn) {
    ServiceClock::After(seconds, [live = StillLive(), fn = std::move(fn)] {
        if (live()) fn();
    });
}

void FetchVideo() {
    State& s = S();
    // With the fill knob off nothing is scheduled, and an unfilled answer is not retried either.
    // The next attempt comes from Init or from a video closing.
    if (s.videoAvailable || s.videoLoading || !Knobs().videoFill) return;
    s.videoLoading = true;
    AdStandIn::AnswerLoad(1, &AdNetworkKnobs::videoFill, true, StillLive(), [](bool filled) {
        S().videoLoading = false;
        if (!filled) return;
        S().videoAvailable = true;
        S().events.rewardedAvailabilityChanged(true);
    });
}

}  // namespace

AdNetwork1::Events& AdNetwork1::events() { return S().events; }

void AdNetwork1::Init(const std::string& appKey, AdNetwork1Unit unit) {
    State& s = S();
    // An unsupported network leaves both units off, so a later LoadInterstitial answers "not
    // initialised".
    if (!Knobs().supported) return;
    s.appKey = appKey;
    if (unit == AdNetwork1Unit::RewardedVideo) {
        s.videoUnit = true;
        FetchVideo();
    } else {
        s.interstitialUnit = true;
    }
}

void AdNetwork1::SetNetworkStateTracking(bool on) {
    Log::Info("Ad network 1: network state tracking {}", on ? "on" : "off");
}

bool AdNetwork1::IsInterstitialReady() { return S().interstitialReady; }

void AdNetwork1::LoadInterstitial() {
    State& s = S();
    ++s.loads;
    // A request made while an ad is ready or on its way is counted but starts nothing; the load
    // under way raises one event for both.
    if (s.interstitialReady || s.interstitialLoading) return;
    if (!s.interstitialUnit) {
        // Goes through the clock even with no delay, so a reset that comes first drops it.
        Later(0.0f, [] { S().events.interstitialLoadFailed("not initialised"); });
        return;
    }
    s.interstitialLoading = true;
    AdStandIn::AnswerLoad(1, &AdNetworkKnobs::interstitialFill, true, StillLive(), [](bool filled) {
        State& st = S();
        st.interstitialLoading = false;
        if (filled) {
            st.interstitialReady = true;
            st.events.interstitialReady();
        } else {
            st.events.interstitialLoadFailed("No fill");
        }
    });
}

void AdNetwork1::ShowInterstitial() {
    State& s = S();
    if (!s.interstitialReady || s.showing) {
        Later(0.0f, [] { S().events.interstitialShowFailed("no interstitial ready"); });
        return;
    }
    // The ad is spent as soon as it is shown, so the next show needs a new load.
    s.interstitialReady = false;
    s.showing = true;
    ++s.interstitials;
    OverlaySpec o = AdStandIn::Interstitial(1, "A bus full of happy children");
    uint64_t gen = s.generation;
    // The argument is ignored: an interstitial ends as closed however its screen was left.
    o.done = [gen](bool) {
        if (S().generation != gen) return;
        S().showing = false;
        S().events.interstitialClosed();
    };
    ServiceOverlay::Open(std::move(o));
    s.events.interstitialOpened();
    s.events.interstitialShowSucceeded();
}

bool AdNetwork1::IsRewardedVideoAvailable() { return S().videoAvailable; }

void AdNetwork1::ShowRewardedVideo() {
    State& s = S();
    // With FailShow the call fails but the video stays available, since the flag is cleared only
    // below.
    if (!s.videoAvailable || s.showing || Knobs().video == VideoOutcome::FailShow) {
        Later(0.0f, [] { S().events.rewardedShowFailed("no rewarded video can be shown"); });
        return;
    }
    s.videoAvailable = false;
    // Raised after the flag is cleared, so a handler that asks IsRewardedVideoAvailable gets the
    // same answer as the event.
    s.events.rewardedAvailabilityChanged(false);
    s.showing = true;
    ++s.videos;
    OverlaySpec o = AdStandIn::RewardedVideo(1);
    uint64_t gen = s.generation;
    // The reward hangs on the countdown alone; the done callback closes the video and never pays.
    o.countdownDone = [gen] {
        if (S().generation != gen) return;
        S().events.rewardedEnded();
        S().events.rewardedRewarded("DefaultRewardedVideo");
    };
    o.done = [gen](bool) {
        if (S().generation != gen) return;
        S().showing = false;
        S().events.rewardedClosed();
        FetchVideo();
    };
    ServiceOverlay::Open(std::move(o));
    s.events.rewardedOpened();
    s.events.rewardedStarted();
}

void AdNetwork1::OnApplicationPause(bool paused) {
    Log::Info("Ad network 1: application {}", paused ? "paused" : "resumed");
}

void AdNetwork1::ValidateIntegration() {
    const State& s = S();
    Log::Info("Ad network 1 integration: app key {}, rewarded video unit {}, interstitial unit {}",
              s.appKey.empty() ? "missing" : "set", s.videoUnit ? "on" : "off",
              s.interstitialUnit ? "on" : "off");
}

int AdNetwork1::loadRequests() { return S().loads; }
int AdNetwork1::interstitialsShown() { return S().interstitials; }
int AdNetwork1::videosShown() { return S().videos; }

void AdNetwork1::Reset() {
    State& s = S();
    // Kept across the wipe, because State{} starts at 0 again. A timer that captured 0 finds 1
    // after the first reset and stays silent; with the number back at 0 it would fire into the new
    // state.
    uint64_t gen = s.generation + 1;
    s.events = Events{};
    s = State{};
    s.generation = gen;
}

SR_STATIC_RESET(AdNetwork1::Reset())

}  // namespace sr
