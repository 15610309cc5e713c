#include "ingame/TutorialScript.h"

#include "platform/core/TypeRegistry.h"

namespace sr {

SR_REGISTER_COMPONENT(TutorialScript)

void TutorialScript::Describe(TypeInfo<TutorialScript>& t) {
    // TODO(register when ui lands): _Tutorialtext
    t.field("Arrows", &TutorialScript::Arrows)
        .field("count", &TutorialScript::count)
        .method("Onbuttonclick", &TutorialScript::Onbuttonclick)
        .method("ChangeTutorial", &TutorialScript::ChangeTutorial);
}

void TutorialScript::Onbuttonclick(std::string /*_btnName*/) {}

void TutorialScript::ChangeTutorial() {}

}  // namespace sr
