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
    KitDoor::SetProvider(&gProviders);
}

// A request that finds no video keeps its callback stored, as the scheduler does: the
// next video that ends answers it.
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

void KitRewardProviders::RunPageActions(PageType page) { AdManager::RunPageActions(page); }

void KitRewardProviders::ShowMoreGames() {
    if (AdManager* m = AdManager::instance.get()) m->ShowMoreGames();
}

void KitRewardProviders::ShowAchievements() {
    if (AdManager* m = AdManager::instance.get()) m->ShowAchievements();
}

void KitRewardProviders::ShowLeaderBoards() {
    if (AdManager* m = AdManager::instance.get()) m->ShowLeaderBoards();
}

}  // namespace sr
