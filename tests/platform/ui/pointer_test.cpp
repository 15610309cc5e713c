// Pointer events through the event system: order, drags, touches from the input system.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "support/Harness.h"
#include "support/UiHarness.h"

namespace sr::test {
namespace {

// Sends presses to buttons and a scroll view and compares the log in Calls(), in exact order, with
// what their handlers should have received. Some tests call the EventSystem directly and see the
// result at once; others go through InputSystem, whose touches and mouse buttons arrive when a
// frame is stepped. A PointerLog writes the "down", "up" and "click" entries, while "str" comes
// from the button's own click action, which calls the handler object in the scene. Positions are
// screen pixels.
class Pointer : public EngineTest {
  protected:
    // The log outlives a single test, so it is emptied here; entries left from an earlier one
    // would break the exact comparisons.
    void SetUp() override {
        EngineTest::SetUp();
        Calls().clear();
    }
    EventSystem& es() { return h->world().system<EventSystem>(); }
    // A button at the canvas centre with a PointerLog next to its Button.
    void LoadLoggedButton() {
        json b = ButtonObj("Btn", 0, 0);
        b["components"].push_back({{"type", "PointerLog"}});
        ASSERT_EQ(h->LoadSceneDoc(
                      SceneOf({HandlerObj(), Obj("Canvas", json::array({CanvasComp()}), {b})})),
                  "");
        h->Step();
    }
    // Half of 1280 x 720, so it lies on the button as long as no test resizes the screen.
    const Vector2 centre{640, 360};
};

TEST_F(Pointer, DownUpThenClickAllReachEveryHandlerOnTheObject) {
    LoadLoggedButton();
    es().PointerDown(3, centre);
    EXPECT_EQ(Calls(), std::vector<std::string>{"down:Btn"});
    es().PointerUp(3, centre);
    // The button's own action comes before the log's click, in the order of the components:
    // PointerLog was appended after Button.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"down:Btn", "up:Btn", "str:Btn", "click:Btn"}));
}

TEST_F(Pointer, UpElsewhereOrCancelledIsNoClick) {
    LoadLoggedButton();
    es().PointerDown(1, centre);
    // The object that was pressed still gets its "up" when the finger lifts elsewhere, so it never
    // stays held; it just gets no click. Cancelling does the same even with the finger over the
    // button.
    es().PointerUp(1, {10, 10});
    es().PointerDown(2, centre);
    es().PointerUp(2, centre, true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"down:Btn", "up:Btn", "down:Btn", "up:Btn"}));
}

TEST_F(Pointer, TouchesFromTheInputSystemPressOverTwoFrames) {
    LoadLoggedButton();
    auto& in = h->world().system<InputSystem>();
    // Down and up before one frame: the press still shows as down, then up.
    in.TouchDown(42, centre);
    in.TouchUp(42, centre);
    h->Step();
    EXPECT_EQ(Calls(), std::vector<std::string>{"down:Btn"});
    // The release was kept back for this frame, and the click comes with it.
    h->Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"down:Btn", "up:Btn", "str:Btn", "click:Btn"}));
}

TEST_F(Pointer, TheMouseActsAsOneTouch) {
    LoadLoggedButton();
    auto& in = h->world().system<InputSystem>();
    in.MouseButton(0, true, centre);
    h->Step();
    in.MouseButton(0, false, centre);
    h->Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"down:Btn", "up:Btn", "str:Btn", "click:Btn"}));
    in.MouseButton(1, true, centre);  // the right button is no touch
    in.MouseButton(1, false, centre);
    h->Step(2);
    // Still the four entries of the left button's click.
    EXPECT_EQ(Calls().size(), 4u);
}

TEST_F(Pointer, DraggingAScrollViewMovesItsContentAndCallsOffTheButtonPress) {
    // A 400 x 200 viewport holding 1200-unit-wide content with a button on it.
    json content =
        Obj("Content", json::array({Rect(400, 0, 1200, 200)}), {ButtonObj("Level1", 0, 0)});
    json view = Obj("View",
                    json::array({Rect(0, 0, 400, 200),
                                 ImageComp(),
                                 {{"type", "ScrollRect"},
                                  {"content", {{"ref", "Canvas/View/Content"}}},
                                  {"vertical", false}}}),
                    {content});
    ASSERT_EQ(h->LoadSceneDoc(
                  SceneOf({HandlerObj(), Obj("Canvas", json::array({CanvasComp()}), {view})})),
              "");
    h->Step();
    auto* scroll = h->Get<ScrollRect>("Canvas/View");
    auto* rt = h->Get<RectTransform>("Canvas/View/Content");
    float k = 2.0f / 3.0f;
    // The content is 1200 wide in a view of 400, so it can travel 800 units. At x = 400 its left
    // edge meets the view's (400 - 600 = -200), which is position 0; x = -400 is position 1.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-4f);
    Vector2 start = h->Get<RectTransform>("Canvas/View/Content/Level1")->screenCenter();
    es().PointerDown(1, start);
    es().PointerMove(1, start + Vector2(-5, 0));  // under the drag threshold
    es().PointerMove(1, start + Vector2(-60, 20));
    EXPECT_TRUE(scroll->dragging());
    es().PointerUp(1, start + Vector2(-60, 20));
    EXPECT_FALSE(scroll->dragging());
    // Level1 has no PointerLog, but a click would still have left its "str" entry here.
    EXPECT_TRUE(Calls().empty()) << "a drag is no click";
    // The move counts from where the finger went down, including the part under the threshold: 60
    // pixels / (2/3) = 90 units, so x is 310.
    EXPECT_NEAR(rt->anchoredPosition().x, 400 - 60 / k, 1e-2f);
    EXPECT_NEAR(rt->anchoredPosition().y, 0, 1e-4f) << "vertical scrolling is off";
    // It cannot be dragged past its end.
    es().PointerDown(1, start);
    // 500 pixels are 750 units and would take x from 310 to 1060; it stops at 400.
    es().PointerMove(1, start + Vector2(500, 0));
    es().PointerUp(1, start + Vector2(500, 0));
    EXPECT_NEAR(rt->anchoredPosition().x, 400, 1e-2f);
    scroll->setHorizontalNormalizedPosition(1.0f);
    EXPECT_NEAR(rt->anchoredPosition().x, -400, 1e-2f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(Pointer, TwoFingersPressTwoButtonsAtOnce) {
    json a = ButtonObj("Gas", 300, 0);
    a["components"].push_back({{"type", "PointerLog"}});
    json b = ButtonObj("Brake", -300, 0);
    b["components"].push_back({{"type", "PointerLog"}});
    ASSERT_EQ(h->LoadSceneDoc(
                  SceneOf({HandlerObj(), Obj("Canvas", json::array({CanvasComp()}), {a, b})})),
              "");
    h->Step();
    Vector2 gas = h->Get<RectTransform>("Canvas/Gas")->screenCenter();
    Vector2 brake = h->Get<RectTransform>("Canvas/Brake")->screenCenter();
    auto& in = h->world().system<InputSystem>();
    in.TouchDown(10, gas);
    in.TouchDown(11, brake);
    h->Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"down:Gas", "down:Brake"}));
    in.TouchUp(11, brake);
    h->Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"down:Gas", "down:Brake", "up:Brake", "str:Brake",
                                                 "click:Brake"}));
    // Asked by pointer number, not by the touch's own id: touch 10 came first and is pointer 0.
    // Lifting the second finger must not let go of it.
    EXPECT_TRUE(es().isPointerDown(0)) << "the first finger still holds the gas";
}

}  // namespace
}  // namespace sr::test
