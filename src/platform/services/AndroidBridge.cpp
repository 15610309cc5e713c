#include "platform/services/AndroidBridge.h"

#include "platform/core/CallArg.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Statics.h"
#include "platform/core/World.h"
#include "platform/services/ServiceKnobs.h"
#include "platform/services/ServiceOverlay.h"
#include "platform/services/ServiceToast.h"

namespace sr {

namespace {

struct State {
    std::vector<std::string> calls;
    std::string callbackObject = "WebViewController";
    std::string exitUrl, moreGamesUrl;
    ObjPtr<ServiceOverlay> page;
};

State& S() {
    static State s;
    return s;
}

void ClosePage() {
    // With no page open there is nothing to withdraw, so hideWebView may come at any time.
    if (ServiceOverlay* p = S().page.get()) p->Withdraw();
    S().page = nullptr;
}

// A web page of the activity: `ok` and `cancel` name what its two buttons send back.
void ShowPage(const std::string& name, const std::string& title, const std::string& url,
              const std::string& okLabel, const std::string& okMethod,
              const std::string& cancelLabel) {
    // State tracks a single page; without this an earlier one would stay open with nothing left to
    // withdraw it.
    ClosePage();
    OverlaySpec o;
    o.name = name;
    o.title = title;
    o.body = url.empty() ? "(no page configured)" : url;
    o.okLabel = okLabel;
    o.cancelLabel = cancelLabel;
    o.autoOk = ServiceKnobs::Get().autoClose;
    // The method name is copied because the callback outlives this call. The callback object is
    // read only when the page ends, so a SetCallbackObject made meanwhile takes effect.
    o.done = [okMethod](bool ok) {
        // Cleared before the message goes out: a handler may open another page, and clearing
        // afterwards would lose track of it.
        S().page = nullptr;
        // On the exit page, for example, "Exit" sends ExitApp with "ok" and "Stay" sends
        // vexahideWebView with "closed".
        AndroidBridge::SendToGame(S().callbackObject, ok ? okMethod : "vexahideWebView",
                                  ok ? "ok" : "closed");
    };
    S().page = ObjPtr<ServiceOverlay>(ServiceOverlay::Open(std::move(o)));
}

// Builds the argument text for the call record: "a" and "b" become "a, b".
std::string Joined(const std::vector<std::string>& args) {
    std::string s;
    for (const std::string& a : args) s += (s.empty() ? "" : ", ") + a;
    return s;
}

bool Activity(const std::string& method, const std::vector<std::string>& args, std::string& error) {
    // Run before args is indexed, so args[0] exists wherever it is read. A wrong count fills the
    // error and leaves the state as it was.
    auto want = [&](size_t n) {
        if (args.size() == n) return true;
        error = method + " takes " + std::to_string(n) + " argument(s)";
        return false;
    };
    // Accepted with no effect beyond the count check.
    if (method == "SetToastObj") return want(0);
    if (method == "ShowToastMessage") {
        if (!want(1)) return false;
        ServiceToast::Show(args[0]);
        return true;
    }
    if (method == "LoadDummyExitView") {
        if (!want(1)) return false;
        // Only stores the address for exitUrl() to return. No page opens, and showExitView shows
        // the address in its own argument instead.
        S().exitUrl = args[0];
        return true;
    }
    if (method == "LoadDummyMoreGamesView") {
        if (!want(1)) return false;
        S().moreGamesUrl = args[0];
        return true;
    }
    if (method == "showMoreGamesView") {
        if (!want(2)) return false;
        ShowPage("MoreGamesPage", "More games", args[0], "Close", "vexahideWebView", "");
        return true;
    }
    if (method == "showExitView") {
        if (!want(2)) return false;
        ShowPage("ExitPage", "Leaving already?", args[0], "Exit", "ExitApp", "Stay");
        return true;
    }
    if (method == "hideWebView") {
        if (!want(0)) return false;
        ClosePage();
        return true;
    }
    if (method == "FBShare" || method == "shareIt") {
        if (!want(1)) return false;
        OverlaySpec o;
        o.name = "ShareSheet";
        o.title = "Share";
        o.body = method == "FBShare" ? args[0] : "Tell your friends about the game";
        o.okLabel = "Done";
        o.autoOk = ServiceKnobs::Get().autoClose;
        // Not kept as the tracked page, so hideWebView does not withdraw it and pageShowing does
        // not report it. It has no done callback, so nothing is sent to the game.
        ServiceOverlay::Open(std::move(o));
        return true;
    }
    error = "no static method " + method;
    return false;
}

}  // namespace

bool AndroidBridge::CallStatic(const std::string& className, const std::string& method,
                               const std::vector<std::string>& args, std::string& error) {
    error.clear();
    S().calls.push_back(className + "." + method + "(" + Joined(args) + ")");
    bool ok = false;
    if (!ServiceKnobs::Get().androidSide) {
        error = "no class " + className;
    } else if (className == kWebViewActivity) {
        ok = Activity(method, args, error);
    } else if (className == kWebViewClass) {
        if (method == "showWebView" && args.size() == 2) {
            ShowPage("WebView", "Web page", args[0], "Close", "vexahideWebView", "");
            ok = true;
        } else if (method == "hideWebView" && args.empty()) {
            ClosePage();
            ok = true;
        } else {
            error = "no static method " + method + " taking " + std::to_string(args.size());
        }
    } else {
        error = "no class " + className;
    }
    if (!ok) Log::Error("Android call {}.{} failed: {}", className, method, error);
    return ok;
}

void AndroidBridge::SendToGame(const std::string& object, const std::string& method,
                               const std::string& arg) {
    World* w = World::current();
    GameObject* go = w ? w->Find(object) : nullptr;
    // Covers both a missing world and a missing object. The message is dropped with a warning
    // rather than kept for later.
    if (!go) {
        Log::Warning("The Android side cannot reach \"{}\" to call {}", object, method);
        return;
    }
    go->SendMessage(method, CallArg(arg));
}

void AndroidBridge::SetCallbackObject(const std::string& name) { S().callbackObject = name; }

const std::vector<std::string>& AndroidBridge::calls() { return S().calls; }
const std::string& AndroidBridge::exitUrl() { return S().exitUrl; }
const std::string& AndroidBridge::moreGamesUrl() { return S().moreGamesUrl; }
bool AndroidBridge::pageShowing() { return S().page.get() != nullptr; }

// Replacing the whole state also empties the call record and puts the callback object back to
// "WebViewController".
void AndroidBridge::Reset() { S() = State{}; }

SR_STATIC_RESET(AndroidBridge::Reset())

}  // namespace sr
