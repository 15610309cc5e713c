// Canvas scaling, anchors and the rule that the Transform keeps the element's position.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "UiTestSupport.h"
#include "platform/core/Screen.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

// Checks how a Canvas turns the screen size into a scale and how RectTransform turns anchors,
// offsets and sizes into pixels. The parameterized suites work out the canvas scale from a screen
// size, a match value and the player's setting. The Layout tests load a small scene and compare
// its rectangles in pixels with offsets kept in canvas units. Most of them count on the harness
// starting at 1280 x 720, where one unit is 2/3 of a pixel. Screen and PlayerSettings are set
// through static calls, so a test changes them before it reads the canvas.
constexpr float kEps = 1e-3f;

void ExpectRect(const UiRect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, kEps);
    EXPECT_NEAR(r.y, y, kEps);
    EXPECT_NEAR(r.width, w, kEps);
    EXPECT_NEAR(r.height, h, kEps);
}

struct ScaleCase {
    int w, h;
    // 0 scales by the width ratio, 1 by the height ratio, and a value between blends the two.
    float match;
    float factor;
};

// WithParamInterface rather than TestWithParam, because EngineTest is already a test fixture and
// TestWithParam would bring in a second ::testing::Test base.
class CanvasScale : public EngineTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScale, FromTheReferenceResolution) {
    auto p = GetParam();
    Screen::SetSize(p.w, p.h);
    Canvas* c = h->world().CreateGameObject("C")->AddComponent<Canvas>();
    c->setMatchWidthOrHeight(p.match);
    EXPECT_NEAR(c->scaleFactor(), p.factor, 1e-4f);
    // The canvas measures itself in units, so the screen width is divided by the factor: 1280 /
    // (2/3) = 1920. A wider tolerance is used because these numbers run into the thousands.
    EXPECT_NEAR(c->canvasSize().x, p.w / p.factor, 1e-2f);
}

// The last case tells how the blend is done: 0.5625 and 1.7778 meet at 1.0, their geometric mean,
// while a plain average would give 1.17.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScale,
                         ::testing::Values(ScaleCase{1920, 1080, 0.5f, 1.0f},
                                           ScaleCase{1280, 720, 0.5f, 2.0f / 3.0f},
                                           ScaleCase{1280, 720, 0.0f, 2.0f / 3.0f},
                                           // A tall screen: width says 0.5625, height 1.7778.
                                           ScaleCase{1080, 1920, 0.0f, 0.5625f},
                                           ScaleCase{1080, 1920, 1.0f, 1920.0f / 1080.0f},
                                           ScaleCase{1080, 1920, 0.5f, 1.0f}));

struct UiScaleCase {
    const char* name;
    int w, h;
    float chosen;
    float factor;  // what the canvas scales by on top of the screen's own scale
};

class InterfaceScale : public EngineTest, public ::testing::WithParamInterface<UiScaleCase> {};

// The player's interface scale multiplies the screen's own; it grows the layout only as
// far as the screen keeps room for it, and a value out of range counts as its limit.
TEST_P(InterfaceScale, MultipliesTheScreenScaleAsFarAsTheScreenHasRoom) {
    auto p = GetParam();
    Screen::SetSize(p.w, p.h);
    Canvas* c = h->world().CreateGameObject("C")->AddComponent<Canvas>();
    // Read before the player's settings are replaced, so that the ratio below leaves out the
    // screen's own scale, such as 2 on a 3840 x 2160 screen.
    const float screenOnly = c->scaleFactor();
    PlayerSettings s;
    s.uiScale = p.chosen;
    PlayerSettings::SetCurrent(s);
    EXPECT_NEAR(c->scaleFactor() / screenOnly, p.factor, 1e-3f);
    // The static function gives the same limited value from the screen size alone, without a
    // canvas.
    EXPECT_NEAR(Canvas::EffectiveUiScale(p.w, p.h), p.factor, 1e-3f);
    // A pixel-sized canvas is left as it is.
    c->setScaleMode(CanvasScaleMode::ConstantPixelSize);
    EXPECT_EQ(c->scaleFactor(), 1.0f);
}

// Why 4:3 has no room: 1024 / 1920 = 0.533 and 768 / 1080 = 0.711 blend to 0.616, so the canvas is
// 1024 / 0.616 = 1663 units wide. That is 86.6% of 1920, just short of the 87% the layout needs,
// and the factor stays at 1.
INSTANTIATE_TEST_SUITE_P(
    Screens, InterfaceScale,
    ::testing::Values(UiScaleCase{"Smaller720p", 1280, 720, 0.75f, 0.75f},
                      UiScaleCase{"SmallerUhd", 3840, 2160, 0.75f, 0.75f},
                      UiScaleCase{"Usual", 1920, 1080, 1.0f, 1.0f},
                      // The layout needs 87% of the reference each way: 16:9 grows at most
                      // 1/0.87, and 4:3, already narrow for it, not at all.
                      UiScaleCase{"LargerFits", 1920, 1080, 1.1f, 1.1f},
                      UiScaleCase{"LargestCapped", 3840, 2160, 2.0f, 1.0f / 0.87f},
                      UiScaleCase{"Narrow4x3", 1024, 768, 2.0f, 1.0f},
                      UiScaleCase{"BelowRange", 1920, 1080, 0.1f, 0.75f},
                      UiScaleCase{"AboveRange", 1920, 1080, 50.0f, 1.0f / 0.87f}),
    [](const auto& i) { return std::string(i.param.name); });

class Layout : public EngineTest {
  protected:
    // Makes the element the sole child of a canvas and finds it again by its "name", which must
    // therefore be set. The load is checked with EXPECT because the ASSERT macros return without a
    // value and do not compile in a function that returns a pointer.
    RectTransform* Load(json element) {
        json scene = SceneOf({Obj("Canvas", json::array({CanvasComp()}), {element})});
        EXPECT_EQ(h->LoadSceneDoc(scene), "");
        return h->Get<RectTransform>("Canvas/" + element["name"].get<std::string>());
    }
};

TEST_F(Layout, CornerAnchorFollowsTheScreenAndKeepsItsOffset) {
    json e = Obj("Corner", json::array({{{"type", "RectTransform"},
                                         {"anchorMin", {1, 1}},
                                         {"anchorMax", {1, 1}},
                                         {"pivot", {1, 1}},
                                         {"anchoredPosition", {-20, -20}},
                                         {"sizeDelta", {200, 100}}}}));
    RectTransform* rt = Load(e);
    ASSERT_NE(rt, nullptr);
    // 1280 x 720: two thirds of the 1920 x 1080 reference.
    float k = 2.0f / 3.0f;
    // With the pivot in the upper-right corner the offset of -20 is measured to the element's own
    // upper-right corner. The left edge is then 20 + 200 units in from the right: 1280 - 220 * 2/3
    // = 1133.3 pixels.
    ExpectRect(rt->screenRect(), 1280 - 220 * k, 720 - 120 * k, 200 * k, 100 * k);
    Screen::SetSize(1920, 1080);
    h->Step();
    ExpectRect(rt->screenRect(), 1920 - 220, 1080 - 120, 200, 100);
    // The offset is in canvas units, so it reads -20 at either screen size although it covered
    // 13.3 pixels before and 20 now.
    EXPECT_NEAR(rt->anchoredPosition().x, -20, kEps);
    EXPECT_NEAR(rt->anchoredPosition().y, -20, kEps);
}

TEST_F(Layout, StretchedAnchorsFollowTheParentSize) {
    json e = Obj("Panel", json::array({{{"type", "RectTransform"},
                                        {"anchorMin", {0, 0}},
                                        {"anchorMax", {1, 1}},
                                        {"sizeDelta", {-40, -40}}}}));
    RectTransform* rt = Load(e);
    Screen::SetSize(1920, 1080);
    h->Step();
    // With the anchors at opposite corners sizeDelta is added to the parent's size: 1920 - 40 =
    // 1880 and 1080 - 40 = 1040, which leaves 20 on each side.
    ExpectRect(rt->screenRect(), 20, 20, 1880, 1040);
    // rect() is measured from the element's own pivot, here its centre, so it starts at minus half
    // the size whatever its place on the screen.
    ExpectRect(rt->rect(), -940, -520, 1880, 1040);
}

TEST_F(Layout, WorldCoordinatesUnderACanvasAreScreenPixels) {
    RectTransform* rt = Load(Obj("Box", json::array({Rect(100, 50, 200, 100)})));
    h->Step();
    Vector3 world = rt->transform()->position();
    Vector2 centre = rt->screenCenter();
    EXPECT_NEAR(world.x, centre.x, kEps);
    EXPECT_NEAR(world.y, centre.y, kEps);
    EXPECT_NEAR(centre.x, 640 + 100 * 2.0f / 3.0f, kEps);

    // A tween moving the object 300 world units left moves it 300 pixels on screen.
    UiRect before = rt->screenRect();
    rt->transform()->setPosition(world - Vector3(300, 0, 0));
    // No frame is stepped in between: the rectangle must take up a move made through the Transform
    // as soon as it is asked for.
    EXPECT_NEAR(rt->screenRect().x, before.x - 300, kEps);
    // 300 pixels are 300 * 1.5 = 450 canvas units at this scale, so the anchored position goes
    // from 100 to -350.
    EXPECT_NEAR(rt->anchoredPosition().x, 100 - 300 * 1.5f, kEps);
}

TEST_F(Layout, ElementsAreInPlaceWhenTheyAwake) {
    json placed = Obj("Placed", json::array({Rect(150, -30, 10, 10), {{"type", "AwakePosition"}}}));
    json plain =
        Obj("Plain", json::array({{{"type", "RectTransform"}}, {{"type", "AwakePosition"}}}));
    json scene = SceneOf({Obj("Canvas", json::array({CanvasComp()}), {placed, plain})});
    ASSERT_EQ(h->LoadSceneDoc(scene), "");
    // No frame has run since the load, so these positions must have been worked out before Awake.
    // Placed is at 640 + 100 and 360 - 20 pixels; Plain gives no position and sits at the canvas
    // centre.
    Vector3 a = h->Get<AwakePosition>("Canvas/Placed")->seen;
    EXPECT_NEAR(a.x, 640 + 150 * 2.0f / 3.0f, kEps);
    EXPECT_NEAR(a.y, 360 - 30 * 2.0f / 3.0f, kEps);
    Vector3 b = h->Get<AwakePosition>("Canvas/Plain")->seen;
    EXPECT_NEAR(b.x, 640, kEps);
    EXPECT_NEAR(b.y, 360, kEps);
}

TEST_F(Layout, AnchoredPositionReadsTheTransformAndAnchorChangesKeepIt) {
    RectTransform* rt = Load(Obj("Box", json::array({Rect(10, 20, 100, 100)})));
    // The anchors are at the parent's centre here, so the local position and the anchored position
    // have the same x and y.
    rt->transform()->setLocalPosition({-5, 7, 3});
    EXPECT_NEAR(rt->anchoredPosition().x, -5, kEps);
    EXPECT_NEAR(rt->anchoredPosition3D().z, 3, kEps);
    // Moving the anchors keeps the offset and lets the element move: still (-5, 7), but counted
    // from another corner. That puts its centre 3.3 pixels beyond the left edge of the screen.
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({0, 0});
    EXPECT_NEAR(rt->anchoredPosition().x, -5, kEps);
    EXPECT_NEAR(rt->anchoredPosition().y, 7, kEps);
    // Now measured from the canvas's lower-left corner.
    EXPECT_NEAR(rt->screenCenter().x, -5 * 2.0f / 3.0f, kEps);
    rt->setAnchoredPosition({60, 60});
    EXPECT_NEAR(rt->screenCenter().x, 40, kEps);
    // The two-component setter must leave alone the depth that was set through the Transform.
    EXPECT_NEAR(rt->transform()->localPosition().z, 3, kEps);
}

// The layout pass is skipped on frames where nothing in the interface changed. Each
// change below must still be laid out by the next frame: the elements' transforms are
// where an on-demand sync would put them, so code that reads a Transform directly
// (tweens, world positions) sees the same as code that asks for the rectangle.
struct LayoutChange {
    const char* name;
    std::function<void(Harness&)> change;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failed case;
// without it the struct would be shown as raw bytes.
void PrintTo(const LayoutChange& c, std::ostream* os) { *os << c.name; }

class LayoutAfterChange : public EngineTest, public ::testing::WithParamInterface<LayoutChange> {};

TEST_P(LayoutAfterChange, LeavesEveryElementInLine) {
    json corner = {{"type", "RectTransform"},      {"anchorMin", {1, 1}},
                   {"anchorMax", {1, 1}},          {"pivot", {1, 1}},
                   {"anchoredPosition", {-5, -5}}, {"sizeDelta", {20, 20}}};
    json hidden = Obj("Hidden", json::array({corner}));
    hidden["active"] = false;
    json panel = Obj("Panel", json::array({Rect(0, 0, 400, 300)}),
                     {Obj("Corner", json::array({corner})), hidden});
    json other = Obj("Other", json::array({Rect(100, 100, 100, 50)}));
    json scene = SceneOf({Obj("Canvas", json::array({CanvasComp()}), {panel, other})});
    ASSERT_EQ(h->LoadSceneDoc(scene), "");
    // Lets the layout settle first, so that what the next frame lays out is owed to the change and
    // not to the load.
    h->Step(2);
    GetParam().change(*h);
    h->Step();
    for (const char* path : {"Canvas/Panel/Corner", "Canvas/Panel/Hidden", "Canvas/Other/Corner"}) {
        GameObject* go = h->Get(path);
        // The paths serve all the cases together: Other/Corner exists just after the move to
        // another parent, and Hidden is active just in the case that shows it.
        if (!go || !go->activeInHierarchy()) continue;
        // Must be read before SyncNow, which writes the Transform itself; read afterwards, the two
        // values would agree even if the frame had skipped the element.
        Vector3 laidOut = go->transform()->localPosition();
        RectTransform::Of(go)->SyncNow();
        Vector3 synced = go->transform()->localPosition();
        EXPECT_NEAR(laidOut.x, synced.x, kEps) << path;
        EXPECT_NEAR(laidOut.y, synced.y, kEps) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LayoutAfterChange,
    ::testing::Values(
        LayoutChange{"ParentResized",
                     [](Harness& run) {
                         // Corner hangs on the panel's upper-right corner, so its local x has to
                         // go from 200 - 5 = 195 to 300 - 5 = 295 though nothing on Corner itself
                         // was touched.
                         RectTransform::Of(run.Get("Canvas/Panel"))->setSizeDelta({600, 500});
                     }},
        LayoutChange{"ScreenResized", [](Harness&) { Screen::SetSize(1920, 1080); }},
        LayoutChange{"ShownAfterItsParentResized",
                     [](Harness& run) {
                         RectTransform::Of(run.Get("Canvas/Panel"))->setSizeDelta({600, 500});
                         // Uses up the frame of the resize while Hidden is still inactive, so that
                         // becoming active is by itself enough to get it laid out against the new
                         // size.
                         run.Step();
                         run.Get("Canvas/Panel/Hidden")->SetActive(true);
                     }},
        LayoutChange{"MovedToAnotherParent",
                     [](Harness& run) {
                         // The new parent is 100 x 50, so the local x has to become 50 - 5 = 45
                         // instead of 195.
                         run.Get("Canvas/Panel/Corner")
                             ->transform()
                             ->SetParent(run.Get("Canvas/Other")->transform(), false);
                     }},
        LayoutChange{"CanvasScaleChanged",
                     [](Harness& run) {
                         // At 1280 x 720 both ratios are 2/3 and the match value would change
                         // nothing. At 1280 x 1024 the height gives 0.948 and the width 0.667, and
                         // as the screen is resized a frame earlier, the last frame sees just the
                         // new match value.
                         run.Get("Canvas")->GetComponent<Canvas>()->setMatchWidthOrHeight(1.0f);
                         Screen::SetSize(1280, 1024);
                         run.Step();
                         run.Get("Canvas")->GetComponent<Canvas>()->setMatchWidthOrHeight(0.0f);
                     }}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Layout, ScaleAboutThePivotShrinksTheRectangle) {
    RectTransform* rt = Load(Obj("Box", json::array({Rect(0, 0, 300, 150)})));
    rt->transform()->setLocalScale({0.5f, 0.5f, 1});
    // 300 units * 2/3 * 0.5 = 100 pixels, still centred because the scale works about the pivot.
    ExpectRect(rt->screenRect(), 640 - 50, 360 - 25, 100, 50);
    Vector2 local;
    ASSERT_TRUE(rt->ScreenPointToLocal({640 + 25, 360}, local));
    // The way back divides by both scales: 25 / (2/3 * 0.5) = 75 units.
    EXPECT_NEAR(local.x, 75, kEps);
    rt->transform()->setLocalScale({0, 0, 1});
    // A scale of zero has no inverse. The conversion has to report failure instead of dividing by
    // it, and the element then contains no point, not even its own centre.
    EXPECT_FALSE(rt->ScreenPointToLocal({640, 360}, local));
    EXPECT_FALSE(rt->ContainsScreenPoint({640, 360}));
}

TEST_F(Layout, ElementsAreCollectedBackToFrontForDrawing) {
    // The number given to CanvasComp sets the order, not the names or the place in the scene:
    // "Back" has 1 and is drawn after "Front" with 0. Within a canvas a parent comes before its
    // child.
    json scene = SceneOf({Obj("Back", json::array({CanvasComp(1)}),
                              {Obj("B1", json::array({Rect(0, 0, 10, 10), ImageComp()}))}),
                          Obj("Front", json::array({CanvasComp(0)}),
                              {Obj("F1", json::array({Rect(0, 0, 10, 10), ImageComp()}),
                                   {Obj("F2", json::array({Rect(0, 0, 10, 10), ImageComp()}))}),
                               Obj("Off", json::array({ImageComp()}))})});
    ASSERT_EQ(h->LoadSceneDoc(scene), "");
    // A disabled Image on an active object must be left out of the list.
    h->Get("Front/Off")->GetComponent<Image>()->setEnabled(false);
    std::vector<std::string> names;
    for (auto& e : h->world().system<EventSystem>().CollectElements())
        names.push_back(e.graphic->name());
    EXPECT_EQ(names, (std::vector<std::string>{"F1", "F2", "B1"}));
}

TEST_F(Layout, FillAmountStaysWithinZeroAndOne) {
    json scene = SceneOf({Obj(
        "Canvas", json::array({CanvasComp()}),
        {Obj("Gauge",
             json::array({{{"type", "Image"}, {"imageType", "Filled"}, {"fillAmount", 1.7}}}))})});
    ASSERT_EQ(h->LoadSceneDoc(scene), "");
    Image* img = h->Get<Image>("Canvas/Gauge");
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->type(), ImageType::Filled);
    // The limit holds on both ways in: 1.7 read from the scene becomes 1, and the setter below
    // turns -0.5 into 0.
    EXPECT_FLOAT_EQ(img->fillAmount(), 1.0f);
    img->setFillAmount(-0.5f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.0f);
    img->setFillAmount(0.25f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.25f);
}

}  // namespace
}  // namespace sr::test
