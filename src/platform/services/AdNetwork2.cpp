/*
 * Both kinds of ad load through AdStandIn and show through ServiceOverlay, but they guard their
 * delayed callbacks differently. An interstitial is an object of its own that its callbacks hold
 * weakly, so releasing or destroying it silences them. The rewarded video is one static object
 * guarded by a generation number that Reset raises. Initialize has to come before a load, since
 * the request itself notes whether it can be filled.
 */
#include "platform/services/AdNetwork2.h"

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/services/AdStandIn.h"
#include "platform/services/ServiceKnobs.h"
#include "platform/services/ServiceOverlay.h"

namespace sr {

namespace {

bool gInitialized = false;
int gInterstitialsShown = 0;

const AdNetworkKnobs& Knobs() { return ServiceKnobs::Network(2); }

}  // namespace

void AdNetwork2::Initialize(const std::string& appId) {
    if (!Knobs().supported) return;
    gInitialized = true;
    Log::Info("Ad network 2: initialised with {}", appId.empty() ? "no id" : "its id");
}

bool AdNetwork2::initialized() { return gInitialized; }

void AdNetwork2::Reset() {
    gInitialized = false;
    gInterstitialsShown = 0;
    AdNetwork2RewardVideo::Reset();
}

// ---- interstitial

std::shared_ptr<AdNetwork2Interstitial> AdNetwork2Interstitial::Create(const std::string& unitId) {
    auto ad = std::make_shared<AdNetwork2Interstitial>();
    ad->unitId_ = unitId;
    return ad;
}

void AdNetwork2Interstitial::LoadAd(const AdNetwork2Request&) {
    if (destroyed_ || loading_ || loaded_) return;
    loading_ = true;
    // Needs an object owned by a shared_ptr, as Create makes it; otherwise shared_from_this
    // throws. The weak reference keeps a pending load from holding the ad alive.
    std::weak_ptr<AdNetwork2Interstitial> weak = shared_from_this();
    auto live = [weak] {
        auto ad = weak.lock();
        return ad && !ad->destroyed_;
    };
    bool fill = gInitialized && Knobs().interstitialFill;
    AdStandIn::AnswerLoad(2, &AdNetworkKnobs::interstitialFill, fill, live, [weak](bool filled) {
        // The locked pointer keeps the ad alive during the callback, even if a handler drops the
        // last outside reference.
        auto ad = weak.lock();
        if (!ad) return;
        ad->loading_ = false;
        if (filled) {
            ad->loaded_ = true;
            ad->loaded();
        } else {
            ad->failedToLoad(gInitialized ? "No fill" : "not initialised");
        }
    });
}

void AdNetwork2Interstitial::Show() {
    if (destroyed_ || !loaded_ || showing_) return;
    showing_ = true;
    ++gInterstitialsShown;
    OverlaySpec o = AdStandIn::Interstitial(2, "The village fair is on this weekend");
    std::weak_ptr<AdNetwork2Interstitial> weak = shared_from_this();
    o.done = [weak](bool) {
        auto ad = weak.lock();
        if (!ad || ad->destroyed_) return;
        // Both flags are cleared before the event, so a handler of closed can call LoadAd at once;
        // LoadAd returns early while loaded_ is set.
        ad->showing_ = false;
        ad->loaded_ = false;
        ad->closed();
    };
    ServiceOverlay::Open(std::move(o));
    opening();
}

void AdNetwork2Interstitial::Destroy() {
    // Permanent: LoadAd and Show return at once from here on. A screen already open is not
    // withdrawn, but its done callback sees this flag and does nothing.
    destroyed_ = true;
    loaded_ = false;
    loaded.Clear();
    failedToLoad.Clear();
    opening.Clear();
    closed.Clear();
    leftApplication.Clear();
}

int AdNetwork2Interstitial::shownCount() { return gInterstitialsShown; }

// ---- rewarded video

AdNetwork2RewardVideo& AdNetwork2RewardVideo::Instance() {
    static AdNetwork2RewardVideo v;
    return v;
}

void AdNetwork2RewardVideo::LoadAd(const AdNetwork2Request&, const std::string& unitId) {
    ++loads_;
    if (loading_ || loaded_) return;
    loading_ = true;
    uint64_t gen = generation_;
    // An empty unit id does not stop the request; it makes it end in failedToLoad.
    bool fill = gInitialized && !unitId.empty() && Knobs().videoFill;
    // The shared object is a function static, so the generation rather than its lifetime decides
    // whether an answer still counts.
    auto live = [this, gen] { return generation_ == gen; };
    AdStandIn::AnswerLoad(2, &AdNetworkKnobs::videoFill, fill, live, [this](bool filled) {
        loading_ = false;
        if (filled) {
            loaded_ = true;
            loaded();
        } else {
            failedToLoad(gInitialized ? "No fill" : "not initialised");
        }
    });
}

void AdNetwork2RewardVideo::Show() {
    if (!loaded_ || showing_) return;
    // Cleared when the show starts, unlike the interstitial's flag, so the next video can be
    // loaded while this one plays. Show still refuses it until showing_ is cleared.
    loaded_ = false;
    showing_ = true;
    ++shown_;
    OverlaySpec o = AdStandIn::RewardedVideo(2);
    uint64_t gen = generation_;
    o.countdownDone = [this, gen] {
        if (generation_ == gen) rewarded(1.0, "coins");
    };
    o.done = [this, gen](bool) {
        if (generation_ != gen) return;
        showing_ = false;
        closed();
    };
    ServiceOverlay::Open(std::move(o));
    opening();
    started();
}

void AdNetwork2RewardVideo::Reset() {
    // The object is cleared in place, so references taken from Instance stay valid while its
    // handlers, flags and counts go.
    AdNetwork2RewardVideo& v = Instance();
    uint64_t gen = v.generation_ + 1;
    v.loaded.Clear();
    v.failedToLoad.Clear();
    v.opening.Clear();
    v.started.Clear();
    v.rewarded.Clear();
    v.closed.Clear();
    v.leftApplication.Clear();
    v.loading_ = v.loaded_ = v.showing_ = false;
    v.loads_ = v.shown_ = 0;
    v.generation_ = gen;
}

SR_STATIC_RESET(AdNetwork2::Reset())

}  // namespace sr
