#pragma once
// The makers' Android-side helper classes, local stand-ins, reached by class and static
// method name as on the device. The share and web-view activity class shows its web
// pages and share sheets as service screens and its toasts as toasts; the pages call
// back into the game by method name on the scene object the game named
// (SetCallbackObject; "WebViewController" unless told otherwise).
#include <string>
#include <vector>

namespace sr {

class AndroidBridge {
  public:
    static constexpr const char* kWebViewActivity = "com.quillo.webviewhandler.WebViewActivity";
    static constexpr const char* kWebViewClass = "com.quillo.moregames.webViewClass";

    // Calls a static method with text arguments. False, with the reason, when there is no
    // such class or method or the arguments do not fit.
    static bool CallStatic(const std::string& className, const std::string& method,
                           const std::vector<std::string>& args, std::string& error);
    // The Android side calling the game: a message by method name to the named object.
    static void SendToGame(const std::string& object, const std::string& method,
                           const std::string& arg);
    static void SetCallbackObject(const std::string& name);

    // What the activity holds and was asked (tests).
    static const std::vector<std::string>& calls();  // "Class.method(arg, ...)"
    static const std::string& exitUrl();
    static const std::string& moreGamesUrl();
    static bool pageShowing();
    static void Reset();
};

}  // namespace sr
