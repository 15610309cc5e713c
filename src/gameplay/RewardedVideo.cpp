#include "gameplay/RewardedVideo.h"

#include "platform/core/Log.h"
#include "platform/core/Statics.h"

namespace sr {

namespace {
RewardedVideo::Provider* gProvider = nullptr;
}  // namespace

SR_STATIC_RESET(gProvider = nullptr)

void RewardedVideo::SetProvider(Provider* p) { gProvider = p; }

RewardedVideo::Provider* RewardedVideo::provider() { return gProvider; }

void RewardedVideo::Request(const std::string& purpose, Done done) {
    if (gProvider) {
        gProvider->Show(purpose, std::move(done));
        return;
    }
    Log::Warning("Rewarded video \"{}\": no video can be shown in this build", purpose);
    if (done) done(false);
}

}  // namespace sr
