// The cameras turned by hand: the touch free-look on the camera pivot (a drag in the
// middle half of the screen, with momentum), the mouse-look and the orbit camera.
#include <gtest/gtest.h>

#include "ingame/camera/CamaraControlScript.h"
#include "ingame/camera/CameraRotate.h"
#include "ingame/camera/CameraTouchMovementControl.h"
#include "platform/core/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

// The pivot pitched 20 degrees down, facing +Z, with the main camera under it; the free
// look eases it toward where it already is, so only the turn shows.
const char* kPivotScene = R"({"objects": [
  {"name": "Parent", "children": [
    {"name": "Pivot", "position": [0, 2, 1], "rotation": [20, 0, 0], "components": [
      {"type": "CameraTouchMovementControl", "targetPos": [0, 2, 1]}],
     "children": [{"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]}]}
  ]}
]})";

class TouchLook : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1920, 1080);
        ASSERT_EQ(h->LoadScene(kPivotScene), "");
        look = h->Get<CameraTouchMovementControl>("Parent/Pivot");
        pivot = h->Get("Parent/Pivot")->transform();
        h->Step();
    }
    InputSystem& in() { return h->world().system<InputSystem>(); }
    float Yaw() { return Mathf::DeltaAngle(0.0f, pivot->eulerAngles().y); }
    float Pitch() { return pivot->eulerAngles().x; }
    CameraTouchMovementControl* look = nullptr;
    Transform* pivot = nullptr;
};

TEST_F(TouchLook, TheStripIsTheMiddleHalfOfTheScreenAndTheCameraGetsItsCullingTable) {
    EXPECT_EQ(CameraTouchMovementControl::Instance.get(), look);
    EXPECT_EQ(look->touchLeftLimit, 480.0f);
    EXPECT_EQ(look->touchRightLimit, 1440.0f);
    EXPECT_EQ(look->_cameraObj.get(), h->Get("Parent/Pivot/Main Camera"));
    auto& cull = h->Get<Camera>("Parent/Pivot/Main Camera")->layerCullDistances;
    for (int l = 0; l < Camera::kLayerCount; ++l)
        EXPECT_EQ(cull[l], (l == 13 || l == 19 || l == 28) ? 50.0f : 0.0f) << "layer " << l;
}

class DragFromTheSide : public TouchLook, public ::testing::WithParamInterface<float> {};

TEST_P(DragFromTheSide, NeverTurnsTheCameraEvenIntoTheMiddle) {
    float yaw = Yaw(), pitch = Pitch();
    in().TouchDown(1, {GetParam(), 500});
    h->Step();
    for (float x : {700.0f, 900.0f, 1100.0f}) {
        in().TouchMove(1, {x, 600});
        h->Step();
    }
    in().TouchUp(1, {1100, 600});
    h->Step(3);
    EXPECT_NEAR(Yaw(), yaw, 1e-3f);
    EXPECT_NEAR(Pitch(), pitch, 1e-3f);
    EXPECT_FALSE(look->isSingleTouchEnabled);
}

// Both outer quarters, and the strip's own edge (the strip is open).
INSTANTIATE_TEST_SUITE_P(Starts, DragFromTheSide,
                         ::testing::Values(100.0f, 480.0f, 1500.0f, 1900.0f));

TEST_F(TouchLook, ADragTurnsAndTheTurnFadesByFiveAndTenPercentAFrameAfterTheFingerLifts) {
    in().TouchDown(1, {960, 540});
    h->Step();
    EXPECT_TRUE(look->isSingleTouchEnabled);
    // 100 px right and 20 px down at 0.1 degree a pixel.
    in().TouchMove(1, {1060, 520});
    h->Step();
    EXPECT_NEAR(look->xOffset, 10.0f * 0.95f, 1e-4f);
    EXPECT_NEAR(look->yOffset, -2.0f * 0.9f, 1e-4f);
    EXPECT_NEAR(Yaw(), 9.5f, 1e-2f);
    EXPECT_NEAR(Pitch(), 21.8f, 1e-2f);
    in().TouchUp(1, {1060, 520});
    float yaw = Yaw(), pitch = Pitch();
    float dyaw = 9.5f, dpitch = 1.8f;
    for (int f = 0; f < 4; ++f) {
        h->Step();
        dyaw *= 0.95f;
        dpitch *= 0.9f;
        EXPECT_NEAR(Yaw() - yaw, dyaw, 1e-2f) << "frame " << f;
        EXPECT_NEAR(Pitch() - pitch, dpitch, 1e-2f) << "frame " << f;
        yaw = Yaw();
        pitch = Pitch();
    }
    EXPECT_FALSE(look->isSingleTouchEnabled);
}

TEST_F(TouchLook, ASecondFingerStopsTheTurnAtOnceWhileTheMomentumStillFades) {
    in().TouchDown(1, {900, 540});
    h->Step();
    in().TouchMove(1, {1000, 540});
    h->Step();
    float rate = look->xOffset;
    ASSERT_GT(rate, 1.0f);
    in().TouchDown(2, {1200, 300});
    h->Step();
    EXPECT_FALSE(look->isSingleTouchEnabled);
    EXPECT_TRUE(look->isMultiTouchEnabled);
    // The first finger keeps moving: no new turn input.
    in().TouchMove(1, {1300, 540});
    h->Step();
    EXPECT_NEAR(look->xOffset, rate * 0.95f * 0.95f, 1e-4f);
    // A second finger outside the strip is recorded as such.
    in().TouchMove(2, {100, 300});
    h->Step();
    EXPECT_FALSE(look->isMultiTouchEnabled);
}

TEST_F(TouchLook, PitchStaysInsideItsLimitsAndThePivotEasesToItsSetPoint) {
    look->targetPos = {0, 3, 0};
    in().TouchDown(1, {960, 100});
    h->Step();
    in().TouchMove(1, {960, 1000});  // a long drag up: the pitch goes down past the limit
    h->Step();
    EXPECT_NEAR(Pitch(), look->yMinLimit, 1e-3f);
    in().TouchMove(1, {960, 100});
    h->Step();
    in().TouchMove(1, {960, -900});
    h->Step();
    EXPECT_NEAR(Pitch(), look->yMaxLimit, 1e-3f);
    float before = V3::Distance(pivot->localPosition(), look->targetPos);
    h->Step(30);
    EXPECT_LT(V3::Distance(pivot->localPosition(), look->targetPos), before * 0.5f);
}

// ---- mouse-look ----

const char* kMouseLookScene = R"({"objects": [
  {"name": "Head", "components": [{"type": "CamaraControlScript"}]}
]})";

TEST(MouseLook, TurnsSmoothlyAndKeepsThePitchWithinItsClamp) {
    Harness h;
    ASSERT_EQ(h.LoadScene(kMouseLookScene), "");
    h.Step();
    Transform* head = h.Get("Head")->transform();
    InputSystem& in = h.world().system<InputSystem>();
    // 100 px right: 10 axis units, times sensitivity x smoothing (6), a third of it this
    // frame.
    in.MouseMotion({100, 0});
    h.Step();
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, head->eulerAngles().y), 20.0f, 1e-2f);
    // With no more motion the look coasts to a stop: 2/3 of the last frame's, and so on.
    h.Step();
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, head->eulerAngles().y), 20.0f + 40.0f / 3.0f, 1e-2f);
    for (int i = 0; i < 60; ++i) {
        in.MouseMotion({0, 400});
        h.Step();
    }
    auto* ml = h.Get<CamaraControlScript>("Head");
    EXPECT_NEAR(ml->_VmouseAbsolute.y, 90.0f, 1e-3f);
    // Once the motion has died away: looking up as far as the clamp lets it (while it
    // moves, a frame's pitch is the one before the clamp).
    h.Step(60);
    EXPECT_NEAR(glm::dot(head->forward(), Vec3::up), 1.0f, 1e-2f);
}

// ---- orbit camera ----

const char* kOrbitScene = R"({"objects": [
  {"name": "Bus", "position": [0, 1, 0]},
  {"name": "Cam", "position": [0, 3, -6], "rotation": [18, 0, 0], "components": [
    {"type": "Camera"}, {"type": "CameraRotate", "targetObject": {"ref": "Bus"}}]}
]})";

struct IdleCase {
    const char* name;
    float rotateOnOff;
    bool turns;
};

class OrbitIdle : public EngineTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(OrbitIdle, TurnsByItselfOnlyWhenSwitchedOnAndOnlyAfterTheIdleTime) {
    auto doc = nlohmann::json::parse(kOrbitScene);
    doc["objects"][1]["components"][1]["rotateOnOff"] = GetParam().rotateOnOff;
    ASSERT_EQ(h->LoadSceneDoc(doc), "");
    auto* orbit = h->Get<CameraRotate>("Cam");
    h->Step();
    float start = orbit->xDeg;
    h->Step(40);  // under a second of 0.02 steps
    EXPECT_EQ(orbit->xDeg, start);
    h->Step(400);
    if (GetParam().turns)
        EXPECT_GT(orbit->xDeg, start + 1.0f);
    else
        EXPECT_EQ(orbit->xDeg, start);
    // Wherever it turns, it keeps its distance from the bus.
    EXPECT_NEAR(V3::Distance(h->Get("Cam")->transform()->position(), Vector3(0, 1, 0)),
                orbit->currentDistance, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Settings, OrbitIdle,
                         ::testing::Values(IdleCase{"Off", 0.0f, false},
                                           IdleCase{"Negative", -1.0f, false},
                                           IdleCase{"OneSecond", 1.0f, true}),
                         [](const auto& c) { return std::string(c.param.name); });

class OrbitCamera : public EngineTest {};

TEST_F(OrbitCamera, ZoomsWithTheWheelWithinItsDistancesAndDragsRound) {
    ASSERT_EQ(h->LoadScene(kOrbitScene), "");
    auto* orbit = h->Get<CameraRotate>("Cam");
    Transform* cam = h->Get("Cam")->transform();
    InputSystem& in = h->world().system<InputSystem>();
    h->Step();
    EXPECT_EQ(orbit->desiredDistance, 5.0f);
    for (int i = 0; i < 200; ++i) {
        in.MouseWheel(-10.0f);  // away
        h->Step();
    }
    EXPECT_EQ(orbit->desiredDistance, orbit->maxDistance);
    EXPECT_NEAR(orbit->currentDistance, orbit->maxDistance, 0.01f);
    for (int i = 0; i < 200; ++i) {
        in.MouseWheel(10.0f);
        h->Step();
    }
    EXPECT_EQ(orbit->desiredDistance, orbit->minDistance);
    // A drag with the left button turns it round the bus and holds the idle turn off.
    in.MouseButton(0, true, {0, 0});
    h->Step();
    float x0 = orbit->xDeg;
    for (int i = 0; i < 10; ++i) {
        in.MouseMotion({50, 0});
        h->Step();
    }
    EXPECT_NEAR(orbit->xDeg - x0, 10 * 5.0f * 200.0f * 0.02f, 1e-2f);
    EXPECT_EQ(orbit->idleTimer, 0.0f);
    EXPECT_NEAR(V3::Distance(cam->position(), Vector3(0, 1, 0)), orbit->currentDistance, 1e-3f);
    EXPECT_EQ(CameraRotate::ClampAngle(-400.0f, -80.0f, 80.0f), -40.0f);
    EXPECT_EQ(CameraRotate::ClampAngle(370.0f, -80.0f, 80.0f), 10.0f);
}

}  // namespace
}  // namespace sr::test
