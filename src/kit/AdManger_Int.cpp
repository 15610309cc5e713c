#include "kit/AdManger_Int.h"

#include "kit/KitSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/net/UrlOpener.h"

namespace sr {

void AdManger_Int::Describe(TypeInfo<AdManger_Int>& t) {
    // The strings are what outside data refers to, so renaming a C++ member should leave its
    // string as it is.
    t.field("PackageNameForRate", &AdManger_Int::PackageNameForRate)
        .field("LevelCount", &AdManger_Int::LevelCount)
        .field("GPAuthDelay", &AdManger_Int::GPAuthDelay)
        .field("LCInternelDelay", &AdManger_Int::LCInternelDelay)
        .field("LFInternelDelay", &AdManger_Int::LFInternelDelay)
        .method("Rate_INT", &AdManger_Int::Rate_INT)
        .method("LB_ScorePush", &AdManger_Int::LB_ScorePush)
        .method("LC_Ad_INT", &AdManger_Int::LC_Ad_INT)
        .method("LF_Ad_INT", &AdManger_Int::LF_Ad_INT)
        .method("GP_AutoSignIn", &AdManger_Int::GP_AutoSignIn)
        .method("HandleauthenticationFailedEvent", &AdManger_Int::HandleauthenticationFailedEvent)
        .method("HandleauthenticationSucceededEvent",
                &AdManger_Int::HandleauthenticationSucceededEvent)
        .method("CheckSignInTexture", &AdManger_Int::CheckSignInTexture)
        .method("GP_SignIn", &AdManger_Int::GP_SignIn)
        .method("GP_Authentication", &AdManger_Int::GP_Authentication)
        .method("Check_GP_Texture", &AdManger_Int::Check_GP_Texture)
        .method("Menu_Ad_INT", &AdManger_Int::Menu_Ad_INT)
        .method("InGame_Ad_INT", &AdManger_Int::InGame_Ad_INT)
        .method("LC_Delay_Ad_INT", &AdManger_Int::LC_Delay_Ad_INT)
        .method("LF_Delay_Ad_INT", &AdManger_Int::LF_Delay_Ad_INT)
        .method("Share_INT", &AdManger_Int::Share_INT)
        .method("Show_Lb", &AdManger_Int::Show_Lb)
        .method("Show_Ach", &AdManger_Int::Show_Ach)
        .method("Show_MoreGames", &AdManger_Int::Show_MoreGames)
        .method("Check_Achievements", &AdManger_Int::Check_Achievements)
        .method("PushScore", &AdManger_Int::PushScore);
}

void AdManger_Int::Awake() {
    myScript.Take(this);
    if (PackageNameForRate.empty()) PackageNameForRate = KitSettings::Get().packageNameForRate;
}

void AdManger_Int::OnDisable() { Log::Info("AdManger_Int disabled"); }

void AdManger_Int::Rate_INT() { UrlOpener::Open("market://details?id=" + PackageNameForRate); }

void AdManger_Int::LB_ScorePush(int Score) {
    ScoreToPush = Score;
    Invoke(&AdManger_Int::PushScore, 1.0f);
}

// Both calls write the same LevelCount, so it holds the level of whichever ran last.
void AdManger_Int::LC_Ad_INT(int CurrentLevel) { LevelCount = CurrentLevel; }
void AdManger_Int::LF_Ad_INT(int CurrentLevel) { LevelCount = CurrentLevel; }

void AdManger_Int::GP_AutoSignIn() { Log::Info("GP_AutoSignIn"); }

void AdManger_Int::HandleauthenticationFailedEvent(std::string obj) {
    Log::Info("Authentication failed :: {}", obj);
}

}  // namespace sr
