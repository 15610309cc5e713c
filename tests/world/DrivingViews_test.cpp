// What the player sees while driving, at every screen shape from 4:3 to 21:9: from the
// driver's seat of every bus, no pillar, post or mirror of the cab stands behind the
// on-screen wheel; the camera button reaches every view; the tutorial's hint box stays
// clear of the bus and of the controls, with its OK inside it, and each step's arrow
// points at its control on the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/LevelManagerScript.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "ingame/camera/CamaraSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiDump.h"
#include "platform/ui/UiGeometry.h"
#include "platform/vehicle/DriverInputHub.h"
#include "platform/vehicle/VehicleController.h"
#include "support/Harness.h"
#include "support/LevelCase.h"
#include "support/ScreenShapes.h"
#include "support/UiHarness.h"

namespace sr {
namespace {

using Shape = test::ScreenShape;
constexpr const auto& kShapes = test::kScreenShapes;

using test::ShapeName;

bool Is(eGAME_STATE s) { return StaticVAriables::mGameState == s; }

// The screen rectangle of an element as the layout dump gives it; width 0 when it is not
// on the screen.
UiRect ElementRect(World& w, const std::string& path) {
    for (const auto& el : ui::DumpLayout(w))
        if (el.value("path", "") == path) {
            const auto& r = el["rect"];
            return {r[0], r[1], r[2], r[3]};
        }
    return {};
}

bool Apart(const UiRect& a, const UiRect& b, float slack = 1.0f) {
    return a.xMax() <= b.xMin() + slack || b.xMax() <= a.xMin() + slack ||
           a.yMax() <= b.yMin() + slack || b.yMax() <= a.yMin() + slack;
}

bool Within(const UiRect& inner, const UiRect& outer) {
    return inner.xMin() >= outer.xMin() - 1 && inner.xMax() <= outer.xMax() + 1 &&
           inner.yMin() >= outer.yMin() - 1 && inner.yMax() <= outer.yMax() + 1;
}

// Where a box mesh lies on the screen, from its eight corners; false when any corner is
// behind the camera (then the box is not ahead of the driver either).
bool ScreenBox(const Camera& cam, const Transform& t, UiRect& out) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int i = 0; i < 8; ++i) {
        Vector3 local{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
        Vector3 s = cam.WorldToScreenPoint(t.TransformPoint(local));
        if (s.z <= cam.nearClipPlane) return false;
        x0 = std::min(x0, s.x), x1 = std::max(x1, s.x);
        y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
    }
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// Every part of the bus drawn as a box, with its screen rectangle, that lies ahead of the
// camera and on the screen.
struct Seen {
    std::string name;
    UiRect rect;
};
std::vector<Seen> BusPartsOnScreen(GameObject* bus) {
    std::vector<Seen> out;
    const Camera* cam = Camera::main();
    if (!cam) return out;
    const UiRect screen{0, 0, static_cast<float>(Screen::width()),
                        static_cast<float>(Screen::height())};
    for (MeshRenderer* mr : bus->GetComponentsInChildren<MeshRenderer>(false)) {
        if (mr->mesh != MeshKind::Box && mr->mesh != MeshKind::Cylinder) continue;
        UiRect r;
        if (ScreenBox(*cam, *mr->transform(), r) && !Apart(r, screen, 0))
            out.push_back({mr->gameObject()->name(), r});
    }
    return out;
}

// The cab's uprights: the window posts and pillars, the windscreen's middle bar, the door
// frame and the mirrors on their stems.
bool IsUpright(const std::string& n) {
    for (const char* p : {"Pillar", "MidBar", "Post", "Mirror", "DoorSplit"})
        if (n.starts_with(p)) return true;
    return false;
}

class CockpitWheel : public ::testing::TestWithParam<int> {};

TEST_P(CockpitWheel, NoUprightOfTheCabStandsBehindTheWheel) {
    test::Harness h;
    // Level 21 has no children boarding, so the cockpit view stays put.
    ASSERT_EQ(test::OpenLevel(h, {"City1", 21, GetParam()}), "");
    ASSERT_TRUE(h.StepUntil([] { return Is(eGAME_STATE::Instruction); }, 3.0f));
    ASSERT_TRUE(test::Press(h.world(), "HUD/InstructionPage/Close"));
    ASSERT_TRUE(h.StepUntil([] { return Is(eGAME_STATE::GamePlay); }, 3.0f));
    h.StepSeconds(0.5f);
    ASSERT_TRUE(test::Press(h.world(), "HUD/HUDbuttons/Camera"));
    ASSERT_EQ(StaticVAriables::mCamaraState, eCAMARA_TYPE::Cockpit);
    h.StepSeconds(1.0f);  // the free look eases the pivot onto the seat
    GameObject* bus = LevelManagerScript::Instance->_goPlayerCar.get();
    ASSERT_NE(bus, nullptr);
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(ShapeName(s));
        Screen::SetSize(s.w, s.h);
        h.Step();
        const UiRect wheel = ElementRect(h.world(), "HUD/CarControls/SteeringWheel/Wheel");
        ASSERT_GT(wheel.width, 0) << "the wheel is not on the screen";
        int uprights = 0;
        for (const Seen& part : BusPartsOnScreen(bus)) {
            if (!IsUpright(part.name)) continue;
            ++uprights;
            EXPECT_TRUE(Apart(part.rect, wheel))
                << part.name << " (" << part.rect.x << "," << part.rect.y << " " << part.rect.width
                << "x" << part.rect.height << ") stands behind the wheel (" << wheel.x << ","
                << wheel.y << " " << wheel.width << "x" << wheel.height << ")";
        }
        // The windscreen's middle bar at least is in view: the cab was looked at.
        EXPECT_GT(uprights, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Buses, CockpitWheel, ::testing::Range(1, 11),
                         [](const auto& i) { return "Bus" + std::to_string(i.param); });

TEST(CameraButton, ReachesEveryViewInARealLevel) {
    test::Harness h;
    ASSERT_EQ(test::OpenLevel(h, {"City1", 21}), "");
    ASSERT_TRUE(h.StepUntil([] { return Is(eGAME_STATE::Instruction); }, 3.0f));
    ASSERT_TRUE(test::Press(h.world(), "HUD/InstructionPage/Close"));
    ASSERT_TRUE(h.StepUntil([] { return Is(eGAME_STATE::GamePlay); }, 3.0f));
    h.StepSeconds(0.5f);
    Transform* pivot = h.Get("CamaraParent/Pivot")->transform();
    std::vector<Vector3> places{pivot->localPosition()};
    for (eCAMARA_TYPE v :
         {eCAMARA_TYPE::Cockpit, eCAMARA_TYPE::TopViewCamera, eCAMARA_TYPE::ThirdPerson}) {
        ASSERT_TRUE(test::Press(h.world(), "HUD/HUDbuttons/Camera"));
        EXPECT_EQ(StaticVAriables::mCamaraState, v);
        h.Step();
        places.push_back(pivot->localPosition());
    }
    // Three different places, and back where it started.
    EXPECT_GT(V3::Distance(places[0], places[1]), 3.0f);
    EXPECT_GT(V3::Distance(places[0], places[2]), 10.0f);
    EXPECT_GT(V3::Distance(places[1], places[2]), 10.0f);
    EXPECT_LT(V3::Distance(places[0], places[3]), 0.01f);
}

// A pause while the children walk aboard: the boarding ends under the page, and once the
// player resumes, the view state names the view the camera shows, so the camera button
// goes on to the next view instead of skipping one.
struct PauseCase {
    const char* name;
    int cameraPresses;  // before driving to the stop
    eCAMARA_TYPE view;
    const char* marker;
    eCAMARA_TYPE next;  // after one more press of the camera button
};
void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class PauseAtAStop : public ::testing::TestWithParam<PauseCase> {};

TEST_P(PauseAtAStop, CameraComesBackToTheBus) {
    const PauseCase& c = GetParam();
    test::Harness h;
    ASSERT_EQ(test::OpenLevel(h, {"City1", 3}), "");
    ASSERT_TRUE(h.StepUntil([] { return Is(eGAME_STATE::Instruction); }, 3.0f));
    ASSERT_TRUE(test::Press(h.world(), "HUD/InstructionPage/Close"));
    ASSERT_TRUE(h.StepUntil([] { return Is(eGAME_STATE::GamePlay); }, 3.0f));
    h.StepSeconds(0.5f);
    for (int i = 0; i < c.cameraPresses; ++i)
        ASSERT_TRUE(test::Press(h.world(), "HUD/HUDbuttons/Camera"));
    GameObject* stop = h.Get("Levels/Level3/Stop1/PickupArea");
    ASSERT_NE(stop, nullptr);
    GameObject* bus = LevelManagerScript::Instance->_goPlayerCar.get();
    test::PlaceAt(bus, stop->transform()->position(), stop->transform()->rotation());
    ASSERT_TRUE(
        h.StepUntil([] { return StaticVAriables::mCamaraState == eCAMARA_TYPE::Parking; }, 10.0f));
    h.StepSeconds(0.3f);
    ASSERT_TRUE(test::Press(h.world(), "HUD/HUDbuttons/Pause"));
    // The child is aboard four seconds after setting off, and the view handed back then.
    ASSERT_TRUE(h.StepUntil([&] { return h.Logged("Current State:"); }, 10.0f));
    h.StepSeconds(1.0f);
    ASSERT_TRUE(test::Press(h.world(), "HUD/PausePage/Resume"));
    ASSERT_TRUE(h.StepUntil([] { return Is(eGAME_STATE::GamePlay); }, 3.0f));
    h.StepSeconds(1.0f);
    EXPECT_EQ(StaticVAriables::mCamaraState, c.view);
    Transform* pivot = h.Get("CamaraParent/Pivot")->transform();
    Transform* marker = h.Get(std::string("CamaraParent/") + c.marker)->transform();
    EXPECT_LT(V3::Distance(pivot->localPosition(), marker->localPosition()), 0.2f)
        << "the camera stayed at the stop's side view";
    EXPECT_FALSE(h.Get("CamaraParent/PPC")->activeSelf());
    ASSERT_TRUE(test::Press(h.world(), "HUD/HUDbuttons/Camera"));
    EXPECT_EQ(StaticVAriables::mCamaraState, c.next);
}

INSTANTIATE_TEST_SUITE_P(Views, PauseAtAStop,
                         ::testing::Values(PauseCase{"ThirdPerson", 0, eCAMARA_TYPE::ThirdPerson,
                                                     "gTPS", eCAMARA_TYPE::Cockpit},
                                           PauseCase{"Cockpit", 1, eCAMARA_TYPE::Cockpit, "gFPS",
                                                     eCAMARA_TYPE::TopViewCamera},
                                           PauseCase{"Top", 2, eCAMARA_TYPE::TopViewCamera,
                                                     "TopViewCamera", eCAMARA_TYPE::ThirdPerson}),
                         [](const auto& i) { return std::string(i.param.name); });

// Paused at speed, with the wheel turned: the bus stands where it was paused for as long
// as the page is up (the camera with it), and rolls on as it was once play resumes.
TEST(PauseAtSpeed, TheBusStandsUnderThePageAndRollsOnAfter) {
    test::Harness h;
    ASSERT_EQ(test::OpenLevel(h, {"Village1", 5}), "");
    ASSERT_TRUE(h.StepUntil([] { return Is(eGAME_STATE::Instruction); }, 3.0f));
    ASSERT_TRUE(test::Press(h.world(), "HUD/InstructionPage/Close"));
    GameObject* bus = LevelManagerScript::Instance->_goPlayerCar.get();
    auto* vc = bus->GetComponent<VehicleController>();
    ASSERT_TRUE(h.StepUntil([&] { return vc->canControl(); }, 6.0f));
    auto& hub = h.world().system<DriverInputHub>();
    DriverInput in;
    in.throttle = 1.0f;
    in.steer = 0.5f;
    hub.Set("test", in);
    h.StepSeconds(3.0f);
    auto* body = bus->GetComponent<Rigidbody>();
    const float speed = V3::Magnitude(body->velocity());
    ASSERT_GT(speed, 3.0f) << "the bus did not get going";
    ASSERT_TRUE(test::Press(h.world(), "HUD/HUDbuttons/Pause"));
    h.Step();
    const Vector3 at = bus->transform()->position();
    h.StepSeconds(1.0f);  // the follow rig closes the lag it had at speed
    const Vector3 camera = h.Get("CamaraParent/Pivot/Main Camera")->transform()->position();
    h.StepSeconds(4.0f);
    EXPECT_LT(V3::Distance(bus->transform()->position(), at), 0.3f) << "the bus rolled on";
    EXPECT_LT(
        V3::Distance(h.Get("CamaraParent/Pivot/Main Camera")->transform()->position(), camera),
        0.3f)
        << "the camera swung away under the page";
    ASSERT_TRUE(test::Press(h.world(), "HUD/PausePage/Resume"));
    h.Step();
    EXPECT_GT(V3::Magnitude(body->velocity()), 0.8f * speed) << "the bus lost its motion";
    hub.Release("test");
}

// Each tutorial step: the control its arrow points at, and where the arrow points.
struct Step {
    const char* target;
    enum Dir { Down, Up, Left, Right } dir;
};
const Step kSteps[] = {
    {"HUD/CarControls/SteeringWheel/Wheel", Step::Down},
    {"HUD/CarControls/Gas", Step::Down},
    {"HUD/CarControls/Brake", Step::Down},
    {"HUD/CarControls/Gear", Step::Right},
    {"HUD/CarControls/ChangeControl", Step::Down},
    {"HUD/HUDbuttons/Camera", Step::Up},
    {"HUD/ClockBox", Step::Left},
    {"HUD/HUDbuttons/Pause", Step::Up},
};

// The arrow lies beside the target on the side it points from, no further off than two of
// its own lengths, with its middle line crossing the target.
::testing::AssertionResult PointsAt(const UiRect& a, Step::Dir dir, const UiRect& t) {
    const float reach = 2.0f * std::max(a.width, a.height);
    const Vector2 c = a.center();
    bool ok = false;
    switch (dir) {
        case Step::Down:  // screen y runs up
            ok = c.x > t.xMin() && c.x < t.xMax() && a.yMin() >= t.yMax() - 1 &&
                 a.yMin() - t.yMax() < reach;
            break;
        case Step::Up:
            ok = c.x > t.xMin() && c.x < t.xMax() && a.yMax() <= t.yMin() + 1 &&
                 t.yMin() - a.yMax() < reach;
            break;
        case Step::Right:
            ok = c.y > t.yMin() && c.y < t.yMax() && a.xMax() <= t.xMin() + 1 &&
                 t.xMin() - a.xMax() < reach;
            break;
        case Step::Left:
            ok = c.y > t.yMin() && c.y < t.yMax() && a.xMin() >= t.xMax() - 1 &&
                 a.xMin() - t.xMax() < reach;
            break;
    }
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "arrow (" << a.x << "," << a.y << " " << a.width << "x"
                                         << a.height << ") does not point at (" << t.x << "," << t.y
                                         << " " << t.width << "x" << t.height << ")";
}

class TutorialLayout : public ::testing::TestWithParam<Shape> {};

TEST_P(TutorialLayout, BoxClearOfTheBusAndArrowsOnTheirControls) {
    const Shape s = GetParam();
    test::Harness h;
    Screen::SetSize(s.w, s.h);
    h.prefs().SetInt(PrefKeys::SelectedLevel, 1);
    h.prefs().SetInt(PrefKeys::SelectedCar, 1);
    ASSERT_EQ(h.LoadSceneByName("City1"), "");
    ASSERT_TRUE(h.StepUntil([] { return Is(eGAME_STATE::Instruction); }, 3.0f));
    ASSERT_TRUE(test::Press(h.world(), "HUD/InstructionPage/Close"));
    GameObject* panel = h.Get("HUD/TutorialPanel");
    ASSERT_TRUE(h.StepUntil([&] { return panel->activeInHierarchy(); }, 3.0f));
    h.StepSeconds(2.0f);
    GameObject* bus = LevelManagerScript::Instance->_goPlayerCar.get();
    ASSERT_NE(bus, nullptr);
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        const UiRect box = ElementRect(h.world(), "HUD/TutorialPanel/HintBox");
        const UiRect ok = ElementRect(h.world(), "HUD/TutorialPanel/OK");
        const UiRect arrow = ElementRect(h.world(), "HUD/TutorialPanel/Arrow" + std::to_string(k));
        const UiRect target = ElementRect(h.world(), kSteps[k].target);
        ASSERT_GT(box.width, 0);
        EXPECT_TRUE(Within(ok, box)) << "the OK button is outside its box";
        ASSERT_GT(arrow.width, 0) << "the arrow is not on the screen";
        ASSERT_GT(target.width, 0) << kSteps[k].target << " is not on the screen";
        EXPECT_TRUE(Within(target, {0, 0, float(s.w), float(s.h)})) << kSteps[k].target;
        EXPECT_TRUE(PointsAt(arrow, kSteps[k].dir, target)) << kSteps[k].target;
        EXPECT_TRUE(Apart(arrow, box)) << "the arrow lies on the hint box";
        if (k == 0) {
            // The bus's body, as the player sees it behind the box.
            for (const Seen& part : BusPartsOnScreen(bus)) {
                if (part.name == "Body" || part.name == "Roof" || part.name == "Glass") {
                    EXPECT_TRUE(Apart(part.rect, box))
                        << "the hint box covers the bus's " << part.name;
                }
            }
            for (const char* control :
                 {"HUD/CarControls/SteeringWheel/Wheel", "HUD/CarControls/ChangeControl",
                  "HUD/HUDbuttons/Pause", "HUD/HUDbuttons/Instruction", "HUD/GametaskBox"})
                EXPECT_TRUE(Apart(ElementRect(h.world(), control), box))
                    << "the hint box covers " << control;
        }
        ASSERT_TRUE(test::Press(h.world(), "HUD/TutorialPanel/OK"));
        h.StepSeconds(0.3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialLayout, ::testing::ValuesIn(kShapes),
                         [](const auto& i) { return ShapeName(i.param); });

}  // namespace
}  // namespace sr
