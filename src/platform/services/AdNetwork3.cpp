/*
 * The placement string picks the ad: empty means an interstitial, anything else a rewarded video.
 * There is no load step; once initialised and with no ad on screen, readiness is read straight
 * from the knobs. Show reports through its callback, by way of the clock on failure or the overlay
 * at the end, and a reset in between drops the report.
 */
#include "platform/services/AdNetwork3.h"

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/services/AdStandIn.h"
#include "platform/services/ServiceClock.h"
#include "platform/services/ServiceKnobs.h"
#include "platform/services/ServiceOverlay.h"

namespace sr {

namespace {

struct State {
    bool initialized = false;
    bool showing = false;
    int shown = 0;
    uint64_t generation = 0;
};

State& S() {
    static State s;
    return s;
}

const AdNetworkKnobs& Knobs() { return ServiceKnobs::Network(3); }

}  // namespace

bool AdNetwork3::IsSupported() { return Knobs().supported; }

void AdNetwork3::Initialize(const std::string& gameId) {
    if (!Knobs().supported) return;
    // An empty id also undoes an earlier initialisation.
    S().initialized = !gameId.empty();
    Log::Info("Ad network 3: {}", S().initialized ? "initialised" : "no game id");
}

bool AdNetwork3::initialized() { return S().initialized; }

bool AdNetwork3::IsReady(const std::string& placement) {
    if (!S().initialized || S().showing) return false;
    return placement.empty() ? Knobs().interstitialFill : Knobs().videoFill;
}

void AdNetwork3::Show(const std::string& placement, std::function<void(AdNetwork3Result)> result) {
    State& s = S();
    uint64_t gen = s.generation;
    bool video = !placement.empty();
    // FailShow is tested only here, so IsReady can return true for a video whose Show then reports
    // Failed.
    if (!IsReady(placement) || (video && Knobs().video == VideoOutcome::FailShow)) {
        ServiceClock::After(0.0f, [gen, result] {
            if (S().generation == gen && result) result(AdNetwork3Result::Failed);
        });
        return;
    }
    s.showing = true;
    ++s.shown;
    // Either screen can be skipped here.
    OverlaySpec o =
        video ? AdStandIn::RewardedVideo(3) : AdStandIn::Interstitial(3, "New buses at the depot");
    o.cancelLabel = "Skip";
    o.done = [gen, result](bool watched) {
        if (S().generation != gen) return;
        // Cleared before the callback runs, so the callback can call Show again without IsReady
        // refusing it.
        S().showing = false;
        if (result) result(watched ? AdNetwork3Result::Finished : AdNetwork3Result::Skipped);
    };
    ServiceOverlay::Open(std::move(o));
}

int AdNetwork3::shownCount() { return S().shown; }

void AdNetwork3::Reset() {
    uint64_t gen = S().generation + 1;
    S() = State{};
    S().generation = gen;
}

SR_STATIC_RESET(AdNetwork3::Reset())

}  // namespace sr
