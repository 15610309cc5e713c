#include "pages/MenuAdPage.h"

#include "kit/AdManager.h"
#include "kit/KitPages.h"
#include "pages/KitLink.h"
#include "pages/PageMotion.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/net/UrlOpener.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/PopupTurns.h"

namespace sr {

namespace {
constexpr float kFadeSeconds = 1.0f;
constexpr float kCloseButtonDelay = 2.5f;
constexpr float kCloseButtonGrow = 0.4f;
}  // namespace

// Invoke and onUpdate name showMenuAd and OnAdFade by string, so renaming either method means
// changing those strings too.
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

namespace {
constexpr const char* kMenuAdBox = "MenuAd";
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
    if (World* w = World::current())
        sceneLoaded_ =
            w->sceneManager().sceneLoaded.Subscribe([this](Scene& s) { OnSceneLoaded(s); });
    gameObject()->SetActive(false);
}

void MenuAdPage::OnDestroy() {
    sceneLoaded_.Disconnect();
    if (!instance.HeldBy(this)) return;
    KitPages::Get().openMenuAd = nullptr;
    KitPages::Get().setMenuAdTexture = nullptr;
    PopupTurns::Done(kMenuAdBox);
}

// The menu gets a moment of its own before the ad covers it.
void MenuAdPage::Open() {
    World* w = World::current();
    menu_ = w ? &w->activeScene() : nullptr;
    opened_ = true;
    Invoke(&MenuAdPage::showMenuAd, Kit() ? Kit()->menuAdDelay : 1.0f);
}

void MenuAdPage::showMenuAd() {
    PopupTurns::Ask(kMenuAdBox, [] {
        if (MenuAdPage* p = instance.get())
            p->ShowInTurn();
        else
            PopupTurns::Done(kMenuAdBox);
    });
}

void MenuAdPage::ShowInTurn() {
    // It may have waited for another box while the player went on.
    if (opened_ && !menu_) {
        Log::Info("The menu ad came too late for the menu it was meant for; not shown");
        opened_ = false;
        PopupTurns::Done(kMenuAdBox);
        return;
    }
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

// Leaving the menu takes the ad with it: whether it is still to come, waiting for its turn
// or up, it is never carried into the loading page or a level.
void MenuAdPage::OnSceneLoaded(Scene& scene) {
    if (!opened_ || &scene == menu_) return;
    menu_ = nullptr;
    CancelInvoke(&MenuAdPage::showMenuAd);
    if (gameObject()->activeSelf()) {
        Log::Info("The menu was left under the menu ad; the ad goes with it");
        Close();
        return;
    }
    if (PopupTurns::Up() != kMenuAdBox) {
        // Still to come or waiting: it will not be shown.
        PopupTurns::Done(kMenuAdBox);
        opened_ = false;
    }
}

void MenuAdPage::OnAdFade(float alpha) {
    if (MenuAdImg) MenuAdImg->setAlpha(alpha);
}

void MenuAdPage::Close() {
    gameObject()->SetActive(false);
    opened_ = false;
    PopupTurns::Done(kMenuAdBox);
}

void MenuAdPage::MenuAdClick() {
    // Without the kit the link is empty, and the tap then just closes the page.
    std::string link = Kit() ? Kit()->MenuAdLinkTo : std::string();
    Log::Info("MenuAdLink=" + link);
    if (!link.empty()) UrlOpener::Open(link);
    Close();
}

void MenuAdPage::SetMenuAdTexture() {
    if (MenuAdImg && Kit()) MenuAdImg->setSprite(Sprite(Kit()->menuAdImg));
}

}  // namespace sr
