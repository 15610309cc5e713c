#include "pages/WebViewController.h"

#include "kit/AdManager.h"
#include "kit/KitPages.h"
#include "pages/KitLink.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/net/UrlOpener.h"
#include "platform/services/AndroidBridge.h"

namespace sr {

namespace {
// Without a kit the address is an empty string, and the Android call is still made with it.
std::string ExitLink() { return Kit() ? Kit()->ExitLink : std::string(); }
std::string MgLink() { return Kit() ? Kit()->MgLink : std::string(); }
}  // namespace

void WebViewController::Describe(TypeInfo<WebViewController>& t) {
    t.field("showWebView", &WebViewController::showWebView)
        .field("showExitView", &WebViewController::showExitView)
        .method("OpenLink", &WebViewController::OpenLink)
        .method("ExitApp", &WebViewController::ExitApp)
        .method("vexahideWebView", &WebViewController::vexahideWebView);
}

// The error text is dropped here, so callers learn only that the call failed.
bool WebViewController::Call(const std::string& method, const std::vector<std::string>& args) {
    std::string error;
    return AndroidBridge::CallStatic(AndroidBridge::kWebViewActivity, method, args, error);
}

void WebViewController::Awake() {
    instance.Take(this);
    // The Android side answers on this object, whatever the scene calls it.
    AndroidBridge::SetCallbackObject(gameObject()->name());
    KitPages& k = KitPages::Get();
    k.loadDummyUrls = [] {
        if (WebViewController* w = instance.get()) w->LoadDummyUrls();
    };
    k.showMoreGamesWebView = [] {
        if (WebViewController* w = instance.get()) w->ShowMoreGames();
    };
    k.showToastMsg = [](const std::string& msg) {
        if (WebViewController* w = instance.get()) w->ShowToastMsg(msg);
    };
}

void WebViewController::Start() { Call("SetToastObj", {}); }

void WebViewController::OnDestroy() {
    if (!instance.HeldBy(this)) return;
    KitPages& k = KitPages::Get();
    k.loadDummyUrls = nullptr;
    k.showMoreGamesWebView = nullptr;
    k.showToastMsg = nullptr;
}

// Both addresses reach the Android side before any page is shown.
bool WebViewController::LoadDummyUrls() {
    return Call("LoadDummyExitView", {ExitLink()}) && Call("LoadDummyMoreGamesView", {MgLink()});
}

bool WebViewController::ShowToastMsg(const std::string& msg) {
    Log::Info(msg);
    return Call("ShowToastMessage", {msg});
}

// The flag goes up only once the page is there: after a failed call the back key must
// still reach the exit prompt, not try to close a page that never opened.
bool WebViewController::ShowMoreGames() {
    if (!Call("showMoreGamesView", {MgLink(), Application::identifier()})) return false;
    showWebView = true;
    return true;
}

// One press does one thing, with the more-games page ahead of the exit page. Each flag changes
// only after its call succeeded, so a failed press leaves the state as it was and can be repeated.
// With both flags up, the first press lowers showWebView and the second showExitView.
bool WebViewController::BackPressedAction() {
    if (showWebView) {
        if (!Call("hideWebView", {})) return false;
        showWebView = false;
        return true;
    }
    if (showExitView) {
        if (!Call("hideWebView", {})) return false;
        showExitView = false;
        return true;
    }
    if (!Call("showExitView", {ExitLink(), Application::identifier()})) return false;
    showExitView = true;
    return true;
}

void WebViewController::OpenLink(const std::string& id) {
    Log::Info("OpenLink: " + id);
    UrlOpener::Open("market://details?id=" + id);
}

void WebViewController::ExitApp(const std::string& any) {
    Log::Info("ExitApp: " + any);
    Application::Quit();
}

// The argument is only logged and does not select a page, so both flags go down together.
void WebViewController::vexahideWebView(const std::string& any) {
    Log::Info("vexahideWebView: " + any);
    showWebView = false;
    showExitView = false;
}

}  // namespace sr
