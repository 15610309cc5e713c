#include "kit/PlayServicesController.h"

#include <algorithm>

#include "gameplay/PrefKeys.h"
#include "kit/KitHistory.h"
#include "kit/KitSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/prefs/PrefStore.h"
#include "platform/services/GamesServiceClient.h"
#include "platform/ui/PopupTurns.h"

namespace sr {

namespace {
constexpr const char* kSignInBox = "SignIn";
// Positions 0 to 9 by achievement A to E: each achievement is reached from two positions.
constexpr int kAchievementOrder[10] = {0, 1, 2, 3, 4, 3, 2, 0, 1, 4};
}  // namespace

void PlayServicesController::Describe(TypeInfo<PlayServicesController>& t) {
    t.field("UnlockAchievementsInLvls", &PlayServicesController::UnlockAchievementsInLvls)
        .method("CheckAutoSignIn", &PlayServicesController::CheckAutoSignIn)
        .method("SignIn", &PlayServicesController::SignIn)
        .method("ShowLeaderBoards", &PlayServicesController::ShowLeaderBoards)
        .method("ShowAchievements", &PlayServicesController::ShowAchievements)
        .method("Check_UnlockAchievement", &PlayServicesController::Check_UnlockAchievement)
        .method("SubmitScoreToLB", &PlayServicesController::SubmitScoreToLB);
}

void PlayServicesController::Awake() {
    instance.Take(this);
    IsCheckedSignIn = false;
}

void PlayServicesController::Start() {
    GamesServiceClient::EnableDebugLog(true);
    // The configuration is handed over before the client is activated.
    GamesServiceClient::Initialize(GamesServiceConfig::Default());
    GamesServiceClient::Activate();
    GamesServiceClient::SetDefaultLeaderboard(KitSettings::Get().leaderboardId);
    const std::vector<std::string>& ids = KitSettings::Get().achievementIds;
    AchievementIds.assign(10, "");
    // Position 5 takes entry 3 of the order table, the fourth configured id, which position 3 uses
    // as well. With only three ids configured, both positions keep their empty string.
    for (int i = 0; i < 10; ++i) {
        size_t from = static_cast<size_t>(kAchievementOrder[i]);
        if (from < ids.size()) AchievementIds[static_cast<size_t>(i)] = ids[from];
    }
}

void PlayServicesController::CheckAutoSignIn() {
    if (IsCheckedSignIn) return;
    // A missing preference counts as False, so a player who has never signed in goes through
    // SignIn. After a success the request is made here, with true where SignIn passes false.
    if (Prefs::GetString(PrefKeys::IsGoogleAuthenticate, PrefKeys::False) == PrefKeys::False)
        SignIn();
    else
        GamesServiceClient::Authenticate(true, [](bool ok) {
            // The answer may come after this object is gone, so the callback captures nothing and
            // looks the instance up again.
            if (PlayServicesController* p = instance.get()) p->SignInCallback(ok);
        });
    // Set without waiting for the answer: a failed attempt is not repeated by a later
    // CheckAutoSignIn on this instance.
    IsCheckedSignIn = true;
}

// The sign-in box takes its turn among the game's boxes: it never opens over the steering
// question or the menu ad, and waits for them to close.
void PlayServicesController::SignIn() {
    if (GamesServiceClient::IsAuthenticated()) return;
    PopupTurns::Ask(kSignInBox, [] {
        if (GamesServiceClient::IsAuthenticated()) {
            PopupTurns::Done(kSignInBox);
            return;
        }
        GamesServiceClient::Authenticate(false, [](bool ok) {
            PopupTurns::Done(kSignInBox);
            if (PlayServicesController* p = instance.get()) p->SignInCallback(ok);
        });
    });
}

// A failure leaves the stored preference alone, so an earlier success still counts at the next
// start.
void PlayServicesController::SignInCallback(bool success) {
    if (success)
        Prefs::SetString(PrefKeys::IsGoogleAuthenticate, PrefKeys::True);
    else
        Log::Info("Games service sign-in failed");
}

void PlayServicesController::ShowLeaderBoards() {
    if (GamesServiceClient::IsAuthenticated()) {
        GamesServiceClient::ShowLeaderboardUI();
        return;
    }
    // This only starts the sign-in. The leaderboard does not open when it succeeds; the player has
    // to ask again.
    SignIn();
    Log::Info("Cannot show leaderboard: not authenticated");
}

void PlayServicesController::ShowAchievements() {
    if (GamesServiceClient::IsAuthenticated()) {
        GamesServiceClient::ShowAchievementsUI();
        return;
    }
    SignIn();
    Log::Info("Cannot show Achievements, not logged in");
}

void PlayServicesController::Check_UnlockAchievement(int LvlNo) {
    auto it = std::find(UnlockAchievementsInLvls.begin(), UnlockAchievementsInLvls.end(), LvlNo);
    if (it == UnlockAchievementsInLvls.end()) return;
    size_t i = static_cast<size_t>(it - UnlockAchievementsInLvls.begin());
    if (!GamesServiceClient::IsAuthenticated()) return;
    // A level listed beyond the tenth position has no achievement to unlock.
    if (i >= AchievementIds.size()) return;
    KitHistory::Note("achievement", AchievementIds[i]);
    GamesServiceClient::ReportProgress(AchievementIds[i], 100.0, [](bool ok) {
        Log::Info("Achievement report {}", ok ? "succeeded" : "failed");
    });
}

void PlayServicesController::SubmitScoreToLB(int score) {
    // A score that arrives while signed out is dropped, not kept for later.
    if (!GamesServiceClient::IsAuthenticated()) return;
    GamesServiceClient::ReportScore(score, KitSettings::Get().leaderboardId, [](bool ok) {
        Log::Info("Score report {}", ok ? "succeeded" : "failed");
    });
}

}  // namespace sr
