#include "kit/AdManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "gameplay/LevelChoice.h"
#include "gameplay/PrefKeys.h"
#include "kit/AdController.h"
#include "kit/CallbacksController.h"
#include "kit/KitHistory.h"
#include "kit/KitPages.h"
#include "kit/KitRewardProviders.h"
#include "kit/KitSettings.h"
#include "kit/PlayServicesController.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/net/Reachability.h"
#include "platform/net/UrlOpener.h"
#include "platform/prefs/PrefStore.h"
#include "platform/services/AdNetwork1.h"
#include "platform/services/AdNetwork2.h"
#include "platform/services/AdNetwork3.h"
#include "platform/services/AndroidBridge.h"
#include "platform/ui/Image.h"

namespace sr {

namespace {

// Used both to load the menu and to recognise it in OnSceneLoaded, so the two cannot drift apart.
constexpr int kMenuSceneIndex = 1;
// Without the menu-ad picture the menu waits this long at most.
constexpr float kMenuWaitSeconds = 8.0f;
// The pause between starting a share or opening a followed page and paying its coins.
constexpr float kCoinsDelaySeconds = 2.0f;

bool Contains(const std::vector<int>& v, int x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

// A position past the end counts as "no match", so a configured list shorter than expected just
// switches the missing slots off.
bool At(const std::vector<int>& v, size_t i, int value) { return i < v.size() && v[i] == value; }

// Both lookups can return null, and callers must check.
AdController* Adapter() { return AdController::instance.get(); }
PlayServicesController* Games() { return PlayServicesController::instance.get(); }

// One step of a rotation: the next position, wrapping, skipping "no ad" entries, but
// at most three positions per advance whatever the list's length.
void Advance(const std::vector<int>& list, int& index, int& tries) {
    // With an empty list the index stays as it was, -1 after SetInitialAdIndex, which the show
    // methods reject as out of range.
    if (list.empty()) return;
    do {
        // The caller must zero tries beforehand. With {0, 2, 3} and index -1 the first step lands
        // on 0, the second on code 2, and tries ends at 2. Starting from a stale count of 3, the
        // loop would take one step and stop even on a 0 entry. With {0, 0, 0, 1} it stops at index
        // 2, still on a 0.
        ++tries;
        ++index;
        if (index >= static_cast<int>(list.size())) index = 0;
    } while (list[static_cast<size_t>(index)] == 0 && tries < 3);
}

// Only success or failure reaches the caller; the error text is dropped.
bool AndroidCall(const std::string& method, const std::vector<std::string>& args) {
    std::string error;
    return AndroidBridge::CallStatic(AndroidBridge::kWebViewActivity, method, args, error);
}

}  // namespace

void AdManager::Describe(TypeInfo<AdManager>& t) {
    t.field("Loading", &AdManager::Loading)
        .field("LoadingBar", &AdManager::LoadingBar)
        .field("Game_Category", &AdManager::Game_Category)
        .field("menuAdDelay", &AdManager::menuAdDelay)
        .field("PopUpDelayTime", &AdManager::PopUpDelayTime)
        .field("WelcomeGiftReward", &AdManager::WelcomeGiftReward)
        .field("RewardToWatchAnotherVideo", &AdManager::RewardToWatchAnotherVideo)
        .field("VideoRewardCoins", &AdManager::VideoRewardCoins)
        .field("VideoRewardType", &AdManager::VideoRewardType)
        .field("RotationAdsList", &AdManager::RotationAdsList)
        .field("RotationVideoAdsList", &AdManager::RotationVideoAdsList)
        .field("AdInPages", &AdManager::AdInPages)
        .field("AdDelay", &AdManager::AdDelay)
        .field("RatingPopInLevels", &AdManager::RatingPopInLevels)
        .field("SharingPopInLevels", &AdManager::SharingPopInLevels)
        .field("RateCoins", &AdManager::RateCoins)
        .field("ShareCoins", &AdManager::ShareCoins)
        .method("RequestAdWithDelay", &AdManager::RequestAdWithDelay)
        .method("ShowAd", &AdManager::ShowAd)
        .method("ShowRatePopUp", &AdManager::ShowRatePopUp)
        .method("ShowSharePopUp", &AdManager::ShowSharePopUp)
        .method("LoadFirstScene", &AdManager::LoadFirstScene)
        .method("RequestAd", &AdManager::RequestAd)
        .method("RequestRewardVideo", &AdManager::RequestRewardVideo)
        .method("ShowToast", &AdManager::ShowToast)
        .method("GoToPush", &AdManager::GoToPush)
        .method("ShowMoreGames", &AdManager::ShowMoreGames)
        .method("ShowLeaderBoards", &AdManager::ShowLeaderBoards)
        .method("ShowAchievements", &AdManager::ShowAchievements)
        .method("ShowSocialBtns", &AdManager::ShowSocialBtns)
        .method("HideSocialBtns", &AdManager::HideSocialBtns)
        .method("ShowLCMoreGames", &AdManager::ShowLCMoreGames)
        .method("HideLCMoreGames", &AdManager::HideLCMoreGames)
        .method("UnlockAchievements", &AdManager::UnlockAchievements)
        .method("SubmitScore", &AdManager::SubmitScore);
}

std::string AdManager::CategoryPath(GameCategory c) {
    switch (c) {
        case GameCategory::Driving:
            return "/catergoryxmls/Driving.xml";
        case GameCategory::Simulation:
            return "/catergoryxmls/Simulation.xml";
        case GameCategory::Action:
            return "/catergoryxmls/Action.xml";
        case GameCategory::Racing:
            return "/catergoryxmls/Racing.xml";
        case GameCategory::Casual:
            return "/catergoryxmls/Casual.xml";
        case GameCategory::Tapping:
            return "/catergoryxmls/Tapping.xml";
        case GameCategory::Match3:
            return "/catergoryxmls/Match3.xml";
        case GameCategory::Other:
            return "/catergoryxmls/Innovative.xml";
    }
    // Reached only for a value outside the enum, such as a bad number in stored data; Awake then
    // leaves MenuAdUrl untouched.
    return "";
}

// ------------------------------------------------------------------ start-up

void AdManager::Awake() {
    instance.Take(this);
    KitRewardProviders::Install();
    const KitSettings& s = KitSettings::Get();
    AllCommonUrl = s.configBaseUrl + s.commonPath;
    ShareUrl = s.shareUrl;
    LastAdShownTime = -static_cast<float>(AdDelay);
    std::string path = CategoryPath(Game_Category);
    if (!path.empty()) MenuAdUrl = s.configBaseUrl + path;
    // A configuration server on this machine is reachable without an outside network.
    if (Reachability::IsLoopbackUrl(s.configBaseUrl)) Reachability::SetServicesAreLocal(true);
}

// The handler captures this, so the subscription is tied to the enabled period and OnDisable has
// to disconnect it.
void AdManager::OnEnable() {
    if (World* w = World::current())
        sceneLoaded_ =
            w->sceneManager().sceneLoaded.Subscribe([this](Scene& s) { OnSceneLoaded(s); });
}

void AdManager::OnDisable() { sceneLoaded_.Disconnect(); }

void AdManager::Start() {
    if (Loading) Loading->SetActive(true);
    LoadFirstScene();
    // SessionCount keeps the number of earlier sessions, 0 on the first run, while the stored
    // value already includes this one.
    SessionCount = Prefs::GetInt(PrefKeys::SessionCount, 0);
    Prefs::SetInt(PrefKeys::SessionCount, SessionCount + 1);
    gameObject()->setName("AdManager");
    SetInitialAdIndex();
}

void AdManager::Update() {
    if (LoadingBar && Loading && Loading->activeSelf()) LoadingBar->setFillAmount(MenuWaitShare());
}

void AdManager::LoadFirstScene() {
    if (Loading) Loading->SetActive(false);
    if (Prefs::HasKey(PrefKeys::IsGotWelcomeGift)) {
        if (IsMenuLoaded) return;
        if (Loading) Loading->SetActive(true);
        // Nothing to wait for when the picture is in, or cannot come any more.
        const bool nothingToWaitFor = !menuAdImg.empty() || menuAdWillNotArrive_;
        const float wait = nothingToWaitFor ? 0.0f : kMenuWaitSeconds;
        menuWaitFrom_ = Time::time();
        menuWaitFor_ = wait;
        StartCoroutine(OpenMenuScene(wait, false));
        return;
    }
    Prefs::SetString(PrefKeys::IsGotWelcomeGift, PrefKeys::True);
    if (auto& open = KitPages::Get().openWelcomeGift) {
        open();
    } else {
        // Without a gift page the first run must still reach the menu.
        Log::Warning("No welcome-gift page in this build; going on to the menu");
        LoadFirstScene();
    }
}

Routine AdManager::OpenMenuScene(float waitTime, bool IsFromXml) {
    (void)IsFromXml;
    co_await WaitForSeconds(waitTime);
    // Several of these routines can be waiting at once, since every LoadFirstScene call before the
    // menu loads starts one. If a second call with no wait loads the menu during an 8-second wait,
    // the first wakes up here and stops instead of loading the scene again.
    if (IsMenuLoaded) co_return;
    if (World* w = World::current()) w->sceneManager().LoadScene(kMenuSceneIndex);
    IsMenuLoaded = true;
}

void AdManager::OpenMenuEarly() {
    auto& showing = KitPages::Get().welcomeGiftShowing;
    const bool giftUp = showing && showing();
    // On a first run the gift page's close goes on to the menu itself.
    if (giftUp || Prefs::GetString(PrefKeys::IsGotWelcomeGift, PrefKeys::False) != PrefKeys::True)
        return;
    if (IsMenuLoaded) return;
    StartCoroutine(OpenMenuScene(0.0f, true));
}

void AdManager::MenuAdWillNotArrive() {
    if (menuAdWillNotArrive_) return;
    menuAdWillNotArrive_ = true;
    Log::Info("No menu ad can come this run; the menu does not wait for it");
    OpenMenuEarly();
}

float AdManager::MenuWaitShare() const {
    if (IsMenuLoaded) return 1.0f;
    if (menuWaitFrom_ < 0.0f) return 0.0f;
    if (menuWaitFor_ <= 0.0f) return 1.0f;
    return std::clamp((Time::time() - menuWaitFrom_) / menuWaitFor_, 0.0f, 1.0f);
}

void AdManager::OnSceneLoaded(Scene& scene) {
    if (scene.buildIndex() != kMenuSceneIndex) return;
    if (Loading) Loading->SetActive(false);
    if (At(AdInPages, 0, 1) && !menuAdImg.empty() && !IsMenuAdOpened) {
        KitHistory::Note("menuAd");
        if (auto& open = KitPages::Get().openMenuAd) open();
        IsMenuAdOpened = true;
    }
}

bool AdManager::isWifi_OR_Data_Availble() const { return Reachability::IsReachable(); }

void AdManager::ShowToast(const std::string& msg) {
    // A page hook replaces both the log line and the native toast.
    if (auto& show = KitPages::Get().showToastMsg) {
        show(msg);
        return;
    }
    Log::Info(msg);
    AndroidCall("ShowToastMessage", {msg});
}

void AdManager::GoToPush() {
    if (World* w = World::current()) w->sceneManager().LoadScene("PushController");
}

// ------------------------------------------------------------------ scheduler

void AdManager::RunActions(PageType CurrentPage, int LvlNo, int score) {
    switch (CurrentPage) {
        case PageType::Menu:
            if (PlayServicesController* g = Games()) g->CheckAutoSignIn();
            if (At(AdInPages, 1, 2) || At(AdInPages, 2, 3)) RequestAd();
            RequestRewardVideo();
            break;
        case PageType::LvlSelection:
            RequestRewardVideo();
            if (At(AdInPages, 1, 2)) Invoke(&AdManager::ShowAd, LsAdDelay);
            break;
        case PageType::Upgrade:
            RequestRewardVideo();
            if (At(AdInPages, 2, 3)) Invoke(&AdManager::ShowAd, UpgradeAdDelay);
            break;
        case PageType::InGame:
            RequestRewardVideo();
            if (At(AdInPages, 3, 4) || At(AdInPages, 4, 5) || At(AdInPages, 5, 6)) RequestAd();
            break;
        case PageType::LC:
            isPopUpOpened = CheckAndDisplayPopUp(LvlNo);
            if (At(AdInPages, 3, 4)) Invoke(&AdManager::ShowAd, LcAdDelay);
            if (PlayServicesController* g = Games()) g->Check_UnlockAchievement(LvlNo);
            if (score > 0) SubmitScore(score);
            break;
        case PageType::LF:
            if (At(AdInPages, 5, 6)) Invoke(&AdManager::ShowAd, LfAdDelay);
            break;
        case PageType::PreLF:
            if (At(AdInPages, 4, 5)) Invoke(&AdManager::ShowAd, PreLfAdDelay);
            break;
    }
}

// The level the player is on, as the level start settled it: a first run's absent
// "SelectedLevel" is level 1 here too, so its prompts and achievements are level 1's.
void AdManager::RunPageActions(PageType page) {
    if (AdManager* m = instance.get()) m->RunActions(page, LevelChoice::Level(), 0);
}

bool AdManager::CheckAndDisplayPopUp(int LvlNo) {
    bool online = isWifi_OR_Data_Availble();
    if (online && Contains(RatingPopInLevels, LvlNo) &&
        Prefs::GetString(PrefKeys::IsRated, PrefKeys::False) == PrefKeys::False) {
        Invoke(&AdManager::ShowRatePopUp, PopUpDelayTime);
        return true;
    }
    if (online && Contains(SharingPopInLevels, LvlNo) &&
        Prefs::GetString(PrefKeys::IsFBShared, PrefKeys::False) == PrefKeys::False) {
        Invoke(&AdManager::ShowSharePopUp, PopUpDelayTime);
        return true;
    }
    return false;
}

void AdManager::RequestAd() {
    if (!isWifi_OR_Data_Availble()) return;
    CancelInvoke(&AdManager::RequestAdWithDelay);
    float due = LastAdShownTime + static_cast<float>(AdDelay);
    float now = Time::time();
    if (now < due)
        Invoke(&AdManager::RequestAdWithDelay, (due - now) * 0.5f);
    else
        RequestAdWithDelay();
}

void AdManager::RequestAdWithDelay() {
    AdController* ad = Adapter();
    if (!ad) return;
    const auto& list = RotationAdsList;
    // Tells whether the rotation stands on this code. The sign is checked first because -1 cast to
    // size_t would become a huge number.
    auto current = [&](int code) {
        return AdIndexAtRAdsList >= 0 && At(list, static_cast<size_t>(AdIndexAtRAdsList), code);
    };
    // Only the network whose turn it is gets loaded. With {1, 2, 3}, index 0 loads network 1 and
    // index 1 loads network 2.
    if (list.size() >= 2 && list[1] != 0 && current(2)) ad->RequestNetwork2Interstitial();
    if (!list.empty() && list[0] != 0 && current(1)) ad->LoadNetwork1Interstitial();
    // Network 3 gets no load call, only its flag, and does not have to be the current entry.
    if (Contains(list, 3)) ad->IsNetwork3InterstitialEnabled = true;
}

void AdManager::RequestRewardVideo() {
    AdController* ad = Adapter();
    if (!ad) return;
    // Unlike interstitials, this ignores the rotation position: each 2 in the list causes a
    // request. Code 1 causes none.
    for (int code : RotationVideoAdsList)
        if (code == 2) ad->RequestNetwork2RewardVideo();
    if (Contains(RotationVideoAdsList, 3)) ad->IsNetwork3RewardEnabled = true;
}

void AdManager::ShowAd() {
    bool inList =
        AdIndexAtRAdsList >= 0 && AdIndexAtRAdsList < static_cast<int>(RotationAdsList.size());
    if (!inList || Time::time() < LastAdShownTime + static_cast<float>(AdDelay)) {
        Log::Error("------- Wait for addelay or Ads Not Activated");
        return;
    }
    const int asked = RotationAdsList[static_cast<size_t>(AdIndexAtRAdsList)];
    const int before[3] = {AdNetwork1::interstitialsShown(), AdNetwork2Interstitial::shownCount(),
                           AdNetwork3::shownCount()};
    ShowInterstitialAt(asked);
    const int after[3] = {AdNetwork1::interstitialsShown(), AdNetwork2Interstitial::shownCount(),
                          AdNetwork3::shownCount()};
    int shownBy = 0;
    for (int n = 0; n < 3; ++n)
        if (after[n] > before[n]) shownBy = n + 1;
    KitHistory::Note("interstitial", fmt::format("asked network {}, shown by {}", asked,
                                                 shownBy ? std::to_string(shownBy) : "none"));
    LastAdShownTime = Time::time();
    RotationAdCheckCount = 0;
    setNextInterstitialAdIndex();
}

void AdManager::ShowInterstitialAt(int code) {
    AdController* ad = Adapter();
    switch (code) {
        case 1:
            if (ad) ad->ShowNetwork1Interstitial();
            break;
        case 2:
            if (ad) ad->ShowNetwork2Interstitial();
            break;
        case 3:
            if (ad) ad->ShowNetwork3Interstitial();
            break;
        // Reached for 0, the "no ad" entry, and for unknown codes.
        default:
            Log::Error("----------- Ads Not Activated");
            break;
    }
}

void AdManager::SetInitialAdIndex() {
    // Starting at -1 makes the first advance land on position 0, or on a later one if that entry
    // is 0: {0, 2, 3} starts at index 1.
    AdIndexAtRAdsList = -1;
    AdIndexAtVideoRAdsList = -1;
    RotationAdCheckCount = 0;
    setNextInterstitialAdIndex();
    RotationVideoAdCheckCount = 0;
    setNextVideoAdIndex();
}

void AdManager::setNextInterstitialAdIndex() {
    Advance(RotationAdsList, AdIndexAtRAdsList, RotationAdCheckCount);
}

void AdManager::setNextVideoAdIndex() {
    Advance(RotationVideoAdsList, AdIndexAtVideoRAdsList, RotationVideoAdCheckCount);
}

void AdManager::ShowRewardVideo(int coins, RewardType type) {
    // Coins and type are stored here because the video's end arrives later, in
    // VideoWatchedSuccessfully, which receives only a flag.
    VideoRewardCoins = coins;
    VideoRewardType = type;
    ShowVideoAtCurrentPosition();
}

// Every request is answered once: by the end of the video it put on screen, or at once
// with "not rewarded" when no video could be shown. A callback is never left waiting
// for some later video, which would pay the wrong page (or a page long gone).
void AdManager::ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback) {
    AdController* ad = Adapter();
    if (videoOnScreen_ || (ad && ad->IsRewardVideoRequested)) {
        // The video on screen answers whoever asked for it, not this request.
        Log::Info("Rewarded video not available: another video is playing");
        if (SuccessCallback) SuccessCallback(false);
        return;
    }
    AnswerStoredVideoRequest();
    RewardSuccessEvent = std::move(SuccessCallback);
    if (!ShowVideoAtCurrentPosition()) {
        Log::Info("Rewarded video not available");
        AnswerStoredVideoRequest();
    }
}

void AdManager::AnswerStoredVideoRequest() {
    if (!RewardSuccessEvent) return;
    RewardVideoCallback cb = std::move(RewardSuccessEvent);
    RewardSuccessEvent = nullptr;
    cb(false);
}

bool AdManager::ShowVideoAtCurrentPosition() {
    int i = AdIndexAtVideoRAdsList;
    if (i < 0 || i >= static_cast<int>(RotationVideoAdsList.size())) return false;
    bool shown = false;
    if (AdController* ad = Adapter()) {
        switch (RotationVideoAdsList[static_cast<size_t>(i)]) {
            case 1:
                ad->ShowNetwork1RewardVideo();
                break;
            case 2:
                ad->ShowNetwork2RewardVideo();
                break;
            case 3:
                ad->ShowNetwork3RewardVideo();
                break;
            default:
                break;
        }
        // Each network marks the video it put on screen. The mark of some networks
        // drops at the reward, before the video closes; ours stays up to the end.
        shown = ad->IsRewardVideoRequested;
    }
    // A plain request during a video puts nothing up; the video already up stays marked.
    videoOnScreen_ = videoOnScreen_ || shown;
    RotationVideoAdCheckCount = 0;
    setNextVideoAdIndex();
    return shown;
}

void AdManager::VideoWatchedSuccessfully(bool isRewarded) {
    videoOnScreen_ = false;
    if (RewardSuccessEvent) {
        // Cleared before the call, so a callback that asks for another video keeps its own.
        RewardVideoCallback cb = std::move(RewardSuccessEvent);
        RewardSuccessEvent = nullptr;
        cb(isRewarded);
        return;
    }
    if (CallbacksController* c = CallbacksController::instance.get())
        c->VideoRewardCallback(isRewarded);
}

void AdManager::ShowRatePopUp() {
    KitHistory::Note("ratePrompt");
    if (auto& open = KitPages::Get().openRate) open();
}

void AdManager::ShowSharePopUp() {
    KitHistory::Note("sharePrompt");
    if (auto& open = KitPages::Get().openShare) open();
}

// ------------------------------------------------------------------ rewards

Routine AdManager::AddCoinsWithDelay(float waitTime, int coins, RewardDescType TypeofDesc) {
    co_await WaitForSeconds(waitTime);
    CallbacksController::Pay(coins, TypeofDesc, RewardType::Coins);
}

bool AdManager::FacebookShare(int rewardCoins) {
    // A share that could not start returns before any coins are scheduled. Otherwise payment
    // follows the start of the share by two seconds and does not wait for its outcome.
    if (!AndroidCall("FBShare", {ShareUrl})) return false;
    if (rewardCoins > 0)
        StartCoroutine(AddCoinsWithDelay(kCoinsDelaySeconds, rewardCoins, RewardDescType::Sharing));
    return true;
}

bool AdManager::ShareIT() {
    // The bridge takes strings only, so the reward kind travels as its enum number in text. No
    // coins are scheduled here.
    return AndroidCall("shareIt", {std::to_string(static_cast<int>(RewardDescType::Sharing))});
}

void AdManager::Follow(const std::string& url, const char* key, int rewardCoins) {
    KitHistory::Note("follow", fmt::format("{} for {} coins", key, rewardCoins));
    UrlOpener::Open(url);
    Prefs::SetString(key, PrefKeys::True);
    if (rewardCoins > 0)
        StartCoroutine(AddCoinsWithDelay(kCoinsDelaySeconds, rewardCoins, RewardDescType::Sharing));
}

void AdManager::YoutubeSubscribe(int rewardCoins) {
    Follow(KitSettings::Get().youtubeUrl, PrefKeys::YoutubeUsed, rewardCoins);
}
void AdManager::TwitterFollow(int rewardCoins) {
    Follow(KitSettings::Get().twitterUrl, PrefKeys::TwitterUsed, rewardCoins);
}
void AdManager::FBLike(int rewardCoins) {
    Follow(KitSettings::Get().facebookUrl, PrefKeys::FacebookUsed, rewardCoins);
}
void AdManager::InstagramFollow(int rewardCoins) {
    Follow(KitSettings::Get().instagramUrl, PrefKeys::InstagramUsed, rewardCoins);
}

void AdManager::ShowSocialBtns() {
    if (auto& f = KitPages::Get().openSocialButtons) f();
}
void AdManager::HideSocialBtns() {
    if (auto& f = KitPages::Get().closeSocialButtons) f();
}
void AdManager::ShowLCMoreGames() {
    if (auto& f = KitPages::Get().openMoreGames) f();
}
void AdManager::HideLCMoreGames() {
    if (auto& f = KitPages::Get().closeMoreGames) f();
}

void AdManager::ShowMoreGames() {
    // The page hook has priority; the native view is used only when no hook is installed.
    if (auto& f = KitPages::Get().showMoreGamesWebView) {
        f();
        return;
    }
    AndroidCall("showMoreGamesView", {MgLink, Application::identifier()});
}

// ------------------------------------------------------------------ games service

void AdManager::ShowLeaderBoards() {
    // This and the three methods below do nothing without the games service, so callers need no
    // check of their own.
    if (PlayServicesController* g = Games()) g->ShowLeaderBoards();
}
void AdManager::ShowAchievements() {
    if (PlayServicesController* g = Games()) g->ShowAchievements();
}
void AdManager::UnlockAchievements(int LvlNo) {
    if (PlayServicesController* g = Games()) g->Check_UnlockAchievement(LvlNo);
}
void AdManager::SubmitScore(int score) {
    if (PlayServicesController* g = Games()) g->SubmitScoreToLB(score);
}

}  // namespace sr
