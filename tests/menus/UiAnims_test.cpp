// Interface elements that fly in, grow, fade and pulse: MoveUIBase and its group,
// the page fly-in, the one-off fade and the pulse of the UiAnims fixture.
#include <gtest/gtest.h>

#include "MenusFixture.h"
#include "menus/ButtonAnims.h"
#include "menus/MoveUIBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/UiHarness.h"

namespace sr::test {
namespace {

// Loads the shared scene for the tests on the group, the splash and the pulse, and is the base of
// both FlyIn and FlyInPage. Each of them therefore starts from the same state: scene loaded and
// one frame stepped, no animation called by the test yet.
class UiAnims : public MenusTest {
  protected:
    void SetUp() override {
        MenusTest::SetUp();
        Load("UiAnims");
        h->Step();  // the group collects its elements before its first frame
    }
    // Where an element placed at canvas position (x, y) stands in world (screen) space.
    Vector3 Home(float x, float y) {
        // Going through the canvas's own transform keeps expected positions right whatever scale
        // or origin the canvas has. Offsets such as SideCase::waiting are added afterwards, in
        // world units, so they must not pass through here.
        return Get("Canvas")->transform()->TransformPoint(Vector3(x, y, 0));
    }
    MoveUIBase* Element(const std::string& path) { return h->Get<MoveUIBase>(path); }
    // Calls the group's method by name, and a false result fails the test. ASSERT_TRUE in a void
    // helper returns from the helper alone, so the calling test still runs on after such a
    // failure.
    void Group(const char* call) {
        ASSERT_TRUE(h->Get<ButtonAnims>("Canvas/Group")->CallMethod(call));
    }
};

// One side an element can come from. Exactly one axis of waiting is non-zero, because the test
// uses it to tell a horizontal element from a vertical one.
struct SideCase {
    const char* name;
    const char* path;
    float x, y;       // canvas position of its home
    Vector3 waiting;  // offset while it waits, world units
    Vector3 reverse;  // offset after Reverse
    // Seconds before the way in and the way out begin. A zero skips the check that the element
    // still stands still halfway through the wait.
    float delay, revdelay;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes. It has to stay in the namespace of SideCase to be found.
void PrintTo(const SideCase& c, std::ostream* os) { *os << c.name; }

class FlyIn : public UiAnims, public ::testing::WithParamInterface<SideCase> {};

TEST_P(FlyIn, WaitsOffItsPlaceComesHomeAndGoesOutOneUnit) {
    const auto& c = GetParam();
    const Vector3 home = Home(c.x, c.y);
    // _val is expected to hold the home coordinate on the moving axis, not the offset. FromLeft
    // waits at {-500, 0, 0}, so home.x is compared; FromAbove waits at {0, 500, 0}, so home.y is.
    const float axisHome = c.waiting.x != 0 ? home.x : home.y;
    EXPECT_FLOAT_EQ(Element(c.path)->_val, axisHome);
    EXPECT_NEAR(glm::distance(Pos(c.path), home + c.waiting), 0.0f, 1e-3f);

    Group("CallAllAnims");
    if (c.delay > 0) {
        // For FromRight this is 0.05 s into a delay of 0.1 s, so the element must not have left
        // its waiting place.
        h->StepSeconds(c.delay * 0.5f);
        EXPECT_NEAR(glm::distance(Pos(c.path), home + c.waiting), 0.0f, 1e-3f);
    }
    // This comes on top of the half delay already spent. FromRight is now at 0.05 + 0.3 = 0.35 s,
    // which is 0.25 s into its flight; elements without a delay are 0.2 s into theirs. Either way
    // they must be strictly between start and home.
    h->StepSeconds(0.2f + c.delay);
    const float halfway = glm::distance(Pos(c.path), home);
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 500.0f);
    h->StepSeconds(0.5f);
    EXPECT_NEAR(glm::distance(Pos(c.path), home), 0.0f, 1e-3f);

    Group("ReverseAll");
    if (c.revdelay > 0) {
        h->StepSeconds(c.revdelay * 0.5f);
        EXPECT_NEAR(glm::distance(Pos(c.path), home), 0.0f, 1e-3f);
    }
    // FromBelow has used 0.1 s of its 0.2 s delay and gets 0.8 s more, so it has 0.7 s for the way
    // out. The others have 0.6 s.
    h->StepSeconds(0.6f + c.revdelay);
    // The way out ends one unit from home, not back at the 500 units where the element first
    // waited.
    EXPECT_NEAR(glm::distance(Pos(c.path), home + c.reverse), 0.0f, 1e-3f);
}

// The last argument turns each case's name into the end of the test name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Sides, FlyIn,
    ::testing::Values(
        SideCase{"FromLeft", "Canvas/Group/FromLeft", -300, 200, {-500, 0, 0}, {-1, 0, 0}, 0, 0},
        SideCase{"FromRight", "Canvas/Group/FromRight", 300, 200, {500, 0, 0}, {1, 0, 0}, 0.1f, 0},
        SideCase{"FromAbove", "Canvas/Group/FromAbove", -300, -200, {0, 500, 0}, {0, 1, 0}, 0, 0},
        SideCase{"FromBelow",
                 "Canvas/Group/Inner/FromBelow",
                 300,
                 -200,
                 {0, -500, 0},
                 {0, -1, 0},
                 0,
                 0.2f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(UiAnims, TheGroupLogsAndCoversTheScreenWhileItIsOut) {
    auto* black = h->Get<Image>("Canvas/Black");
    // FromBelow sits under Inner, one level deeper than the other elements, so counting only
    // direct children would come out short.
    EXPECT_EQ(h->Get<ButtonAnims>("Canvas/Group")->_buttons.size(), 6u);  // nested ones too
    EXPECT_FALSE(black->enabled());
    EXPECT_FALSE(h->Logged("showanims"));  // not played at start
    Group("CallAllAnims");
    EXPECT_TRUE(h->Logged("showanims"));
    EXPECT_TRUE(black->enabled());
    Group("ReverseAll");
    // No frame is stepped after ReverseAll: the cover has to go at the call itself, not when the
    // elements have finished leaving.
    EXPECT_FALSE(black->enabled());
}

TEST_F(UiAnims, ATextFadesInToItsAlphaAndOutToNothing) {
    auto* text = h->Get<Text>("Canvas/Group/Caption");
    // Waits in its own colour, invisible.
    EXPECT_FLOAT_EQ(text->color().g, 0.8f);
    // The green of 0.8 above shows that only alpha was zeroed and the text's own colour survived
    // the wait.
    EXPECT_FLOAT_EQ(text->color().a, 0.0f);
    Group("CallAllAnims");
    h->StepSeconds(0.2f);
    EXPECT_GT(text->color().a, 0.0f);
    EXPECT_LT(text->color().a, 0.9f);
    // 0.2 + 0.4 = 0.6 s since the call, safely past the 0.5 s fade. The end value is the text's
    // own alpha of 0.9, not full opacity.
    h->StepSeconds(0.4f);  // time - 0.1 = 0.5 s in all
    EXPECT_FLOAT_EQ(text->color().a, 0.9f);
    // A fading text does not move.
    EXPECT_NEAR(glm::distance(Pos("Canvas/Group/Caption"), Home(0, 0)), 0.0f, 1e-3f);

    Group("ReverseAll");
    // Still visible 0.3 s into the way out, and gone by 0.7 s.
    h->StepSeconds(0.3f);
    EXPECT_GT(text->color().a, 0.0f);
    h->StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(text->color().a, 0.0f);
}

TEST_F(UiAnims, APopupGrowsFromItsStartScale) {
    Group("CallAllAnims");
    h->Step();
    // One frame has already moved the scale a little, so the tolerance of 0.05 leaves room for
    // that first bit of growth from 0.2. Depth stays at 1 throughout, as only x and y grow.
    EXPECT_NEAR(Scale("Canvas/Group/Grow").x, 0.2f, 0.05f);
    EXPECT_FLOAT_EQ(Scale("Canvas/Group/Grow").z, 1.0f);
    h->StepSeconds(0.5f);
    EXPECT_NEAR(Scale("Canvas/Group/Grow").x, 1.0f, 1e-4f);
    EXPECT_NEAR(Scale("Canvas/Group/Grow").y, 1.0f, 1e-4f);
}

// ---- single elements built in code-free scenes ----

constexpr const char* kPlain = R"({"objects": [
    {"name": "Zeros", "position": [10, 20, 0], "scale": [2, 2, 1], "components": [
        {"type": "MoveUIBase", "xDir": true}]},
    {"name": "Direct", "position": [0, 0, 0], "components": [
        {"type": "MoveUIBase", "yDir": true, "up": true, "addValue": 40, "time": 0.5,
         "directPlay": true}]},
    {"name": "Shrink", "components": [
        {"type": "MoveUIBase", "scale": true, "time": 0.5, "effectType": "linear"}]},
    {"name": "Goto", "position": [1, 1, 1], "components": [
        {"type": "MoveUIBase", "moveToPos": true, "_pos": [5, 6, 7], "time": 0.5}]},
    {"name": "Bounce", "position": [0, 0, 0], "components": [
        {"type": "MoveUIBase", "xDir": true, "left": true, "addValue": 10, "time": 0.5}]},
    {"name": "Sprite", "components": [
        {"type": "Image", "color": [1, 1, 1, 0.3]},
        {"type": "MoveUIBase", "alphaFade": true, "time": 0.5}]}
]})";

// Runs on the objects of kPlain, without group or canvas, so positions are plain world
// coordinates. SetUp steps no frame, which lets the tests look at what the elements did on
// creation.
class Element : public MenusTest {
  protected:
    void SetUp() override {
        MenusTest::SetUp();
        LoadText(kPlain);
    }
    MoveUIBase* Of(const char* name) { return h->Get<MoveUIBase>(name); }
};

TEST_F(Element, ZeroSettingsAreReplacedWhenCreated) {
    MoveUIBase* m = Of("Zeros");
    // Zeros sets neither time, alphaVal nor addValue in its JSON, and each is expected to become
    // 1.
    EXPECT_FLOAT_EQ(m->time, 1.0f);
    EXPECT_FLOAT_EQ(m->alphaVal, 1.0f);
    EXPECT_EQ(m->addValue, 1);
    EXPECT_FLOAT_EQ(m->_val, 10.0f);  // the home x wins over the scale rule
    // xDir without left waits on the positive side: home 10 plus the replaced addValue of 1 gives
    // 11. Only x is shifted.
    EXPECT_EQ(Pos("Zeros"), Vector3(11, 20, 0));
    EXPECT_FLOAT_EQ(Of("Shrink")->_val, 0.5f);  // local x scale 1 - 0.5
}

TEST_F(Element, DirectPlayComesHomeWithoutBeingCalled) {
    // The home is y = 0, and up with addValue 40 puts the waiting place 40 above it. The flight
    // lasts 0.5 s, so 0.6 s is enough to arrive.
    EXPECT_EQ(Pos("Direct"), Vector3(0, 40, 0));
    h->StepSeconds(0.6f);
    EXPECT_NEAR(Pos("Direct").y, 0.0f, 1e-4f);
}

TEST_F(Element, ScaleShrinksByHalfAndMoveToPosTravels) {
    // Neither object has directPlay, so both must be started by hand.
    Of("Shrink")->CallStart();
    Of("Goto")->CallStart();
    h->StepSeconds(0.25f);
    // Halfway through 0.5 s a linear run from 1 to 0.5 stands at 0.75. The tolerance allows for
    // time advancing in whole frames.
    EXPECT_NEAR(Scale("Shrink").x, 0.75f, 0.02f);  // linear
    h->StepSeconds(0.3f);
    EXPECT_NEAR(Scale("Shrink").x, 0.5f, 1e-4f);
    EXPECT_NEAR(Scale("Shrink").y, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(Scale("Shrink").z, 1.0f);
    EXPECT_NEAR(glm::distance(Pos("Goto"), Vector3(5, 6, 7)), 0.0f, 1e-4f);
}

// With time 0.5 the element arrives at 0.5 s and Reverse follows at 0.5 + 1 = 1.5 s. The checks
// fall at 0.6 s (arrived), 1.4 s (still home) and 2.2 s (out again, 0.7 s after Reverse).
TEST_F(Element, CallWithReverseGoesOutAgainASecondAfterArriving) {
    Of("Bounce")->CallWithReverse();
    h->StepSeconds(0.6f);
    EXPECT_NEAR(Pos("Bounce").x, 0.0f, 1e-4f);
    h->StepSeconds(0.8f);  // 1.4 s: Reverse not yet called (time + 1)
    EXPECT_NEAR(Pos("Bounce").x, 0.0f, 1e-4f);
    h->StepSeconds(0.8f);
    // It first waited 10 to the left, but the way out covers only one unit, so it ends at -1.
    EXPECT_NEAR(Pos("Bounce").x, -1.0f, 1e-4f);
}

TEST_F(Element, AnImageFadesFromWhereItStartedAndBack) {
    auto* img = h->Get<Image>("Sprite");
    EXPECT_FLOAT_EQ(Of("Sprite")->_textColor.a, 0.3f);  // its starting colour kept
    Of("Sprite")->CallStart();
    h->StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(img->color().a, 1.0f);
    Of("Sprite")->Reverse();
    // Halfway back, alpha lies between the full 1.0 and the 0.3 it started from. The 0.3 is only
    // where the fade heads: once it is reached, alpha drops to 0.
    h->StepSeconds(0.25f);
    EXPECT_GT(img->color().a, 0.3f);
    EXPECT_LT(img->color().a, 1.0f);
    h->StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(img->color().a, 0.0f);  // set to nothing once back at its start
}

// IsText is set but the object has no Text. directPlay makes the first attempt to fade and Reverse
// the second, yet the error may be logged only once in all.
TEST_F(MenusTest, AFadingElementWithoutItsGraphicLogsOnceAndDoesNotCrash) {
    LoadText(R"({"objects": [{"name": "E", "components": [
        {"type": "MoveUIBase", "alphaFade": true, "IsText": true, "directPlay": true}]}]})");
    h->StepSeconds(1.2f);
    h->Get<MoveUIBase>("E")->Reverse();
    h->StepSeconds(1.2f);
    EXPECT_EQ(h->CountLogged(LogLevel::Error), 1);
    EXPECT_TRUE(h->Logged("fades but has no Text"));
}

// ---- the page fly-in ----

class FlyInPage : public UiAnims {
  protected:
    void Open() { Get("Canvas/TracksPage")->SetActive(true); }
    // The canvas homes are repeated here by hand and must follow the scene. A name that is not in
    // the table makes at() throw, which fails the test.
    Vector3 HomeOf(const char* name) {
        static const std::map<std::string, std::pair<float, float>> at = {
            {"Top0", {-200, 300}},   {"Top1", {0, 300}},   {"Left0", {-600, 0}},
            {"Left2", {-600, -100}}, {"Right0", {600, 0}}, {"Right1", {600, -100}},
            {"Down0", {0, -300}},    {"Grow0", {0, 0}}};
        auto [x, y] = at.at(name);
        return Home(x, y);
    }
    // Offset from home, so a zero vector means arrived. Positive x is to the right and positive y
    // is up.
    Vector3 Off(const char* name) {
        return Pos(std::string("Canvas/TracksPage/") + name) - HomeOf(name);
    }
};

TEST_F(FlyInPage, EveryElementJumpsToItsStartWhenThePageOpens) {
    Open();
    EXPECT_NEAR(Off("Top0").y, 300.0f, 1e-3f);
    EXPECT_NEAR(Off("Top1").y, 300.0f, 1e-3f);
    EXPECT_NEAR(Off("Left0").x, -300.0f, 1e-3f);
    EXPECT_NEAR(Off("Left2").x, -300.0f, 1e-3f);
    EXPECT_NEAR(Off("Right0").x, 1000.0f, 1e-3f);  // a fixed distance, not val
    EXPECT_NEAR(Off("Right1").x, 1000.0f, 1e-3f);
    EXPECT_NEAR(Off("Down0").y, -300.0f, 1e-3f);
    // Grow0 comes in by scale instead of position, so it starts from nothing in all three axes.
    EXPECT_EQ(Scale("Canvas/TracksPage/Grow0"), Vector3(0.0f));
    EXPECT_TRUE(h->Logged("Down0 :a: (0.0, -300.0, 0.0)"));
    EXPECT_TRUE(h->Logged("fromLeft_obj[1] is empty") == false);  // skipped quietly
}

TEST_F(FlyInPage, ElementsSetOffOneAfterAnotherAndAllArrive) {
    Open();
    h->StepSeconds(0.25f);
    EXPECT_LT(Off("Top0").y, 300.0f);  // first of its list: moving
    EXPECT_NEAR(Off("Top1").y, 300.0f, 1e-3f);
    h->StepSeconds(0.1f);  // 0.35 s
    EXPECT_LT(Off("Top1").y, 300.0f);
    // The empty entry still counts: the third left element waits 0.4 s.
    EXPECT_NEAR(Off("Left2").x, -300.0f, 1e-3f);
    // The right-hand list is staggered by 0.2 s.
    EXPECT_NEAR(Off("Right1").x, 1000.0f, 1e-3f);
    h->StepSeconds(0.1f);  // 0.45 s
    EXPECT_GT(Off("Left2").x, -300.0f);
    EXPECT_GT(Scale("Canvas/TracksPage/Grow0").x, 0.0f);
    h->StepSeconds(0.7f);
    for (const char* n : {"Top0", "Top1", "Left0", "Left2", "Right0", "Right1", "Down0"})
        EXPECT_NEAR(glm::length(Off(n)), 0.0f, 1e-3f) << n;
    EXPECT_NEAR(Scale("Canvas/TracksPage/Grow0").x, 1.0f, 1e-4f);
}

TEST_F(FlyInPage, OpeningThePageAgainReplaysTheFlyIn) {
    for (float closeAfter : {0.25f, 2.0f}) {  // mid-flight, and once all have arrived
        SCOPED_TRACE(closeAfter);
        Open();
        h->StepSeconds(closeAfter);
        Get("Canvas/TracksPage")->SetActive(false);
        Open();
        // HomeOf does not depend on where the elements stood when the page closed. Had a home been
        // read afresh from a position in mid-flight, the start offset here or the arrival below
        // would be wrong.
        EXPECT_NEAR(Off("Left0").x, -300.0f, 1e-3f);
        EXPECT_NEAR(Off("Right0").x, 1000.0f, 1e-3f);
        h->StepSeconds(1.5f);
        EXPECT_NEAR(glm::length(Off("Left0")), 0.0f, 1e-3f);
        EXPECT_NEAR(glm::length(Off("Right1")), 0.0f, 1e-3f);
        EXPECT_NEAR(Scale("Canvas/TracksPage/Grow0").x, 1.0f, 1e-4f);
        // Leaves the page closed so that the next round's Open is a real activation.
        Get("Canvas/TracksPage")->SetActive(false);
    }
}

// ---- fade-out and pulse ----

TEST_F(UiAnims, TheSplashFadesOutOnceAfterItsDelay) {
    auto* img = h->Get<Image>("Canvas/Splash");
    h->StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(img->color().a, 1.0f);
    h->StepSeconds(0.3f);
    EXPECT_GT(img->color().a, 0.0f);
    EXPECT_LT(img->color().a, 1.0f);
    // With the time scale at 0 the fade must hold its value through 2 s of stepping, so it runs on
    // scaled time. The scale goes back to 1 below, or the fade could not finish.
    Time::setTimeScale(0.0f);
    const float a = img->color().a;
    h->StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(img->color().a, a);
    Time::setTimeScale(1.0f);
    h->StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(img->color().a, 0.0f);
    EXPECT_FLOAT_EQ(img->color().r, 1.0f);  // colour kept
}

TEST_F(UiAnims, ThePulseBreathesBetweenFullAndFourFifths) {
    h->Step();
    // One breath takes 1 s: 0.5 s down to 0.8 and 0.5 s back. At 0.75 s it is halfway back at 0.9,
    // at 1 s it is full again, and 5 s more are five whole breaths that end at 1 once more.
    h->StepSeconds(0.5f);
    EXPECT_NEAR(Scale("Canvas/Pulse").x, 0.8f, 0.01f);
    EXPECT_NEAR(Scale("Canvas/Pulse").y, 0.8f, 0.01f);
    EXPECT_FLOAT_EQ(Scale("Canvas/Pulse").z, 1.0f);
    h->StepSeconds(0.25f);
    EXPECT_NEAR(Scale("Canvas/Pulse").x, 0.9f, 0.01f);  // linear, on its way back
    h->StepSeconds(0.25f);
    EXPECT_NEAR(Scale("Canvas/Pulse").x, 1.0f, 0.01f);
    h->StepSeconds(5.0f);
    EXPECT_NEAR(Scale("Canvas/Pulse").x, 1.0f, 0.01f);  // endless
}

}  // namespace
}  // namespace sr::test
