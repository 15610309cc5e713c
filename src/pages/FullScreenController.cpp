#include "pages/FullScreenController.h"

#include "gameplay/PrefKeys.h"
#include "platform/core/Screen.h"
#include "platform/core/TypeInfo.h"
#include "platform/prefs/PrefStore.h"

namespace sr {

namespace {
constexpr float kSwitchDelay = 1.0f;
}

void FullScreenController::Describe(TypeInfo<FullScreenController>& t) {
    t.method("ShowFullScreen", &FullScreenController::ShowFullScreen);
}

// A window or full screen the player asked for on the command line wins, and the first
// run is not used up by it.
void FullScreenController::Awake() {
    if (Prefs::GetInt(PrefKeys::EnableFullScreen, 0) != 0) return;
    if (Screen::modeChosen()) return;
    Screen::setFullScreen(false);
    Invoke(&FullScreenController::ShowFullScreen, kSwitchDelay);
}

void FullScreenController::ShowFullScreen() {
    Screen::setFullScreen(true);
    Prefs::SetInt(PrefKeys::EnableFullScreen, 1);
}

}  // namespace sr
