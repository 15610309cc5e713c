#pragma once
// The screen an outside service puts over the game: an ad with its countdown and close
// button, a rewarded video that can be skipped and pays only when watched to the end, a
// sign-in prompt, a leaderboard, a web page. It lives above every scene, counts on real
// time (it runs while the game's clock is stopped) and tells its owner once how it
// ended: "Ok" pressed (or the countdown ran out with autoOk), or "Cancel".
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class Text;

struct OverlaySpec {
    std::string name = "ServiceOverlay";  // the screen's object name
    std::string title;
    std::string body;
    std::string okLabel = "Close";
    std::string cancelLabel;  // "" hides the second button
    float countdown = 0.0f;   // seconds before "Ok" can be pressed
    // Shown while counting, with {} replaced by the whole seconds left.
    std::string countdownText = "{}";
    bool autoOk = false;      // presses "Ok" itself when the countdown ends
    bool autoCancel = false;  // presses "Cancel" itself on its first frame
    std::function<void()> countdownDone;
    std::function<void(bool ok)> done;
};

class ServiceOverlay : public Behaviour {
  public:
    static void Describe(TypeInfo<ServiceOverlay>& t);

    // Puts a screen up in the current world; nullptr when there is none to put it in.
    static ServiceOverlay* Open(OverlaySpec spec);
    // Screens up now, oldest first.
    static std::vector<ServiceOverlay*> Showing();

    ObjPtr<Text> Title, Body, Countdown, OkLabel, CancelLabel;
    ObjPtr<GameObject> Ok, Cancel;

    void Update() override;
    void OkClick();
    void CancelClick();
    // Takes the screen down without telling its owner (the service withdrew it).
    void Withdraw();
    float remaining() const { return remaining_; }
    const OverlaySpec& spec() const { return spec_; }
    void OnDestroy() override;

  private:
    void Finish(bool ok);
    void ShowCountdown();
    OverlaySpec spec_;
    float remaining_ = 0.0f;
    bool finished_ = false;
    bool countedDown_ = false;
    bool firstFrame_ = true;
};

}  // namespace sr
