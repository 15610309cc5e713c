#pragma once
// What the stand-in ad networks share: the two screens they show (an interstitial that
// can be closed once its countdown ends, and a rewarded video that pays at the end of
// its countdown and can be skipped), and the answer to a load request after the
// network's load time.
#include <functional>
#include <string>

#include "platform/services/ServiceOverlay.h"

namespace sr {

struct AdNetworkKnobs;

namespace AdStandIn {

// "Ad network N" over `pitch`, closing after the ad countdown (by itself with autoClose).
OverlaySpec Interstitial(int network, const std::string& pitch);
// The network's rewarded video; with autoClose it ends as the network's knobs say.
OverlaySpec RewardedVideo(int network);

// Answers a load request after network `network`'s load time: `answer(filled)`, where
// an ad came when `filledAtRequest` held and the knob `fill` still says so. A request
// that `live()` calls void by then (the network reset, the ad destroyed) is dropped.
void AnswerLoad(int network, bool AdNetworkKnobs::*fill, bool filledAtRequest,
                std::function<bool()> live, std::function<void(bool filled)> answer);

}  // namespace AdStandIn
}  // namespace sr
