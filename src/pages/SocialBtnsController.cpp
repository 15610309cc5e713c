#include "pages/SocialBtnsController.h"

#include <string>

#include "gameplay/PrefKeys.h"
#include "kit/AdManager.h"
#include "kit/KitHistory.h"
#include "kit/KitPages.h"
#include "pages/KitLink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Text.h"

namespace sr {

namespace {
constexpr int kPlatforms = 4;
// In rotation order.
const char* const kUsedKeys[kPlatforms] = {PrefKeys::FacebookUsed, PrefKeys::YoutubeUsed,
                                           PrefKeys::TwitterUsed, PrefKeys::InstagramUsed};

// A key that was never written reads as False and so counts as unused; a stored value other than
// False takes the platform out of the rotation.
bool Unused(int platform) {
    return Prefs::GetString(kUsedKeys[platform], PrefKeys::False) == PrefKeys::False;
}
}  // namespace

void SocialBtnsController::Describe(TypeInfo<SocialBtnsController>& t) {
    t.field("FacebookBtn", &SocialBtnsController::FacebookBtn)
        .field("YoutubeBtn", &SocialBtnsController::YoutubeBtn)
        .field("TwitterBtn", &SocialBtnsController::TwitterBtn)
        .field("InstagramBtn", &SocialBtnsController::InstagramBtn)
        .field("FBCoinsTxt", &SocialBtnsController::FBCoinsTxt)
        .field("YoutubeCoinsTxt", &SocialBtnsController::YoutubeCoinsTxt)
        .field("TwitterCoinsTxt", &SocialBtnsController::TwitterCoinsTxt)
        .field("InstagramCoinsTxt", &SocialBtnsController::InstagramCoinsTxt)
        .field("FBRewardCoins", &SocialBtnsController::FBRewardCoins)
        .field("YoutubeRewardCoins", &SocialBtnsController::YoutubeRewardCoins)
        .field("TwitterRewardCoins", &SocialBtnsController::TwitterRewardCoins)
        .field("InstagramRewardCoins", &SocialBtnsController::InstagramRewardCoins)
        .method("Open", &SocialBtnsController::Open)
        .method("Close", &SocialBtnsController::Close)
        .method("FacebookBtnClick", &SocialBtnsController::FacebookBtnClick)
        .method("YoutubeBtnClick", &SocialBtnsController::YoutubeBtnClick)
        .method("TwitterBtnClick", &SocialBtnsController::TwitterBtnClick)
        .method("InstagramBtnClick", &SocialBtnsController::InstagramBtnClick)
        .method("GetBtnDisplay", &SocialBtnsController::GetBtnDisplay);
}

void SocialBtnsController::Awake() {
    instance.Take(this);
    KitPages& k = KitPages::Get();
    k.openSocialButtons = [] {
        if (SocialBtnsController* p = instance.get()) p->Open();
    };
    k.closeSocialButtons = [] {
        if (SocialBtnsController* p = instance.get()) p->Close();
    };
}

// Covers the strip being enabled by something other than Open. When Open does the enabling,
// opening_ is true here and Open carries on by itself.
void SocialBtnsController::OnEnable() {
    if (!opening_) Open();
}

void SocialBtnsController::OnDestroy() {
    if (!instance.HeldBy(this)) return;
    KitPages::Get().openSocialButtons = nullptr;
    KitPages::Get().closeSocialButtons = nullptr;
}

// Showing the strip enables it, and enabling opens it: the guard keeps that to one
// opening, which would otherwise move the rotation on twice and skip a platform.
void SocialBtnsController::Open() {
    opening_ = true;
    gameObject()->SetActive(true);
    opening_ = false;
    if (FBCoinsTxt) FBCoinsTxt->setText(std::to_string(FBRewardCoins));
    if (YoutubeCoinsTxt) YoutubeCoinsTxt->setText(std::to_string(YoutubeRewardCoins));
    if (TwitterCoinsTxt) TwitterCoinsTxt->setText(std::to_string(TwitterRewardCoins));
    if (InstagramCoinsTxt) InstagramCoinsTxt->setText(std::to_string(InstagramRewardCoins));
    BtnType = Prefs::GetInt(PrefKeys::ScocialBtnType, 0);
    GetBtnDisplay();
}

void SocialBtnsController::Close() { gameObject()->SetActive(false); }

void SocialBtnsController::GetBtnDisplay() {
    GameObject* buttons[kPlatforms] = {FacebookBtn.get(), YoutubeBtn.get(), TwitterBtn.get(),
                                       InstagramBtn.get()};
    for (GameObject* b : buttons)
        if (b) b->SetActive(false);
    IsFoundPossibility = false;
    bool anyLeft = false;
    for (int p = 0; p < kPlatforms; ++p) anyLeft = anyLeft || Unused(p);
    if (!anyLeft) return;
    BtnType = Prefs::GetInt(PrefKeys::ScocialBtnType, 0);
    // A position outside the four (4 after the last one, or a damaged store) starts
    // again from the first platform.
    if (BtnType < 0 || BtnType >= kPlatforms) {
        BtnType = 0;
        Prefs::SetInt(PrefKeys::ScocialBtnType, BtnType);
    }
    while (!Unused(BtnType)) {
        BtnType = (BtnType + 1) % kPlatforms;
        Prefs::SetInt(PrefKeys::ScocialBtnType, BtnType);
    }
    if (buttons[BtnType]) buttons[BtnType]->SetActive(true);
    static const char* const kNames[kPlatforms] = {"Facebook", "YouTube", "Twitter", "Instagram"};
    KitHistory::Note("socialStrip", kNames[BtnType]);
    IsFoundPossibility = true;
    Prefs::SetInt(PrefKeys::ScocialBtnType, BtnType + 1);
}

// The strip moves on with or without a kit. A platform whose used key is not yet set when
// GetBtnDisplay runs stays in the rotation and comes round again.
void SocialBtnsController::FacebookBtnClick() {
    if (AdManager* m = Kit()) m->FBLike(FBRewardCoins);
    GetBtnDisplay();
}

void SocialBtnsController::YoutubeBtnClick() {
    if (AdManager* m = Kit()) m->YoutubeSubscribe(YoutubeRewardCoins);
    GetBtnDisplay();
}

void SocialBtnsController::TwitterBtnClick() {
    if (AdManager* m = Kit()) m->TwitterFollow(TwitterRewardCoins);
    GetBtnDisplay();
}

void SocialBtnsController::InstagramBtnClick() {
    if (AdManager* m = Kit()) m->InstagramFollow(InstagramRewardCoins);
    GetBtnDisplay();
}

}  // namespace sr
