#include "ingame/TutorialScript.h"

#include <array>

#include "ingame/UI_handlerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Text.h"

namespace sr {

namespace {

// One hint per arrow; the blanks are part of the texts as the panel lays them out.
constexpr std::array<const char*, 8> kHints = {
    " Steer to Move Around",    "Accelerate to Pich Up Speed", " Tap and Hold to Apply Brake ",
    "Slide to Change  Gear",    "  Tap to Change Control",     "  Tap to Change Camera View",
    "  This panel Shows Time ", "  Tap To Pause Game ",
};

}  // namespace

void TutorialScript::Describe(TypeInfo<TutorialScript>& t) {
    t.field("Arrows", &TutorialScript::Arrows)
        .field("_Tutorialtext", &TutorialScript::_Tutorialtext)
        .field("count", &TutorialScript::count)
        .method("Onbuttonclick", &TutorialScript::Onbuttonclick, {"OK"})
        .method("ChangeTutorial", &TutorialScript::ChangeTutorial);
}

void TutorialScript::Start() {
    if (Arrows.size() < kHints.size())
        Log::Warning(
            "TutorialScript on \"{}\": {} arrows for {} steps; the missing ones are skipped",
            gameObject()->path(), Arrows.size(), kHints.size());
}

void TutorialScript::Onbuttonclick(std::string _btnName) {
    if (_btnName != "OK") return;
    // The last hint has index 7: a press at 6 moves on to it, and a press at 7 closes. This limit
    // has to follow the size of kHints.
    if (count > 6) {
        if (UI_handlerScript* hud = UI_handlerScript::Instance.get()) hud->CloseTutorial();
        return;
    }
    ++count;
    ChangeTutorial();
}

void TutorialScript::ChangeTutorial() {
    // Scene data can set count, so a value outside the hints leaves arrows and text unchanged.
    if (count < 0 || count >= static_cast<int>(kHints.size())) return;
    auto arrow = [&](int i) -> GameObject* {
        return i >= 0 && i < static_cast<int>(Arrows.size()) ? Arrows[i].get() : nullptr;
    };
    // Only the arrow just before is hidden, so steps have to be taken in order; a jump from 2 to 5
    // would leave arrow 2 on.
    if (count >= 1)
        if (GameObject* prev = arrow(count - 1)) prev->SetActive(false);
    if (GameObject* cur = arrow(count)) cur->SetActive(true);
    if (_Tutorialtext) _Tutorialtext->setText(kHints[count]);
}

}  // namespace sr
