#pragma once
// The kit's scheduler and front door, on the kit's persistent object in the first
// scene. Pages tell it where the player is (RunActions); from the remote configuration
// it decides which interstitial to load or show and when, opens the rate or share
// prompt after the listed levels, hands rewarded videos to the adapter and pays their
// rewards, and it opens the menu scene at start-up. Everything else reaches it through
// AdManager::instance.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/KitEnums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace sr {

template <class T>
class TypeInfo;
class Scene;
class Image;

using RewardVideoCallback = std::function<void(bool rewarded)>;

class AdManager : public Behaviour {
  public:
    static void Describe(TypeInfo<AdManager>& t);
    static inline LiveInstance<AdManager> instance;

    // ---- remote configuration (defaults in force until a document says otherwise)
    std::string AllCommonUrl;
    std::string MenuAdUrl;
    std::vector<int> RatingPopInLevels;
    std::vector<int> SharingPopInLevels;
    int RateCoins = 0;
    int ShareCoins = 0;
    std::vector<int> RotationAdsList{1, 2, 3};
    std::vector<int> RotationVideoAdsList{1, 2, 3};
    std::string RateDesc;
    std::string ShareDesc;
    float LcAdDelay = 0.0f;
    float LfAdDelay = 0.0f;
    float PreLfAdDelay = 0.0f;
    float LsAdDelay = 0.0f;
    float UpgradeAdDelay = 0.0f;
    int AdDelay = 90;
    float LastAdShownTime = -90.0f;
    std::string ShareUrl;
    std::vector<int> AdInPages{1, 0, 0, 4, 0, 6};
    std::vector<std::string> MgImgLinkList;
    std::vector<std::string> MgLinkToList;
    // Picture names (PictureStore) of the more-games images; "" is an empty slot.
    std::vector<std::string> MgImgList;
    std::string MenuAdImgLink;
    std::string MenuAdLinkTo;
    std::string MgLink;
    std::string ExitLink;
    std::string menuAdImg;  // picture name of the menu-ad image; "" until it arrives

    // ---- start-up and scheduler state
    ObjPtr<GameObject> Loading;
    ObjPtr<Image> LoadingBar;  // optional: filled as the wait for the menu goes
    GameCategory Game_Category = GameCategory::Driving;
    float menuAdDelay = 1.0f;
    bool IsMenuAdOpened = false;
    bool IsMenuLoaded = false;
    float PopUpDelayTime = 1.0f;
    int SessionCount = 0;
    int AdIndexAtRAdsList = 0;
    int AdIndexAtVideoRAdsList = 0;
    int RotationAdCheckCount = 0;
    int RotationVideoAdCheckCount = 0;
    int WelcomeGiftReward = 0;
    int RewardToWatchAnotherVideo = 0;
    int VideoRewardCoins = 0;
    RewardType VideoRewardType = RewardType::WelcomeGift;
    RewardVideoCallback RewardSuccessEvent;
    bool isPopUpOpened = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // ---- start-up
    void LoadFirstScene();
    Routine OpenMenuScene(float waitTime, bool IsFromXml);
    void OnSceneLoaded(Scene& scene);
    // The menu-ad picture has arrived, or it is known that it cannot arrive this run (its
    // document could not be had): the start-up has nothing left to wait for, and opens
    // the menu now unless the welcome gift is still up.
    void OpenMenuEarly();
    void MenuAdWillNotArrive();
    bool menuAdWillNotArrive() const { return menuAdWillNotArrive_; }
    // How far the start-up's wait for the menu has gone, 0 to 1 (1 once the menu is on
    // its way): what the loading overlay's bar shows.
    float MenuWaitShare() const;
    bool isWifi_OR_Data_Availble() const;
    void ShowToast(const std::string& msg);
    void GoToPush();

    // ---- scheduler
    void RunActions(PageType CurrentPage, int LvlNo, int score);
    // What the game's pages do: the page actions for the level being played
    // (LevelChoice) and score 0, when the kit is there.
    static void RunPageActions(PageType page);
    bool CheckAndDisplayPopUp(int LvlNo);
    void RequestAd();
    void RequestAdWithDelay();
    void RequestRewardVideo();
    void ShowAd();
    void SetInitialAdIndex();
    void setNextInterstitialAdIndex();
    void setNextVideoAdIndex();
    void ShowRewardVideo(int coins, RewardType type);
    void ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback);
    void VideoWatchedSuccessfully(bool isRewarded);
    void ShowRatePopUp();
    void ShowSharePopUp();

    // ---- rewards, sharing and the makers' pages
    Routine AddCoinsWithDelay(float waitTime, int coins, RewardDescType TypeofDesc);
    // False when the share could not be started (nothing is paid then).
    bool FacebookShare(int rewardCoins);
    bool ShareIT();
    void YoutubeSubscribe(int rewardCoins);
    void TwitterFollow(int rewardCoins);
    void FBLike(int rewardCoins);
    void InstagramFollow(int rewardCoins);
    void ShowSocialBtns();
    void HideSocialBtns();
    void ShowLCMoreGames();
    void HideLCMoreGames();
    void ShowMoreGames();

    // ---- games service, forwarded
    void ShowLeaderBoards();
    void ShowAchievements();
    void UnlockAchievements(int LvlNo);
    void SubmitScore(int score);

    // The category document's path for a category; "" outside the table.
    static std::string CategoryPath(GameCategory c);

  private:
    void ShowInterstitialAt(int code);
    // False when no network put a video on screen.
    bool ShowVideoAtCurrentPosition();
    // Tells a waiting requester "not rewarded" and forgets it.
    void AnswerStoredVideoRequest();
    void Follow(const std::string& url, const char* key, int rewardCoins);
    Connection sceneLoaded_;
    bool menuAdWillNotArrive_ = false;
    float menuWaitFrom_ = -1.0f;  // game time the menu wait began; -1 while none runs
    float menuWaitFor_ = 0.0f;
    bool videoOnScreen_ = false;  // a rewarded video is up and its end not yet reported
};

}  // namespace sr
