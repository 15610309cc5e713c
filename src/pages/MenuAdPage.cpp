#include "pages/MenuAdPage.h"

#include "kit/AdManager.h"
#include "kit/KitPages.h"
#include "pages/KitLink.h"
#include "pages/PageMotion.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/net/UrlOpener.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace sr {

namespace {
constexpr float kFadeSeconds = 1.0f;
constexpr float kCloseButtonDelay = 2.5f;
constexpr float kCloseButtonGrow = 0.4f;
}  // namespace

void MenuAdPage::Describe(TypeInfo<MenuAdPage>& t) {
    t.field("MenuAdImg", &MenuAdPage::MenuAdImg)
        .field("CloseBtn", &MenuAdPage::CloseBtn)
        .method("Open", &MenuAdPage::Open)
        .method("showMenuAd", &MenuAdPage::showMenuAd)
        .method("Close", &MenuAdPage::Close)
        .method("MenuAdClick", &MenuAdPage::MenuAdClick)
        .method("SetMenuAdTexture", &MenuAdPage::SetMenuAdTexture)
        .method("OnAdFade", &MenuAdPage::OnAdFade);
}

void MenuAdPage::Awake() {
    instance.Take(this);
    KitPages& k = KitPages::Get();
    k.openMenuAd = [] {
        if (MenuAdPage* p = instance.get()) p->Open();
    };
    k.setMenuAdTexture = [] {
        if (MenuAdPage* p = instance.get()) p->SetMenuAdTexture();
    };
    gameObject()->SetActive(false);
}

void MenuAdPage::OnDestroy() {
    if (!instance.HeldBy(this)) return;
    KitPages::Get().openMenuAd = nullptr;
    KitPages::Get().setMenuAdTexture = nullptr;
}

// The menu gets a moment of its own before the ad covers it.
void MenuAdPage::Open() { Invoke(&MenuAdPage::showMenuAd, Kit() ? Kit()->menuAdDelay : 1.0f); }

void MenuAdPage::showMenuAd() {
    gameObject()->SetActive(true);
    if (MenuAdImg) {
        // On real time: the ad fades in even while the game's clock stands still.
        Tween::ValueTo(gameObject(), MenuAdImg->color().a, 1.0f)
            .time(kFadeSeconds)
            .unscaled()
            .onUpdate(&MenuAdPage::OnAdFade);
    }
    PageMotion::RegrowIn(CloseBtn.get(), Vector3(1.0f), kCloseButtonGrow, kCloseButtonDelay);
}

void MenuAdPage::OnAdFade(float alpha) {
    if (MenuAdImg) MenuAdImg->setAlpha(alpha);
}

void MenuAdPage::Close() { gameObject()->SetActive(false); }

void MenuAdPage::MenuAdClick() {
    std::string link = Kit() ? Kit()->MenuAdLinkTo : std::string();
    Log::Info("MenuAdLink=" + link);
    if (!link.empty()) UrlOpener::Open(link);
    Close();
}

void MenuAdPage::SetMenuAdTexture() {
    if (MenuAdImg && Kit()) MenuAdImg->setSprite(Sprite(Kit()->menuAdImg));
}

}  // namespace sr
