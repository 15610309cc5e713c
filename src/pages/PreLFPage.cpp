#include "pages/PreLFPage.h"

#include "kit/AdManager.h"
#include "pages/KitLink.h"
#include "pages/PageMotion.h"
#include "platform/core/GameObject.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Text.h"

namespace sr {

namespace {
constexpr float kCloseButtonDelay = 0.5f;
constexpr float kCloseButtonGrow = 0.5f;
}  // namespace

void PreLFPage::Describe(TypeInfo<PreLFPage>& t) {
    t.field("PopUp", &PreLFPage::PopUp)
        .field("CloseBtn", &PreLFPage::CloseBtn)
        .field("Desc", &PreLFPage::Desc)
        .field("WatchToContinueBtn", &PreLFPage::WatchToContinueBtn)
        .field("ContinueBtn", &PreLFPage::ContinueBtn)
        .method("Open", &PreLFPage::Open)
        .method("Close", &PreLFPage::Close)
        .method("WatchVideoBtnClick", &PreLFPage::WatchVideoBtnClick)
        .method("ContinueBtnClick", &PreLFPage::ContinueBtnClick);
}

void PreLFPage::Awake() {
    instance.Take(this);
    if (CloseBtn) closeScale_ = CloseBtn->transform()->localScale();
    gameObject()->SetActive(false);
}

void PreLFPage::Open() {
    if (AdManager* m = Kit()) m->RunActions(PageType::PreLF, 1, 0);
    gameObject()->SetActive(true);
    if (ContinueBtn) ContinueBtn->SetActive(false);
    if (Desc) Desc->setText("You Crashed");
    if (WatchToContinueBtn) WatchToContinueBtn->SetActive(true);
    PageMotion::SlideIn(PopUp.get());
    PageMotion::RegrowIn(CloseBtn.get(), closeScale_, kCloseButtonGrow, kCloseButtonDelay);
}

// The level-failed page that would follow belongs to the kit's sample scenes, which
// this game does not carry: closing only hides the page.
void PreLFPage::Close() { gameObject()->SetActive(false); }

// No continue-by-video flow is defined for this page: both buttons only hide it.
void PreLFPage::WatchVideoBtnClick() { gameObject()->SetActive(false); }
void PreLFPage::ContinueBtnClick() { gameObject()->SetActive(false); }

}  // namespace sr
