#include "pages/WebViewExit.h"

#include <vector>

#include "pages/BackKey.h"
#include "pages/ExitPopUp.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/services/AndroidBridge.h"

namespace sr {

SR_STATIC_RESET(WebViewExit::ExitPageURL.clear())

namespace {
constexpr const char* kPackageName = "com.playorbit.tamberlane";

bool Call(const std::string& method, const std::vector<std::string>& args) {
    std::string error;
    return AndroidBridge::CallStatic(AndroidBridge::kWebViewClass, method, args, error);
}
}  // namespace

void WebViewExit::Describe(TypeInfo<WebViewExit>& t) {
    t.field("IsMoreGamesShowing", &WebViewExit::IsMoreGamesShowing)
        .field("IsExitShowing", &WebViewExit::IsExitShowing);
}

void WebViewExit::Awake() {
    instance.Take(this);
    if (World* w = World::current()) w->DontDestroyOnLoad(gameObject());
}

void WebViewExit::Update() {
    if (!BackKey::WentDown() || !instance) return;
    // With the exit prompt in the game this handler would quit on the same press.
    if (ExitPopUp::instance) {
        Log::Warning("The back key is the exit prompt's: the older handler leaves it alone");
        return;
    }
    instance->ShowExit();
}

bool WebViewExit::ShowExit() {
    if (IsMoreGamesShowing) {
        if (!Call("hideWebView", {})) return false;
        IsMoreGamesShowing = false;
        return true;
    }
    if (IsExitShowing) {
        if (!Call("hideWebView", {})) return false;
        IsExitShowing = false;
        return true;
    }
    // A failed call ends the press here with false; it does not fall through to quitting.
    if (!ExitPageURL.empty()) {
        if (!Call("showWebView", {ExitPageURL, kPackageName})) return false;
        IsExitShowing = true;
        return true;
    }
    // Without a world the name is empty and controls is null, so the press reaches Quit.
    World* w = World::current();
    const std::string scene = w ? w->activeScene().name() : std::string();
    GameObject* controls = w ? w->Find("UIcontrols(Clone)") : nullptr;
    // A scene named "Level3" with the controls present gets the message. "Levelcomplete" also
    // contains "Level" and is therefore excluded by its full name; it quits, as does a level
    // without the controls.
    if (scene.find("Level") != std::string::npos && scene != "Levelcomplete" && controls) {
        controls->SendMessage("Quitpagefunc");
        return true;
    }
    Application::Quit();
    return true;
}

}  // namespace sr
