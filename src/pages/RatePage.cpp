#include "pages/RatePage.h"

#include "gameplay/PrefKeys.h"
#include "kit/AdManager.h"
#include "kit/KitHistory.h"
#include "kit/KitPages.h"
#include "pages/KitLink.h"
#include "pages/PageMotion.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/net/UrlOpener.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/PopupTurns.h"
#include "platform/ui/Text.h"

namespace sr {

SR_STATIC_RESET(RatePage::RateSuccessCallBack.Clear())

namespace {
constexpr const char* kRateBox = "Rate";
constexpr float kRewardDelaySeconds = 2.0f;
constexpr int kStarsForStore = 4;

void SetActive(const ObjPtr<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void RatePage::Describe(TypeInfo<RatePage>& t) {
    t.field("PopUp", &RatePage::PopUp)
        .field("FillStars", &RatePage::FillStars)
        .field("RateBtn", &RatePage::RateBtn)
        .field("ThankYouBtn", &RatePage::ThankYouBtn)
        .field("Desc", &RatePage::Desc)
        .method("Open", &RatePage::Open)
        .method("Close", &RatePage::Close)
        .method("StarClick", &RatePage::StarClick)
        .method("ThankYouClick", &RatePage::ThankYouClick)
        .method("RateClick", &RatePage::RateClick);
}

void RatePage::Awake() {
    instance.Take(this);
    // Like every box, it takes its turn: it never opens over another.
    KitPages::Get().openRate = [] {
        PopupTurns::Ask(kRateBox, [] {
            if (RatePage* p = instance.get())
                p->Open();
            else
                PopupTurns::Done(kRateBox);
        });
    };
    gameObject()->SetActive(false);
}

void RatePage::OnDestroy() {
    if (!instance.HeldBy(this)) return;
    KitPages::Get().openRate = nullptr;
}

void RatePage::Open() {
    gameObject()->SetActive(true);
    for (auto& star : FillStars) SetActive(star, false);
    // Neither button shows until a star is tapped, so the player has to choose before finishing.
    SetActive(RateBtn, false);
    SetActive(ThankYouBtn, false);
    if (AdManager* m = Kit(); m && !m->RateDesc.empty() && Desc) Desc->setText(m->RateDesc);
    PageMotion::SlideIn(PopUp.get());
}

void RatePage::Close() {
    // Closed without an answer: the prompt may come back after a later listed level.
    if (gameObject()->activeSelf() &&
        Prefs::GetString(PrefKeys::IsRated, PrefKeys::False) != PrefKeys::True)
        KitHistory::Note("rateLater");
    gameObject()->SetActive(false);
    PopupTurns::Done(kRateBox);
}

// Stars above the one tapped keep what they showed: tapping five and then two leaves
// three to five lit.
void RatePage::StarClick(int StarCount) {
    // Both go dark first because the player may tap again: four stars and then three must swap
    // RateBtn for ThankYouBtn.
    SetActive(RateBtn, false);
    SetActive(ThankYouBtn, false);
    for (int i = 0; i < StarCount && i < static_cast<int>(FillStars.size()); ++i)
        SetActive(FillStars[static_cast<size_t>(i)], true);
    // Four stars or more offer the store, three or fewer just the thank-you button.
    SetActive(StarCount >= kStarsForStore ? RateBtn : ThankYouBtn, true);
}

void RatePage::ThankYouClick() {
    KitHistory::Note("thanked");
    Prefs::SetString(PrefKeys::IsRated, PrefKeys::True);
    RateSuccessCallBack();
    Close();
}

void RatePage::RateClick() {
    KitHistory::Note("rated");
    Prefs::SetString(PrefKeys::IsRated, PrefKeys::True);
    UrlOpener::Open("market://details?id=" + Application::identifier());
    if (AdManager* m = Kit(); m && m->RateCoins > 0)
        PayCoinsLater(kRewardDelaySeconds, m->RateCoins, RewardDescType::Rating);
    RateSuccessCallBack();
    Close();
}

}  // namespace sr
