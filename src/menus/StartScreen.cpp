#include "menus/StartScreen.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace sr {

void StartScreen::Describe(TypeInfo<StartScreen>& t) {
    t.field("delay", &StartScreen::delay).method("OpenMenu", &StartScreen::OpenMenu);
}

void StartScreen::Start() { Invoke(&StartScreen::OpenMenu, delay); }

void StartScreen::OpenMenu() {
    if (World* w = gameObject()->world()) w->sceneManager().LoadScene(1);
}

}  // namespace sr
