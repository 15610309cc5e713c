// Button bindings: what a click calls, and bindings the scene load refuses.
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/EventSystem.h"
#include "support/Harness.h"
#include "support/UiHarness.h"

namespace sr::test {
namespace {

// One canvas with one button, Canvas/Btn, whose only binding is the given call. The handler is a
// separate root object, which the binding finds by reference.
json SceneWithCall(json call) {
    json button = {{"type", "Button"}, {"onClick", json::array({std::move(call)})}};
    return SceneOf({HandlerObj(),
                    Obj("Canvas", json::array({CanvasComp()}),
                        {Obj("Btn", json::array({Rect(0, 0, 200, 100), ImageComp(), button}))})});
}

// An empty component leaves the key out, which makes the call a message to the whole object
// instead of one component. A null argument leaves out "arg", so "no argument" differs from an
// empty string.
json Call(const std::string& method, json arg, const std::string& component = "ClickLog") {
    json c = {{"target", {{"ref", "Handler"}}}, {"method", method}};
    if (!component.empty()) c["component"] = component;
    if (!arg.is_null()) c["arg"] = std::move(arg);
    return c;
}

// One binding with its outcome. The flag loads decides how expected is read: as the full record of
// the click, or as a fragment of the load error.
struct BindingCase {
    const char* name;
    json call;
    std::string expected;  // the recorded call, or a piece of the load error
    bool loads;
};

// GoogleTest finds this by overload and prints the case name in failures instead of the raw bytes
// of the struct.
void PrintTo(const BindingCase& c, std::ostream* os) { *os << c.name; }

// The records follow ClickLog's formatting: 1.5 becomes "1.500000" because std::to_string writes
// six decimals. Most refusals appear both with a component named and as a message, since both ways
// must be checked at load.
const BindingCase kBindings[] = {
    {"StringArgument", Call("OnButton", "Pause"), "str:Pause", true},
    {"IntArgument", Call("OnInt", 3), "int:3", true},
    {"FloatArgument", Call("OnFloat", 1.5), "float:1.500000", true},
    {"BoolArgument", Call("OnBool", true), "bool:true", true},
    {"NoArgument", Call("Ping", nullptr), "ping", true},
    {"MessageToTheWholeObject", Call("OnButton", "Home", ""), "str:Home", true},
    {"UnknownMethod", Call("NoSuchMethod", "x"), "NoSuchMethod", false},
    {"UnknownMethodAsMessage", Call("NoSuchMethod", "x", ""), "NoSuchMethod", false},
    {"UnknownComponent", Call("OnButton", "x", "NotThere"), "NotThere", false},
    {"ArgumentOfTheWrongKind", Call("OnButton", 7), "cannot take", false},
    {"DeclaredName", Call("OnNamed", "Home"), "str:Home", true},
    {"DeclaredNameAsMessage", Call("OnNamed", "Pause", ""), "str:Pause", true},
    {"MisspeltName", Call("OnNamed", "Pasue"), "\"OnNamed\" takes no name \"Pasue\"", false},
    {"MisspeltNameAsMessage", Call("OnNamed", "Hmoe", ""), "takes no name \"Hmoe\"", false},
    {"NoNameForANamedHandler", Call("OnNamed", nullptr), "cannot take", false},
};

class Binding : public EngineTest, public ::testing::WithParamInterface<BindingCase> {};

TEST_P(Binding, ClicksCallTheBoundMethodOrTheLoadFailsNamingTheButton) {
    // The list outlives tests, and the comparison at the end is with the whole list.
    Calls().clear();
    const auto& c = GetParam();
    std::string err = h->LoadSceneDoc(SceneWithCall(c.call));
    if (!c.loads) {
        // A refused binding has to name the button's path as well as the problem, so that a
        // scene's author can find it.
        EXPECT_NE(err.find("Canvas/Btn"), std::string::npos) << err;
        EXPECT_NE(err.find(c.expected), std::string::npos) << err;
        EXPECT_EQ(h->world().Find("Handler"), nullptr) << "a failed load leaves nothing behind";
        return;
    }
    ASSERT_EQ(err, "");
    h->Step();
    ASSERT_TRUE(Press(h->world(), "Btn"));
    // Comparing the whole list also catches a call delivered twice.
    EXPECT_EQ(Calls(), std::vector<std::string>{c.expected});
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Binding, ::testing::ValuesIn(kBindings),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(EngineTest, ButtonClickNeedsItToBeInteractableActiveAndEnabled) {
    Calls().clear();
    ASSERT_EQ(h->LoadSceneDoc(SceneWithCall(Call("OnButton", "Go"))), "");
    h->Step();
    auto* b = h->Get<Button>("Canvas/Btn");
    int codeClicks = 0;
    Connection conn = b->clicked.Subscribe([&](Button&) { ++codeClicks; });
    EXPECT_TRUE(b->Click());
    b->setInteractable(false);
    EXPECT_FALSE(b->Click());
    // Press succeeds because the button's image is still hit, but neither the handler nor the
    // subscriber is called.
    ASSERT_TRUE(Press(h->world(), "Btn")) << "still takes the touch";
    b->setInteractable(true);
    b->setEnabled(false);
    EXPECT_FALSE(b->Click());
    // Four attempts, one click: only the first, made while the button was interactable and
    // enabled, reaches both the scene binding and the code subscriber.
    EXPECT_EQ(Calls(), std::vector<std::string>{"str:Go"});
    EXPECT_EQ(codeClicks, 1);
}

TEST_F(EngineTest, HandlerThatDeactivatesThePageDuringTheClickIsSafe) {
    Calls().clear();
    ASSERT_EQ(h->LoadSceneDoc(SceneWithCall(Call("OnButton", "Close"))), "");
    h->Step();
    auto* b = h->Get<Button>("Canvas/Btn");
    Connection conn =
        b->clicked.Subscribe([&](Button& self) { self.gameObject()->SetActive(false); });
    ASSERT_TRUE(Press(h->world(), "Btn"));
    EXPECT_FALSE(h->Get("Canvas/Btn")->activeInHierarchy());
    // The object is inactive now, so a second press is refused and adds nothing to the list.
    EXPECT_FALSE(Press(h->world(), "Btn"));
    EXPECT_EQ(Calls(), std::vector<std::string>{"str:Close"});
}

}  // namespace
}  // namespace sr::test
