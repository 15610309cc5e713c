#include "pages/ExitPopUp.h"

#include "gameplay/ExitPrompt.h"
#include "kit/AdManager.h"
#include "pages/BackKey.h"
#include "pages/KitLink.h"
#include "pages/PageMotion.h"
#include "pages/WebViewController.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/tween/Tween.h"

namespace sr {

namespace {
constexpr float kButtonGrow = 0.5f;
constexpr float kYesDelay = 0.4f;
constexpr float kNoDelay = 0.5f;
}  // namespace

void ExitPopUp::Describe(TypeInfo<ExitPopUp>& t) {
    t.field("ExitInNoNet", &ExitPopUp::ExitInNoNet)
        .field("PopUp", &ExitPopUp::PopUp)
        .field("YesBtn", &ExitPopUp::YesBtn)
        .field("NoBtn", &ExitPopUp::NoBtn)
        .method("BackPressed", &ExitPopUp::BackPressed)
        .method("YesClick", &ExitPopUp::YesClick)
        .method("NoClick", &ExitPopUp::NoClick);
}

void ExitPopUp::Awake() {
    instance.Take(this);
    if (ExitInNoNet) ExitInNoNet->SetActive(false);
    // The level holds its play while the player is asked whether to quit.
    ExitPrompt::SetQuery([] {
        const ExitPopUp* prompt = instance.get();
        const WebViewController* web = WebViewController::instance.get();
        return (prompt && prompt->isNativeExtiOpened) || (web && web->showExitView);
    });
}

void ExitPopUp::Update() {
    if (BackKey::WentDown()) BackPressed();
}

void ExitPopUp::BackPressed() {
    AdManager* kit = Kit();
    WebViewController* web = WebViewController::instance.get();
    bool online = kit && kit->isWifi_OR_Data_Availble();
    bool pageUp = web && (web->showWebView || web->showExitView);
    bool exitLink = kit && !kit->ExitLink.empty();
    if (web && (online || pageUp) && !isNativeExtiOpened && exitLink) {
        // Where the web page cannot be shown, the player still gets a way out.
        if (web->BackPressedAction()) return;
        Log::Info("The exit page cannot be shown; asking in the game instead");
    }
    if (isNativeExtiOpened) {
        NoClick();
        return;
    }
    OpenNative();
}

void ExitPopUp::OpenNative() {
    if (ExitInNoNet) ExitInNoNet->SetActive(true);
    if (PopUp) {
        Tween::Stop(PopUp.get());
        PageMotion::SlideIn(PopUp.get());
    }
    // The buttons overlap as they grow: Yes from 0.4 to 0.9 s, No from 0.5 to 1.0 s.
    PageMotion::RegrowIn(YesBtn.get(), Vector3(1.0f), kButtonGrow, kYesDelay);
    PageMotion::RegrowIn(NoBtn.get(), Vector3(1.0f), kButtonGrow, kNoDelay);
    isNativeExtiOpened = true;
}

void ExitPopUp::YesClick() { Application::Quit(); }

void ExitPopUp::NoClick() {
    if (ExitInNoNet) ExitInNoNet->SetActive(false);
    isNativeExtiOpened = false;
}

}  // namespace sr
