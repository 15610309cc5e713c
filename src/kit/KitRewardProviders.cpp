#include "kit/KitRewardProviders.h"

#include "kit/AdManager.h"
#include "kit/PlayServicesController.h"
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

void KitRewardProviders::SignIn() {
    if (PlayServicesController* g = PlayServicesController::instance.get()) g->SignIn();
}

void KitRewardProviders::ShowSocialButtons(bool show) {
    AdManager* m = AdManager::instance.get();
    if (!m) return;
    if (show)
        m->ShowSocialBtns();
    else
        m->HideSocialBtns();
}

void KitRewardProviders::ShowMoreGamesStrip(bool show) {
    AdManager* m = AdManager::instance.get();
    if (!m) return;
    if (show)
        m->ShowLCMoreGames();
    else
        m->HideLCMoreGames();
}

}  // namespace sr
