// Scripted presses by name and the interface part of the state dump.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDump.h"
#include "support/Harness.h"
#include "support/UiHarness.h"

namespace sr::test {
namespace {

// Plays scripted presses through InputSystem and reads back the interface dump, on one page that
// holds an inactive text, a button that cannot be pressed and two that overlap. A press finds its
// element by bare name or by full path and then acts as a finger at that place, so whatever lies
// on top receives it. These buttons carry no PointerLog, so a click shows in Calls() as a single
// "str" entry. The sibling order made in SetUp decides both which button is on top and the order
// of the dump.
class ScriptedUi : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Calls().clear();
        json title = Obj("Title", json::array({Rect(0, 300, 600, 80),
                                               {{"type", "Text"}, {"text", "Level 3\nCity"}}}));
        json hiddenText = Obj("Hint", json::array({{{"type", "Text"}, {"text", "hidden"}}}));
        hiddenText["active"] = false;
        json page = Obj(
            "Page", json::array({Rect(0, 0, 1920, 1080)}),
            {title, hiddenText, ButtonObj("Play", 0, 0), ButtonObj("Locked", 0, -200, true, false),
             ButtonObj("Cover", 400, 0), ButtonObj("Covered", 450, 0)});
        ASSERT_EQ(h->LoadSceneDoc(
                      SceneOf({HandlerObj(), Obj("Canvas", json::array({CanvasComp()}), {page})})),
                  "");
        // "Cover" is listed before "Covered", so "Covered" is on top; put Cover on top.
        h->Get("Canvas/Page/Cover")->transform()->SetAsLastSibling();
    }
    InputSystem& in() { return h->world().system<InputSystem>(); }
};

TEST_F(ScriptedUi, ScriptPressesAButtonByNameAtItsTime) {
    ASSERT_TRUE(in().LoadScriptJson(json::parse(R"([{"time": 0.5, "press": "Play"},
                                                    {"frame": 3, "press": "Canvas/Page/Locked"}])")));
    // Five frames go past frame 3 but not yet to 0.5 seconds, so the second entry of the script
    // runs before the first.
    h->Step(5);
    EXPECT_TRUE(Calls().empty()) << "Locked is not interactable; Play is not due yet";
    h->StepSeconds(0.5f);
    EXPECT_EQ(Calls(), std::vector<std::string>{"str:Play"});
    // The press on Locked had no effect but still counts as done.
    EXPECT_TRUE(in().script().finished());
}

TEST_F(ScriptedUi, ScriptPressOfAMissingOrCoveredElementIsLogged) {
    // A press that fails is logged and the script goes on: the entry for frame 1 still runs after
    // two failures in frame 0.
    ASSERT_TRUE(in().LoadScriptJson(json::parse(R"([{"frame": 0, "press": "Nope"},
                                                    {"frame": 0, "press": "Hint"},
                                                    {"frame": 1, "press": "Covered"}])")));
    h->Step(4);
    EXPECT_TRUE(h->Logged("cannot press \"Nope\": no object of that name"));
    EXPECT_TRUE(h->Logged("cannot press \"Hint\": \"Canvas/Page/Hint\" is not active"));
    EXPECT_TRUE(h->Logged("\"Covered\" is covered by \"Canvas/Page/Cover\""));
    EXPECT_EQ(Calls(), std::vector<std::string>{"str:Cover"}) << "the finger lands on the cover";
}

TEST_F(ScriptedUi, DumpListsActiveTextsAndActiveInteractableButtons) {
    h->Step();
    json d = ui::DumpUi(h->world());
    EXPECT_EQ(d["texts"], json({{"Canvas/Page/Title", "Level 3\nCity"}}));
    // Locked is left out as not interactable, while Covered is listed although another button lies
    // over it.
    EXPECT_EQ(d["buttons"], json({"Canvas/Page/Play", "Canvas/Page/Covered", "Canvas/Page/Cover"}));
    h->Get("Canvas/Page")->SetActive(false);
    d = ui::DumpUi(h->world());
    EXPECT_TRUE(d["texts"].empty());
    EXPECT_TRUE(d["buttons"].empty());
    // Looking a text up by name also finds it on a hidden page. Title's own active flag was not
    // touched; it is inactive through its parent.
    EXPECT_EQ(TextOf(h->world(), "Title"), "Level 3\nCity");
    EXPECT_FALSE(IsActive(h->world(), "Title"));
}

}  // namespace
}  // namespace sr::test
