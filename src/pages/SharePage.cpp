#include "pages/SharePage.h"

#include "gameplay/PrefKeys.h"
#include "kit/AdManager.h"
#include "kit/KitHistory.h"
#include "kit/KitPages.h"
#include "pages/KitLink.h"
#include "pages/PageMotion.h"
#include "platform/core/GameObject.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/PopupTurns.h"
#include "platform/ui/Text.h"

namespace sr {

namespace {
constexpr const char* kShareBox = "Share";
constexpr float kRewardDelaySeconds = 2.0f;
// The player cannot dismiss the page before this.
constexpr float kCloseButtonDelay = 2.5f;
constexpr float kCloseButtonGrow = 0.5f;
}  // namespace

void SharePage::Describe(TypeInfo<SharePage>& t) {
    t.field("PopUp", &SharePage::PopUp)
        .field("CloseBtn", &SharePage::CloseBtn)
        .field("Desc", &SharePage::Desc)
        .method("Open", &SharePage::Open)
        .method("Close", &SharePage::Close)
        .method("ShareClick", &SharePage::ShareClick);
}

void SharePage::Awake() {
    instance.Take(this);
    if (CloseBtn) closeScale_ = CloseBtn->transform()->localScale();
    // Like every box, it takes its turn: it never opens over another.
    KitPages::Get().openShare = [] {
        PopupTurns::Ask(kShareBox, [] {
            if (SharePage* p = instance.get())
                p->Open();
            else
                PopupTurns::Done(kShareBox);
        });
    };
    gameObject()->SetActive(false);
}

void SharePage::OnDestroy() {
    if (!instance.HeldBy(this)) return;
    KitPages::Get().openShare = nullptr;
}

void SharePage::Open() {
    gameObject()->SetActive(true);
    if (AdManager* m = Kit(); m && !m->ShareDesc.empty() && Desc) Desc->setText(m->ShareDesc);
    PageMotion::SlideIn(PopUp.get());
    // From the button's own scale, not from wherever an interrupted grow left it: a page
    // closed by sharing before the button came up would otherwise reopen without one.
    PageMotion::RegrowIn(CloseBtn.get(), closeScale_, kCloseButtonGrow, kCloseButtonDelay);
}

void SharePage::Close() {
    gameObject()->SetActive(false);
    PopupTurns::Done(kShareBox);
}

// The reward is paid when the share is asked for, whether or not it is completed; a
// share that could not even be started pays nothing and leaves the page up.
void SharePage::ShareClick() {
    KitHistory::Note("shared");
    Prefs::SetString(PrefKeys::IsFBShared, PrefKeys::True);
    AdManager* m = Kit();
    if (m && !m->FacebookShare(0)) return;
    if (m && m->ShareCoins > 0)
        PayCoinsLater(kRewardDelaySeconds, m->ShareCoins, RewardDescType::Sharing);
    Close();
}

}  // namespace sr
