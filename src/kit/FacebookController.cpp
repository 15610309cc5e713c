#include "kit/FacebookController.h"

#include "kit/AdManager.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/services/SocialClient.h"

namespace sr {

void FacebookController::Describe(TypeInfo<FacebookController>& t) {
    t.method("FBLogIn", &FacebookController::FBLogIn)
        .method("FBLogOut", &FacebookController::FBLogOut)
        .method("FBShare", &FacebookController::FBShare);
}

void FacebookController::Awake() {
    instance.Take(this);
    if (SocialClient::IsInitialized()) {
        SocialClient::ActivateApp();
        return;
    }
    SocialClient::Init(
        [] {
            if (SocialClient::IsInitialized())
                SocialClient::ActivateApp();
            else
                Log::Info("Failed to Initialize the Facebook SDK");
        },
        [](bool shown) { Log::Info("Game visibility changed: {}", shown); });
}

void FacebookController::FBLogIn() {
    // The same call logs a signed-in user out and ends there.
    if (SocialClient::IsLoggedIn()) {
        FBLogOut();
        return;
    }
    SocialClient::LogIn(perms, [](const SocialLogInResult& r) {
        if (SocialClient::IsLoggedIn()) {
            Log::Info("{}", r.userId);
            for (const std::string& p : r.permissions) Log::Info("{}", p);
        } else {
            Log::Info("User cancelled login");
        }
    });
}

void FacebookController::FBLogOut() { SocialClient::LogOut(); }

void FacebookController::FBShare() {
    AdManager* m = AdManager::instance.get();
    // Without an AdManager the link is an empty string.
    SocialClient::ShareLink(m ? m->ShareUrl : "", "", "", "", [](const SocialShareResult& r) {
        // A cancelled share also lands in the error branch, even if its error text is empty.
        if (r.cancelled || !r.error.empty())
            Log::Info("ShareLink Error: {}", r.error);
        else
            Log::Info("ShareLink success");
    });
}

}  // namespace sr
