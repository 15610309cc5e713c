#include "pages/CoinsAddedPopUp.h"

#include <string>

#include "kit/AdManager.h"
#include "pages/KitLink.h"
#include "pages/PageMotion.h"
#include "platform/core/GameObject.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Text.h"

namespace sr {

namespace {
constexpr float kCloseButtonDelay = 2.5f;
constexpr float kCloseButtonGrow = 0.5f;
}  // namespace

void CoinsAddedPopUp::Describe(TypeInfo<CoinsAddedPopUp>& t) {
    t.field("PopUp", &CoinsAddedPopUp::PopUp)
        .field("CloseBtn", &CoinsAddedPopUp::CloseBtn)
        .field("Desc", &CoinsAddedPopUp::Desc)
        .field("RewardDesc", &CoinsAddedPopUp::RewardDesc)
        .method("Close", &CoinsAddedPopUp::Close)
        .method("WatchVideoClick", &CoinsAddedPopUp::WatchVideoClick);
}

void CoinsAddedPopUp::Awake() {
    instance.Take(this);
    gameObject()->SetActive(false);
}

const char* CoinsAddedPopUp::ThankYouLine(RewardDescType rewardType) {
    switch (rewardType) {
        case RewardDescType::WatchVideo:
            return "Thank you for Watching!";
        case RewardDescType::Sharing:
            return "Thank you for Sharing!";
        case RewardDescType::Rating:
            return "Thank you for Rating!";
        case RewardDescType::Notification:
        case RewardDescType::Other:
            return "";
        case RewardDescType::WelcomeGift:
            break;
    }
    // Reached for WelcomeGift and for a value outside the enum. Open tests for this null before it
    // touches Desc.
    return nullptr;
}

void CoinsAddedPopUp::Open(int Coins, RewardDescType rewardType) {
    gameObject()->SetActive(true);
    if (const char* line = ThankYouLine(rewardType); line && Desc) Desc->setText(line);
    if (RewardDesc) RewardDesc->setText("Your reward " + std::to_string(Coins) + " Coins");
    PageMotion::SlideIn(PopUp.get());
    // The close button reaches full size 3 seconds after opening: 2.5 of waiting, then 0.5 of
    // growing.
    PageMotion::RegrowIn(CloseBtn.get(), Vector3(1.0f), kCloseButtonGrow, kCloseButtonDelay);
}

void CoinsAddedPopUp::Close() { gameObject()->SetActive(false); }

void CoinsAddedPopUp::WatchVideoClick() {
    AdManager* m = Kit();
    if (!m) return;
    m->ShowRewardVideoWithCallback([](bool rewarded) {
        AdManager* kit = Kit();
        if (!rewarded || !kit) return;
        // Copied once, so the payment and the messages name the same amount.
        int coins = kit->RewardToWatchAnotherVideo;
        PayCoins(coins, RewardDescType::WatchVideo, RewardType::WatchVideoAgain);
        kit->ShowToast(std::to_string(coins) + " coins added successfully");
        if (CoinsAddedPopUp* p = instance.get()) p->Close();
        kit->ShowToast(std::to_string(coins) + " Coins added successfully");
    });
}

}  // namespace sr
