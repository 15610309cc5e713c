#include "pages/WelcomeGiftPage.h"

#include <fmt/format.h>

#include "kit/AdManager.h"
#include "kit/KitPages.h"
#include "pages/KitLink.h"
#include "pages/PageMotion.h"
#include "platform/core/GameObject.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/PopupTurns.h"
#include "platform/ui/Text.h"

namespace sr {

namespace {
constexpr const char* kGiftBox = "WelcomeGift";
}

void WelcomeGiftPage::Describe(TypeInfo<WelcomeGiftPage>& t) {
    t.field("PopUp", &WelcomeGiftPage::PopUp)
        .field("ClaimBtn", &WelcomeGiftPage::ClaimBtn)
        .field("Desc", &WelcomeGiftPage::Desc)
        .method("Open", &WelcomeGiftPage::Open)
        .method("Close", &WelcomeGiftPage::Close)
        .method("claimBtnClick", &WelcomeGiftPage::claimBtnClick);
}

void WelcomeGiftPage::Awake() {
    instance.Take(this);
    KitPages& k = KitPages::Get();
    // Like every box, it takes its turn: it never opens over another.
    k.openWelcomeGift = [] {
        PopupTurns::Ask(kGiftBox, [] {
            if (WelcomeGiftPage* p = instance.get())
                p->Open();
            else
                PopupTurns::Done(kGiftBox);
        });
    };
    k.welcomeGiftShowing = [] {
        WelcomeGiftPage* p = instance.get();
        return p && p->gameObject()->activeSelf();
    };
    gameObject()->SetActive(false);
}

void WelcomeGiftPage::OnDestroy() {
    if (!instance.HeldBy(this)) return;
    KitPages::Get().openWelcomeGift = nullptr;
    KitPages::Get().welcomeGiftShowing = nullptr;
}

void WelcomeGiftPage::Open() {
    gameObject()->SetActive(true);
    // The page says what the gift is worth before the player claims it.
    if (AdManager* m = Kit(); m && Desc)
        Desc->setText(
            fmt::format("The children are waiting at the stop.\nHere are {} coins for the road.",
                        m->WelcomeGiftReward));
    PageMotion::SlideIn(PopUp.get());
}

// The claim button goes dead at once, so a second tap while the page closes pays nothing.
void WelcomeGiftPage::claimBtnClick() {
    if (Button* b = ClaimBtn ? ClaimBtn->GetComponent<Button>() : nullptr) {
        if (!b->interactable()) return;
        b->setInteractable(false);
    }
    // Paid before Close, which starts the move to the first scene.
    if (AdManager* m = Kit())
        PayCoins(m->WelcomeGiftReward, RewardDescType::WelcomeGift, RewardType::WelcomeGift);
    Close();
}

void WelcomeGiftPage::Close() {
    gameObject()->SetActive(false);
    PopupTurns::Done(kGiftBox);
    if (AdManager* m = Kit()) m->LoadFirstScene();
}

}  // namespace sr
