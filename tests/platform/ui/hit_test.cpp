// Which element a touch reaches when elements overlap.
#include <gtest/gtest.h>

#include <functional>

#include "UiTestSupport.h"
#include "platform/ui/EventSystem.h"
#include "support/Harness.h"
#include "support/UiHarness.h"

namespace sr::test {
namespace {

// A (first) and B (second) overlap around screen (656, 360) on a 1280 x 720 screen.
const Vector2 kOverlap{656.0f, 360.0f};

// The scene is kept as a function, so its JSON is built when the case runs and not when the table
// is set up. An empty calls list means that the touch must reach no handler.
struct HitCase {
    const char* name;
    std::function<json()> scene;
    std::vector<std::string> calls;
};

// Both buttons share one canvas, and b is the later sibling. Each is 200 wide around its centre: A
// spans x 540 to 740 and B, 50 further right, 590 to 790, so x = 656 lies in both.
json TwoButtons(json a, json b) {
    return SceneOf({HandlerObj(), Obj("Canvas", json::array({CanvasComp()}), {a, b})});
}

// Takes the object by value and returns the changed copy, so a case can alter one field of a
// standard button inside an expression.
json Modified(json obj, const std::function<void(json&)>& f) {
    f(obj);
    return obj;
}

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

// In the cases with two plain siblings B would win by order, so "str:A" proves that B was passed
// over. The non-interactable case expects no call at all: such a button blocks the touch without
// acting on it.
const HitCase kCases[] = {
    {"LaterSiblingIsOnTop",
     [] { return TwoButtons(ButtonObj("A", 0, 0), ButtonObj("B", 50, 0)); },
     {"str:B"}},
    {"ImageThatTakesNoTouchesLetsItThrough",
     [] { return TwoButtons(ButtonObj("A", 0, 0), ButtonObj("B", 50, 0, false)); },
     {"str:A"}},
    {"NonInteractableTopButtonSwallowsThePress",
     [] { return TwoButtons(ButtonObj("A", 0, 0), ButtonObj("B", 50, 0, true, false)); },
     {}},
    {"InactiveElementTakesNothing",
     [] {
         return TwoButtons(ButtonObj("A", 0, 0),
                           Modified(ButtonObj("B", 50, 0), [](json& j) { j["active"] = false; }));
     },
     {"str:A"}},
    {"ElementScaledToNothingTakesNothing",
     [] {
         // Zero scale on x and y leaves B no area to hit, although it is still active.
         return TwoButtons(ButtonObj("A", 0, 0), Modified(ButtonObj("B", 50, 0), [](json& j) {
                               j["scale"] = {0, 0, 1};
                           }));
     },
     {"str:A"}},
    {"HitFilterCanTurnTheTouchDown",
     [] {
         return TwoButtons(ButtonObj("A", 0, 0), Modified(ButtonObj("B", 50, 0), [](json& j) {
                               j["components"].push_back({{"type", "HitRefuser"}});
                           }));
     },
     {"str:A"}},
    {"CaptionThatTakesTouchesPassesThePressToItsButton",
     [] {
         // The caption has the button's full size and lies above its image, so it is what the
         // touch hits first. Text has no click of its own, and the press must climb to the parent
         // button.
         json caption =
             Obj("Caption",
                 json::array({Rect(0, 0, 200, 100), {{"type", "Text"}, {"raycastTarget", true}}}));
         return TwoButtons(ButtonObj("A", 0, 0), Modified(ButtonObj("B", 50, 0), [&](json& j) {
                               j["children"].push_back(caption);
                           }));
     },
     {"str:B"}},
    {"HigherSortingOrderBeatsHierarchyOrder",
     [] {
         // The canvas that comes first in the hierarchy has the higher order, 5 against 0.
         // Hierarchy order alone would give B.
         return SceneOf({HandlerObj(),
                         Obj("Top", json::array({CanvasComp(5)}), {ButtonObj("A", 0, 0)}),
                         Obj("Below", json::array({CanvasComp(0)}), {ButtonObj("B", 50, 0)})});
     },
     {"str:A"}},
    {"EqualSortingOrderLaterCanvasIsOnTop",
     [] {
         // With equal orders the hierarchy decides, and the later canvas wins.
         return SceneOf({HandlerObj(),
                         Obj("First", json::array({CanvasComp(2)}), {ButtonObj("A", 0, 0)}),
                         Obj("Second", json::array({CanvasComp(2)}), {ButtonObj("B", 50, 0)})});
     },
     {"str:B"}},
    {"DisabledCanvasTakesNoTouches",
     [] {
         // Order 9 would put this canvas on top if it were enabled, so A is reached only if
         // disabled canvases are left out.
         json off = CanvasComp(9);
         off["enabled"] = false;
         return SceneOf({HandlerObj(),
                         Obj("Low", json::array({CanvasComp(0)}), {ButtonObj("A", 0, 0)}),
                         Obj("Off", json::array({off}), {ButtonObj("B", 50, 0)})});
     },
     {"str:A"}},
    {"NestedCanvasWithHigherOrderBeatsLaterSibling",
     [] {
         // The nested canvas is the earlier sibling, and B would cover it in plain hierarchy
         // order. Its own order of 3 lifts A above the outer canvas with order 0.
         json nested = Obj("Controls", json::array({CanvasComp(3)}), {ButtonObj("A", 0, 0)});
         return SceneOf({HandlerObj(), Obj("Canvas", json::array({CanvasComp(0)}),
                                           {nested, ButtonObj("B", 50, 0)})});
     },
     {"str:A"}},
};

class HitOrder : public EngineTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitOrder, PressAtTheOverlapReachesTheTopmostElementTakingTouches) {
    Calls().clear();
    ASSERT_EQ(h->LoadSceneDoc(GetParam().scene()), "");
    h->Step();
    // Pressed by position through the event system, since the harness's Press by name refuses an
    // element that is covered.
    h->world().system<EventSystem>().Press(kOverlap);
    EXPECT_EQ(Calls(), GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(Cases, HitOrder, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(EngineTest, ATouchOutsideEveryElementReachesNothing) {
    Calls().clear();
    ASSERT_EQ(h->LoadSceneDoc(TwoButtons(ButtonObj("A", 0, 0), ButtonObj("B", 50, 0))), "");
    h->Step();
    auto& es = h->world().system<EventSystem>();
    // The point (10, 10) lies near a corner of the screen, far from both buttons.
    EXPECT_EQ(es.Raycast({10, 10}), nullptr);
    es.Press({10, 10});
    EXPECT_TRUE(Calls().empty());
    // A hit at the overlap shows that the null result above came from the position and not from a
    // scene without targets.
    EXPECT_NE(es.Raycast(kOverlap), nullptr);
}

TEST_F(EngineTest, HarnessPressSaysWhyItCannotPress) {
    Calls().clear();
    ASSERT_EQ(h->LoadSceneDoc(TwoButtons(ButtonObj("A", 0, 0), ButtonObj("B", 50, 0))), "");
    h->Step();
    // The result works as a condition and also carries a message, so a failed press can explain
    // itself.
    auto missing = Press(h->world(), "Nope");
    EXPECT_FALSE(missing);
    EXPECT_NE(std::string(missing.message()).find("no object"), std::string::npos);
    // A's centre lies under B.
    auto covered = Press(h->world(), "A");
    EXPECT_FALSE(covered);
    EXPECT_NE(std::string(covered.message()).find("covered by \"Canvas/B\""), std::string::npos)
        << covered.message();
    // Refused presses must not send the touch to whatever lies there: B covers A's centre and
    // still has no call.
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(Press(h->world(), "B"));
    EXPECT_EQ(Calls(), std::vector<std::string>{"str:B"});
    // B could be pressed a moment ago, so the refusal that follows is due to its inactive state
    // alone.
    h->world().Find("Canvas/B")->SetActive(false);
    auto inactive = Press(h->world(), "B");
    EXPECT_FALSE(inactive);
    EXPECT_NE(std::string(inactive.message()).find("not active"), std::string::npos);
}

}  // namespace
}  // namespace sr::test
