#include "gameplay/KitDoor.h"

#include "platform/core/Statics.h"

namespace sr {

namespace {
KitDoor::Provider* gProvider = nullptr;
}  // namespace

SR_STATIC_RESET(gProvider = nullptr)

void KitDoor::SetProvider(Provider* p) { gProvider = p; }

KitDoor::Provider* KitDoor::provider() { return gProvider; }

void KitDoor::Run(PageType page) {
    if (gProvider) gProvider->RunPageActions(page);
}

void KitDoor::ShowMoreGames() {
    if (gProvider) gProvider->ShowMoreGames();
}

void KitDoor::ShowAchievements() {
    if (gProvider) gProvider->ShowAchievements();
}

void KitDoor::ShowLeaderBoards() {
    if (gProvider) gProvider->ShowLeaderBoards();
}

void KitDoor::SignIn() {
    if (gProvider) gProvider->SignIn();
}

void KitDoor::ShowSocialButtons(bool show) {
    if (gProvider) gProvider->ShowSocialButtons(show);
}

void KitDoor::ShowMoreGamesStrip(bool show) {
    if (gProvider) gProvider->ShowMoreGamesStrip(show);
}

}  // namespace sr
