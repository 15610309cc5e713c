// The on-screen driving controls, headless: fingers through the event system.
#include <gtest/gtest.h>

#include "platform/core/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/DriveButton.h"
#include "platform/vehicle/DriverInputHub.h"
#include "platform/vehicle/GearSlider.h"
#include "platform/vehicle/OnScreenDriveControls.h"
#include "platform/vehicle/SteeringWheelControl.h"
#include "support/Harness.h"
#include "support/UiHarness.h"

namespace sr::test {
namespace {

// On a 1280x720 screen the canvas scale is 2/3: the wheel (600 units) is 400 pixels
// wide around the screen centre (640, 360).
constexpr const char* kControls = R"({"objects": [
  {"name": "Controls", "components": [{"type": "Canvas"}], "children": [
    {"name": "Wheel", "components": [
      {"type": "RectTransform", "sizeDelta": [600, 600]},
      {"type": "Image", "sprite": "controls/steering_wheel"},
      {"type": "SteeringWheelControl", "maxAngle": 200, "returnSpeed": 400}]},
    {"name": "Gas", "components": [
      {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
       "anchoredPosition": [-150, 225], "sizeDelta": [150, 300]},
      {"type": "Image"}, {"type": "DriveButton", "role": "Gas"}]},
    {"name": "Gear", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
       "anchoredPosition": [150, 300], "sizeDelta": [120, 450]},
      {"type": "Image"}, {"type": "GearSlider", "knob": {"ref": "Controls/Gear/Knob"}}],
     "children": [{"name": "Knob", "components": [
       {"type": "RectTransform", "sizeDelta": [110, 90]}, {"type": "Image",
        "raycastTarget": false}]}]}
  ]}]})";

class ControlsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1280, 720);
        ASSERT_EQ(h->LoadScene(kControls), "");
        h->Step();
        es_ = &h->world().system<EventSystem>();
    }
    EventSystem* es_ = nullptr;
};

TEST_F(ControlsTest, WheelTurnsWithTheFingerAndReturnsWhenLetGo) {
    auto* wheel = h->Get<SteeringWheelControl>("Controls/Wheel");
    ASSERT_NE(wheel, nullptr);
    const Vector2 c(640, 360);
    // Right of the hub, then round clockwise (to the right) a quarter at a time.
    struct Step {
        Vector2 at;
        float angle;
    } steps[] = {
        {c + Vector2(100, 0), 0},    {c + Vector2(0, -100), 90},
        {c + Vector2(-100, 0), 180}, {c + Vector2(0, 100), 200},  // past the lock: held at maxAngle
        {c + Vector2(-100, 0), 110},                              // back counter-clockwise
    };
    es_->PointerDown(0, steps[0].at);
    for (const Step& s : steps) {
        es_->PointerMove(0, s.at);
        EXPECT_NEAR(wheel->angle(), s.angle, 0.5f) << s.at.x << "," << s.at.y;
    }
    EXPECT_NEAR(wheel->steer(), 110.0f / 200.0f, 1e-3f);
    EXPECT_TRUE(wheel->held());
    // The picture turns with it: clockwise on screen is a negative turn about Z.
    EXPECT_NEAR(Mathf::DeltaAngle(0, wheel->transform()->localEulerAngles().z), -110.0f, 0.5f);

    es_->PointerUp(0, steps[4].at);
    EXPECT_FALSE(wheel->held());
    h->StepSeconds(0.1f);  // 400 degrees a second back to the middle
    EXPECT_NEAR(wheel->angle(), 110.0f - 40.0f, 8.0f);
    h->StepSeconds(0.5f);
    EXPECT_EQ(wheel->angle(), 0.0f);

    // Counter-clockwise steers left.
    es_->PointerDown(1, c + Vector2(100, 0));
    es_->PointerMove(1, c + Vector2(0, 100));
    EXPECT_NEAR(wheel->steer(), -90.0f / 200.0f, 1e-3f);
    // Hidden, it lets go and centres.
    h->Get("Controls/Wheel")->SetActive(false);
    EXPECT_EQ(wheel->angle(), 0.0f);
    EXPECT_FALSE(wheel->held());
}

TEST_F(ControlsTest, PedalIsHeldByOneFingerAtATime) {
    auto* gas = h->Get<DriveButton>("Controls/Gas");
    ASSERT_NE(gas, nullptr);
    // The pedal's centre: 100 px from the right edge, 150 px up.
    const Vector2 at(1280 - 100, 150);
    EXPECT_EQ(gas->value(), 0.0f);
    es_->PointerDown(0, at);
    EXPECT_EQ(gas->value(), 1.0f);
    EXPECT_NEAR(gas->transform()->localScale().y, 0.92f, 1e-5f);
    es_->PointerDown(1, at + Vector2(0, 20));  // a second finger changes nothing
    es_->PointerUp(1, at + Vector2(0, 20));
    EXPECT_EQ(gas->value(), 1.0f);
    es_->PointerUp(0, at + Vector2(0, 40));  // let go anywhere
    EXPECT_EQ(gas->value(), 0.0f);
    EXPECT_NEAR(gas->transform()->localScale().y, 1.0f, 1e-5f);
}

TEST_F(ControlsTest, GearSliderSnapsToTheNearerEnd) {
    auto* gear = h->Get<GearSlider>("Controls/Gear");
    ASSERT_NE(gear, nullptr);
    EXPECT_FALSE(gear->reverse());
    // The slot: 80 px wide, 300 px tall, centred at (100, 200); the knob starts at the top.
    es_->PointerDown(0, {100, 60});  // a tap near the bottom
    es_->PointerUp(0, {100, 60});
    EXPECT_TRUE(gear->reverse());
    EXPECT_EQ(gear->position(), 0.0f);
    // A drag that stops above the middle goes to drive; below it stays in reverse.
    struct Case {
        float releaseY;
        bool reverse;
    } cases[] = {{260, false}, {170, true}, {230, false}, {20, true}};
    for (const Case& c : cases) {
        es_->PointerDown(0, {100, 200});
        es_->PointerMove(0, {100, c.releaseY});
        es_->PointerUp(0, {100, c.releaseY});
        EXPECT_EQ(gear->reverse(), c.reverse) << c.releaseY;
    }
    gear->SetReverse(false);
    EXPECT_EQ(gear->position(), 1.0f);
}

}  // namespace
}  // namespace sr::test

namespace sr::test {
namespace {

// The game's car-controls prefab feeding the driver-input hub.
class CarControlsPrefabTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1280, 720);
        ASSERT_EQ(
            h->LoadScene(R"({"objects": [{"name": "CarControls", "prefab": "CarControls"}]})"), "");
        h->Step();
        es_ = &h->world().system<EventSystem>();
        hub_ = &h->world().system<DriverInputHub>();
    }
    Vector2 CentreOf(const std::string& path) {
        GameObject* go = h->Get(path);
        EXPECT_NE(go, nullptr) << path;
        return go ? RectTransform::Of(go)->screenCenter() : Vector2(0);
    }
    DriverInput Touch() {
        const DriverInput* in = hub_->Get(OnScreenDriveControls::kSource);
        return in ? *in : DriverInput{};
    }
    EventSystem* es_ = nullptr;
    DriverInputHub* hub_ = nullptr;
};

TEST_F(CarControlsPrefabTest, PedalsWheelAndGearReachTheHub) {
    EXPECT_EQ(Touch(), DriverInput{});
    Vector2 gas = CentreOf("CarControls/Gas"), brake = CentreOf("CarControls/Brake");
    es_->PointerDown(0, gas);
    es_->PointerDown(1, brake);
    h->Step();
    EXPECT_EQ(Touch().throttle, 1.0f);
    EXPECT_EQ(Touch().brake, 1.0f);
    es_->PointerUp(1, brake);
    h->Step();
    EXPECT_EQ(Touch().throttle, 1.0f);
    EXPECT_EQ(Touch().brake, 0.0f);

    // A quarter turn clockwise with another finger while the gas stays down.
    Vector2 c = CentreOf("CarControls/SteeringWheel/Wheel");
    es_->PointerDown(2, c + Vector2(80, 0));
    es_->PointerMove(2, c + Vector2(0, -80));
    h->Step();
    EXPECT_NEAR(Touch().steer, 90.0f / 200.0f, 1e-3f);
    EXPECT_EQ(Touch().throttle, 1.0f);

    // Sliding the gear down puts the bus in reverse; the HUD's apply keeps the slider's.
    Vector2 slot = CentreOf("CarControls/Gear");
    es_->PointerDown(3, slot - Vector2(0, 70));
    es_->PointerUp(3, slot - Vector2(0, 70));
    h->Step();
    EXPECT_EQ(hub_->gear(), DriveGear::Reverse);
    hub_->SetGear(DriveGear::Drive);
    h->Get<GearSlider>("CarControls/Gear")->ApplyGear();
    EXPECT_EQ(hub_->gear(), DriveGear::Reverse);

    // Hidden controls let go of everything.
    h->Get("CarControls")->SetActive(false);
    EXPECT_EQ(hub_->Get(OnScreenDriveControls::kSource), nullptr);
}

// Steering, pedals and gear from the keys (or a gamepad) show on the on-screen controls,
// and showing them feeds nothing back: the touch record stays empty of steer and pedals.
TEST_F(CarControlsPrefabTest, ControlsShowWhatOtherSourcesDo) {
    Transform* wheel = h->Get("CarControls/SteeringWheel/Wheel")->transform();
    Transform* gas = h->Get("CarControls/Gas")->transform();
    Transform* brake = h->Get("CarControls/Brake")->transform();
    const Vector3 rest = gas->localScale();
    DriverInput keys;
    keys.steer = 0.5f;
    keys.throttle = 1.0f;
    hub_->Set("keyboard", keys);
    h->Step();
    EXPECT_NEAR(Mathf::DeltaAngle(wheel->localEulerAngles().z, -100.0f), 0.0f, 0.01f);
    EXPECT_LT(gas->localScale().x, rest.x);
    EXPECT_EQ(brake->localScale(), rest);
    EXPECT_EQ(Touch().steer, 0.0f);
    EXPECT_EQ(Touch().throttle, 0.0f);

    // The keys' reverse moves the slider down, and the bus stays in reverse.
    keys.gear = DriveGear::Reverse;
    hub_->Set("keyboard", keys);
    h->Step(2);
    ASSERT_EQ(hub_->gear(), DriveGear::Reverse);
    EXPECT_TRUE(h->Get<GearSlider>("CarControls/Gear")->reverse());
    EXPECT_EQ(hub_->gear(), DriveGear::Reverse);

    // A finger on the wheel shows its own turn; let go of everything, all comes back.
    Vector2 c = CentreOf("CarControls/SteeringWheel/Wheel");
    es_->PointerDown(2, c + Vector2(80, 0));
    es_->PointerMove(2, c + Vector2(0, 80));
    h->Step();
    EXPECT_NEAR(Mathf::DeltaAngle(wheel->localEulerAngles().z, 90.0f), 0.0f, 0.01f);
    es_->PointerUp(2, c + Vector2(0, 80));
    hub_->Release("keyboard");
    h->StepSeconds(1.0f);
    EXPECT_NEAR(Mathf::DeltaAngle(wheel->localEulerAngles().z, 0.0f), 0.0f, 0.01f);
    EXPECT_EQ(gas->localScale(), rest);
}

TEST_F(CarControlsPrefabTest, ChangeControlSwitchesToArrowsThatSteerGradually) {
    EXPECT_TRUE(IsActive(h->world(), "CarControls/SteeringWheel"));
    EXPECT_FALSE(IsActive(h->world(), "CarControls/Arrows"));
    ASSERT_TRUE(Press(h->world(), "ChangeControl"));
    h->Step();
    EXPECT_FALSE(IsActive(h->world(), "CarControls/SteeringWheel"));
    EXPECT_TRUE(IsActive(h->world(), "CarControls/Arrows"));

    es_->PointerDown(0, CentreOf("CarControls/Arrows/Right"));
    h->StepSeconds(0.2f);  // 2.5 full turns a second
    EXPECT_NEAR(Touch().steer, 0.5f, 0.05f);
    h->StepSeconds(0.3f);
    EXPECT_EQ(Touch().steer, 1.0f);
    es_->PointerUp(0, CentreOf("CarControls/Arrows/Right"));
    es_->PointerDown(1, CentreOf("CarControls/Arrows/Left"));
    h->StepSeconds(0.8f);
    EXPECT_EQ(Touch().steer, -1.0f);
    es_->PointerUp(1, CentreOf("CarControls/Arrows/Left"));
    h->StepSeconds(0.5f);
    EXPECT_EQ(Touch().steer, 0.0f);

    ASSERT_TRUE(Press(h->world(), "ChangeControl"));
    h->Step();
    EXPECT_TRUE(IsActive(h->world(), "CarControls/SteeringWheel"));
}

}  // namespace
}  // namespace sr::test

namespace sr::test {
namespace {

// The demo street: holding the on-screen gas drives the bus forward, the wheel turns it.
TEST(DemoStreet, OnScreenGasDrivesTheBus) {
    Harness h;
    Screen::SetSize(1280, 720);
    ASSERT_EQ(h.LoadSceneByName("Demo"), "");
    h.Step(30);
    GameObject* bus = h.Get("SchoolBus");
    ASSERT_NE(bus, nullptr);
    Vector3 start = bus->transform()->position();
    auto& es = h.world().system<EventSystem>();
    es.PointerDown(0, RectTransform::Of(h.Get("CarControls/Gas"))->screenCenter());
    h.StepSeconds(3.0f);
    Vector3 moved = bus->transform()->position();
    EXPECT_GT(moved.z - start.z, 5.0f);
    EXPECT_NEAR(moved.x, start.x, 1.0f);
    // Full right on the wheel while driving on.
    Vector2 c = RectTransform::Of(h.Get("CarControls/SteeringWheel/Wheel"))->screenCenter();
    es.PointerDown(1, c + Vector2(80, 0));
    es.PointerMove(1, c + Vector2(0, -80));
    es.PointerMove(1, c + Vector2(-80, 0));
    es.PointerMove(1, c + Vector2(0, 80));
    h.StepSeconds(1.5f);
    EXPECT_GT(bus->transform()->position().x, moved.x + 0.5f);  // +X is to the right
}

}  // namespace
}  // namespace sr::test

namespace sr::test {
namespace {

TEST(DemoStreet, DriveAndReverseButtonsApplyTheGear) {
    Harness h;
    Screen::SetSize(1280, 720);
    ASSERT_EQ(h.LoadSceneByName("Demo"), "");
    h.Step();
    auto& hub = h.world().system<DriverInputHub>();
    auto* slider = h.Get<GearSlider>("CarControls/Gear");
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(Press(h.world(), "HUD/Reverse"));
    EXPECT_TRUE(slider->reverse());
    EXPECT_EQ(hub.gear(), DriveGear::Reverse);
    ASSERT_TRUE(Press(h.world(), "HUD/Drive"));
    EXPECT_FALSE(slider->reverse());
    EXPECT_EQ(hub.gear(), DriveGear::Drive);
}

}  // namespace
}  // namespace sr::test
