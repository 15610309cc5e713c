/*
 * Builds the two ad screens from the current knobs and delays the answers to load requests. The
 * screens are returned unopened, so each network can attach its own callbacks or change a label
 * first.
 */
#include "platform/services/AdStandIn.h"

#include "platform/services/ServiceClock.h"
#include "platform/services/ServiceKnobs.h"

namespace sr::AdStandIn {

OverlaySpec Interstitial(int network, const std::string& pitch) {
    OverlaySpec o;
    o.name = "Interstitial";
    o.title = "Advertisement";
    o.body = "Ad network " + std::to_string(network) + "\n" + pitch;
    o.countdown = ServiceKnobs::Get().adSeconds;
    o.countdownText = "Close in {}";
    o.autoOk = ServiceKnobs::Get().autoClose;
    return o;
}

OverlaySpec RewardedVideo(int network) {
    const VideoOutcome outcome = ServiceKnobs::Network(network).video;
    const bool autoClose = ServiceKnobs::Get().autoClose;
    OverlaySpec o;
    o.name = "RewardedVideo";
    o.title = "Rewarded video";
    o.body = "Ad network " + std::to_string(network) + "\nWatch to the end for your reward";
    o.countdown = ServiceKnobs::Get().videoSeconds;
    o.countdownText = "Reward in {}";
    o.cancelLabel = "Skip";
    // At most one of the two flags is set. Without autoClose, or with an outcome other than
    // Complete and Skip, both stay false.
    o.autoOk = autoClose && outcome == VideoOutcome::Complete;
    o.autoCancel = autoClose && outcome == VideoOutcome::Skip;
    return o;
}

void AnswerLoad(int network, bool AdNetworkKnobs::*fill, bool filledAtRequest,
                std::function<bool()> live, std::function<void(bool filled)> answer) {
    ServiceClock::After(
        ServiceKnobs::Network(network).loadSeconds,
        [network, fill, filledAtRequest, live = std::move(live), answer = std::move(answer)] {
            if (!live()) return;
            // Turning the knob off during the wait empties the answer, but turning it on cannot
            // rescue a request that began with false.
            answer(filledAtRequest && ServiceKnobs::Network(network).*fill);
        });
}

}  // namespace sr::AdStandIn
