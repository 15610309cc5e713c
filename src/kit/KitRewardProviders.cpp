#include "kit/KitRewardProviders.h"

#include "kit/AdManager.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"

namespace sr {

namespace {
KitRewardProviders gProviders;
}  // namespace

void KitRewardProviders::Install() {
    RewardedVideo::SetProvider(&gProviders);
    Sharing::SetProvider(&gProviders);
}

// The scheduler answers every request once: the video's end, or "not rewarded" at once
// when none can be shown.
void KitRewardProviders::Show(const std::string& purpose, RewardedVideo::Done done) {
    AdManager* m = AdManager::instance.get();
    if (!m) {
        if (done) done(false);
        return;
    }
    Log::Info("Rewarded video for {}", purpose);
    m->ShowRewardVideoWithCallback([done](bool rewarded) {
        if (done) done(rewarded);
    });
}

void KitRewardProviders::Share(const std::string& purpose, Sharing::Done done) {
    AdManager* m = AdManager::instance.get();
    bool started = m && m->FacebookShare(0);
    Log::Info("Share for {}: {}", purpose, started ? "started" : "not possible");
    if (done) done(started);
}

}  // namespace sr
