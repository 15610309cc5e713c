/*
 * Finds interface objects by name or path and reports a failed lookup as a test failure that
 * quotes the name, so a mistyped path shows up as such and not as a crash on a null object.
 */
#include "support/UiHarness.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDump.h"

namespace sr::test {

::testing::AssertionResult Press(World& w, const std::string& nameOrPath) {
    Vector2 centre;
    std::string warning;
    std::string error = ui::LocatePress(w, nameOrPath, centre, warning);
    if (!error.empty())
        return ::testing::AssertionFailure() << "press(\"" << nameOrPath << "\"): " << error;
    // A warning fails the press as well, before any event is sent, so nothing in the scene has
    // reacted when this returns.
    if (!warning.empty())
        return ::testing::AssertionFailure() << "press(\"" << nameOrPath << "\"): it " << warning;
    w.system<EventSystem>().Press(centre);
    return ::testing::AssertionSuccess();
}

std::string TextOf(World& w, const std::string& nameOrPath) {
    GameObject* go = ui::FindObject(w, nameOrPath, true);
    if (!go) {
        ADD_FAILURE() << "TextOf(\"" << nameOrPath << "\"): no such object";
        return {};
    }
    auto* t = go->GetComponent<Text>();
    if (!t) {
        ADD_FAILURE() << "TextOf(\"" << nameOrPath << "\"): \"" << go->path() << "\" has no Text";
        return {};
    }
    return t->text();
}

bool IsActive(World& w, const std::string& nameOrPath) {
    // Inactive objects are searched too, so a hidden one gives a plain false and only a missing
    // one fails the test.
    GameObject* go = ui::FindObject(w, nameOrPath, true);
    if (!go) {
        ADD_FAILURE() << "IsActive(\"" << nameOrPath << "\"): no such object";
        return false;
    }
    return go->activeInHierarchy();
}

}  // namespace sr::test
