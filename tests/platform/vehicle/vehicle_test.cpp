#include <gtest/gtest.h>

#include "BusScene.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/vehicle/DriverInputHub.h"
#include "platform/vehicle/FollowCameraRig.h"
#include "platform/vehicle/VehicleController.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

// One ground box for the whole town, as a level's base plate is.
const char* kFlatRoad = R"({"objects": [
  {"name": "Ground", "position": [0, -0.5, 0], "components": [
    {"type": "BoxCollider", "size": [2000, 1, 2000]}]},
  {"name": "Bus", "prefab": "TestBus", "position": [0, 0.05, 0]}
]})";

class Bus : public ::testing::Test, protected BusScene {
  protected:
    // A fatal failure inside Load only returns from Load; the macro ends SetUp too, before the
    // harness is stepped.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Load(kFlatRoad));
        h->StepSeconds(1.0f);  // settle on the suspension
    }
    Transform* t() { return bus->transform(); }
    // Sets the gear on the hub as well as in the record, because the first record of a source does
    // not shift. The record is still held when this returns, and even zero seconds runs one frame.
    void Drive(float throttle, float steer, float seconds, DriveGear g = DriveGear::Drive) {
        DriverInput in;
        in.throttle = throttle;
        in.steer = steer;
        in.gear = g;
        hub->SetGear(g);
        hub->Set("test", in);
        h->StepSeconds(seconds);
    }
    // 0 is along +Z and 90 along +X. The value wraps at 180, so headings are compared through
    // DeltaAngle where a turn might cross that seam.
    float Heading() {
        Vector3 f = t()->forward();
        return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
    }
};

TEST_F(Bus, StandsLevelOnItsFourWheels) {
    EXPECT_EQ(bus->wheelCount(), 4);
    EXPECT_EQ(bus->wheelsOnGround(), 4);
    EXPECT_LT(bus->speed(), 1.0f);
    EXPECT_GT(t()->up().y, 0.999f);
    // The wheel objects sit where the prefab put them, on the ground.
    Vector3 fl = h->Get("Bus/Wheels/FrontLeft")->transform()->position();
    EXPECT_NEAR(fl.y, 0.55f, 0.05f);
    EXPECT_NEAR(fl.z, 3.5f, 0.05f);
}

// The bounds are signed and exclusive: a bus in reverse must end between 40 and 5 m behind its
// start, while one without control may creep less than 0.1 m under full throttle.
struct DriveCase {
    const char* name;
    DriveGear gear;
    bool canControl;
    float minDz, maxDz;  // travel along z after 4 s
};

// Adds only the parameter interface, since Bus already derives from testing::Test and
// TestWithParam would bring in a second Test base.
class Driving : public Bus, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(Driving, ThrottleMovesTheBusTheWayTheGearSays) {
    const DriveCase& c = GetParam();
    bus->setCanControl(c.canControl);
    float z0 = t()->position().z;
    Drive(1.0f, 0.0f, 4.0f, c.gear);
    float dz = t()->position().z - z0;
    EXPECT_GT(dz, c.minDz);
    EXPECT_LT(dz, c.maxDz);
    EXPECT_NEAR(t()->position().x, 0.0f, 0.2f);  // straight on
    if (c.canControl) {
        EXPECT_GT(bus->speed(), 10.0f);
    }
    // Checked without control as well: losing control blocks the throttle but not the gear.
    EXPECT_EQ(bus->gear(), c.gear);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Vehicle, Driving,
    ::testing::Values(DriveCase{"Forward", DriveGear::Drive, true, 8, 60},
                      DriveCase{"Backward", DriveGear::Reverse, true, -40, -5},
                      DriveCase{"NoControl", DriveGear::Drive, false, -0.1f, 0.1f},
                      DriveCase{"NoControlReverse", DriveGear::Reverse, false, -0.1f, 0.1f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Bus, PullsAsHardAsItsMotorAndKeepsAllWheelsDown) {
    // 14000 N on 4000 kg: 3.5 m/s2, about 25 km/h after two seconds.
    DriverInput in;
    in.throttle = 1.0f;
    hub->Set("test", in);
    int lifted = 0;
    // 120 frames of 1/60 s make two seconds: 3.5 m/s2 gives 7 m/s, or 25.2 km/h, inside the 20 to
    // 27 checked below. Stepping singly catches a wheel that lifts for just one frame.
    for (int i = 0; i < 120; ++i) {
        h->Step();
        lifted += bus->wheelsOnGround() < 4;
    }
    EXPECT_GT(bus->speed(), 20.0f);
    EXPECT_LT(bus->speed(), 27.0f);
    in.steer = 1.0f;
    in.throttle = 0.4f;
    hub->Set("test", in);
    float maxTilt = 0;
    for (int i = 0; i < 180; ++i) {
        h->Step();
        lifted += bus->wheelsOnGround() < 4;
        // Rounding can push up().y slightly above 1, where acos gives NaN and the frame would drop
        // out of the maximum.
        maxTilt = std::max(maxTilt, std::acos(std::min(1.0f, t()->up().y)) * Mathf::Rad2Deg);
    }
    EXPECT_EQ(lifted, 0);
    EXPECT_LT(maxTilt, 5.0f);
}

TEST_F(Bus, KeepsToItsTopSpeeds) {
    Drive(1.0f, 0.0f, 15.0f);
    EXPECT_NEAR(bus->speed(), 60.0f, 3.0f);
    // 60 km/h is about 16.7 m/s, hence a limit of 15; the 20 km/h of reverse is about -5.6, hence
    // -4 further down.
    EXPECT_GT(bus->forwardSpeed(), 15.0f);
    Drive(0.0f, 0.0f, 0.1f);
    DriverInput br;
    br.brake = 1.0f;
    hub->Set("test", br);
    // The bus must be almost at rest first, so that the ten seconds in reverse go into reaching
    // its top speed and not into losing forward speed.
    ASSERT_TRUE(h->StepUntil([&] { return bus->speed() < 0.5f; }, 6.0f));
    Drive(1.0f, 0.0f, 10.0f, DriveGear::Reverse);
    EXPECT_NEAR(bus->speed(), 20.0f, 2.0f);
    EXPECT_LT(bus->forwardSpeed(), -4.0f);
}

TEST_F(Bus, ClearedControlAndDragTenRollItToAStop) {
    // How a won level stops the bus.
    Drive(1.0f, 0.0f, 5.0f);
    ASSERT_GT(bus->speed(), 30.0f);
    bus->setCanControl(false);
    // Taking control away only lets the bus coast, and it keeps over 80% of its speed for a
    // second; the drag is what stops it within three.
    bus->rigidbody()->setDrag(10);
    EXPECT_TRUE(h->StepUntil([&] { return bus->speed() < 0.5f; }, 3.0f)) << bus->speed();
    float z = t()->position().z;
    h->StepSeconds(2.0f);
    EXPECT_NEAR(t()->position().z, z, 0.05f);
    EXPECT_EQ(bus->appliedInput().throttle, 0.0f);  // the held throttle was ignored
}

TEST_F(Bus, CoastsWithoutControl) {
    Drive(1.0f, 0.0f, 4.0f);
    float v = bus->speed();
    bus->setCanControl(false);
    h->StepSeconds(1.0f);
    // Rolls on, a little slower: nothing pushes or brakes it.
    EXPECT_GT(bus->speed(), v * 0.8f);
    EXPECT_LT(bus->speed(), v);
}

TEST_F(Bus, PositiveSteerTurnsRight) {
    Drive(0.6f, 1.0f, 3.0f);
    EXPECT_GT(t()->position().x, 1.0f);
    EXPECT_GT(Heading(), 20.0f);
    EXPECT_GT(bus->steerAngle(), 20.0f);
    // The front wheel objects show the steering: their axles turn with it (spinning
    // does not move an axle).
    auto axleOf = [&](const char* wheel) {
        // Taking out the bus's own rotation leaves the wheel's turn relative to the body, so the
        // heading gained in the curve does not count.
        Quaternion rel = glm::inverse(t()->rotation()) * h->Get(wheel)->transform()->rotation();
        return rel * Vec3::right;
    };
    // An axle turned right by an angle a points to z = -sin(a): 20 degrees gives -0.34, past the
    // limit of -0.3. The rear axle must stay at 0.
    EXPECT_LT(axleOf("Bus/Wheels/FrontLeft").z, -0.3f);
    EXPECT_NEAR(axleOf("Bus/Wheels/RearLeft").z, 0.0f, 1e-3f);
}

TEST_F(Bus, TurnsTightEnoughToPark) {
    // Slowly at full lock: the circle it drives is small enough for a parking slot.
    Drive(0.3f, 1.0f, 1.0f);
    // Waits up to five more seconds for 8 km/h; the frame limit ends the loop if the bus never
    // gets there.
    for (int i = 0; i < 300 && bus->speed() < 8.0f; ++i) h->Step();
    float h0 = Heading();
    DriverInput in;
    in.steer = 1.0f;
    // Above 12 km/h the bus coasts, otherwise a light throttle keeps it rolling, so the circle is
    // measured at low speed.
    in.throttle = bus->speed() > 12.0f ? 0.0f : 0.2f;
    hub->Set("test", in);
    float speedSum = 0;
    int frames = 60;
    for (int i = 0; i < frames; ++i) {
        h->Step();
        speedSum += bus->speed() / 3.6f;
    }
    float turned = Mathf::DeltaAngle(h0, Heading()) * Mathf::Deg2Rad;
    ASSERT_GT(turned, 0.1f);
    // Radius is arc length over angle: the summed speeds times the frame time are the metres
    // driven. For example, 3 m over 0.25 rad is a radius of 12 m. The assertion above keeps the
    // divisor away from zero and demands a right turn.
    float radius = (speedSum * h->dt()) / turned;
    EXPECT_LT(radius, 14.0f);
}

// What a driver steering by geometry reads off the bus: its axles 7 m apart, and its
// lock, full at a standstill and less at speed.
TEST_F(Bus, TellsItsWheelbaseAndItsLockAtEverySpeed) {
    EXPECT_NEAR(bus->wheelBase(), 7.0f, 1e-3f);
    EXPECT_NEAR(bus->steerLock(), 35.0f, 0.1f);
    Drive(1.0f, 0.0f, 12.0f);
    ASSERT_GT(bus->speed(), 50.0f);
    EXPECT_LT(bus->steerLock(), 20.0f);
    EXPECT_GT(bus->steerLock(), 10.0f);
}

TEST_F(Bus, StaysOnItsWheelsInAFullLockTurnAtTopSpeed) {
    Drive(1.0f, 0.0f, 12.0f);
    ASSERT_GT(bus->speed(), 50.0f);
    DriverInput in;
    in.throttle = 1.0f;
    in.steer = 1.0f;
    hub->Set("test", in);
    float minUp = 1.0f;
    for (int i = 0; i < 6 * 60; ++i) {
        h->Step();
        minUp = std::min(minUp, t()->up().y);
    }
    // An up().y of 0.9 is a lean of about 26 degrees, taken at the worst frame; the wheels are
    // counted only at the end, and one may be off the ground.
    EXPECT_GT(minUp, 0.9f);
    EXPECT_GE(bus->wheelsOnGround(), 3);
}

TEST_F(Bus, RunsStraightAndSteadyAtSpeed) {
    Drive(1.0f, 0.0f, 10.0f);
    float maxTilt = 0;
    for (int i = 0; i < 120; ++i) {
        h->Step();
        // Measured against the identity rotation, so a drift in heading counts as well as pitch
        // and roll. This works because the bus starts out facing +Z.
        maxTilt = std::max(maxTilt, Quat::Angle(t()->rotation(), Quat::Identity()));
    }
    EXPECT_LT(maxTilt, 2.0f);
    EXPECT_NEAR(t()->position().x, 0.0f, 0.3f);
}

TEST_F(Bus, RespawnPutsItDownAtRest) {
    Drive(1.0f, 0.3f, 3.0f);
    // Replaces the held throttle, which would otherwise drive the bus away from its new place.
    Drive(0.0f, 0.0f, 0.0f);
    t()->SetPositionAndRotation({20, 0.05f, 40}, Quat::Euler(0, 90, 0));
    bus->rigidbody()->setVelocity(Vec3::zero);
    bus->rigidbody()->setAngularVelocity(Vec3::zero);
    h->StepSeconds(1.0f);
    EXPECT_NEAR(t()->position().x, 20.0f, 0.3f);
    EXPECT_NEAR(t()->position().z, 40.0f, 0.3f);
    EXPECT_NEAR(Heading(), 90.0f, 2.0f);
    EXPECT_LT(bus->speed(), 1.0f);
    EXPECT_EQ(bus->wheelsOnGround(), 4);
}

// Shifts by method name rather than by a direct call, then checks that the bus really moves
// backwards, not just that the getter changed.
TEST_F(Bus, GearComesFromTheGearControlByName) {
    bus->CallMethod("SetReverse");
    EXPECT_EQ(bus->gear(), DriveGear::Reverse);
    float z0 = t()->position().z;
    DriverInput in;  // a source that starts writing now does not undo the reverse gear
    in.throttle = 1.0f;
    hub->Set("pedals", in);
    h->StepSeconds(2.0f);
    EXPECT_LT(t()->position().z, z0 - 1.0f);
    bus->CallMethod("SetDrive");
    EXPECT_EQ(bus->gear(), DriveGear::Drive);
}

TEST_F(Bus, CameraRigWithoutATargetFollowsTheBus) {
    GameObject* rig = h->world().CreateGameObject("CamaraParent");
    // No target is set, so the rig has to find the bus by itself. The limits below are loose
    // because an easing rig lags behind a moving bus.
    rig->AddComponent<FollowCameraRig>();
    Drive(1.0f, 0.5f, 3.0f);
    EXPECT_EQ(rig->GetComponent<FollowCameraRig>()->target(), bus->gameObject());
    EXPECT_LT(V3::Distance(rig->transform()->position(), t()->position()), 3.0f);
    EXPECT_NEAR(Mathf::DeltaAngle(rig->transform()->eulerAngles().y, Heading()), 0.0f, 15.0f);
}

// The van must find four wheels by name without taking SteeringWheel for a fifth. The cart has
// neither body nor wheels: it must log both and still get through two seconds of stepping beside
// the van.
TEST(BusSetup, WheelsFoundByNameAndMissingPartsAreReported) {
    HarnessOptions o;
    Harness h(o);
    ASSERT_EQ(h.LoadScene(R"({"objects": [
      {"name": "Ground", "position": [0, -0.5, 0], "components": [
        {"type": "BoxCollider", "size": [100, 1, 100]}]},
      {"name": "Van", "position": [0, 0.05, 0], "components": [
        {"type": "Rigidbody", "mass": 1500}, {"type": "BoxCollider", "center": [0, 1, 0],
         "size": [1.8, 1, 4]}, {"type": "VehicleController", "motorForce": 6000}],
       "children": [
        {"name": "WheelFL", "position": [-0.8, 0.4, 1.4]},
        {"name": "WheelFR", "position": [0.8, 0.4, 1.4]},
        {"name": "WheelRL", "position": [-0.8, 0.4, -1.4]},
        {"name": "WheelRR", "position": [0.8, 0.4, -1.4]},
        {"name": "SteeringWheel", "position": [0, 1.2, 1]}]},
      {"name": "Cart", "components": [{"type": "VehicleController"}]}
    ]})"),
              "");
    auto& hub = h.world().system<DriverInputHub>();
    DriverInput in;
    in.throttle = 1;
    hub.Set("pedals", in);
    h.StepSeconds(2.0f);
    auto* van = h.Get<VehicleController>("Van");
    EXPECT_EQ(van->wheelCount(), 4);
    EXPECT_GT(h.Get("Van")->transform()->position().z, 2.0f);
    EXPECT_TRUE(h.Logged("VehicleController on \"Cart\": the bus has no Rigidbody"));
    EXPECT_TRUE(h.Logged("VehicleController on \"Cart\": no wheels"));
    EXPECT_EQ(h.Get<VehicleController>("Cart")->wheelCount(), 0);
}

}  // namespace
}  // namespace sr::test

namespace sr::test {
namespace {

// The keyboard and scripted controls reach the bus through the hub.
TEST_F(Bus, KeyboardAndScriptControlsDriveIt) {
    InputSystem& in = h->world().system<InputSystem>();
    in.KeyDown(KeyCode::UpArrow);
    in.KeyDown(KeyCode::D);
    // Key events show up in the hub only once a step has run, so each change of keys is followed
    // by one.
    h->Step();
    const DriverInput* keys = hub->Get("keyboard");
    ASSERT_NE(keys, nullptr);
    EXPECT_FLOAT_EQ(keys->throttle, 1.0f);
    EXPECT_FLOAT_EQ(keys->steer, 1.0f);
    h->StepSeconds(2.0f);
    EXPECT_GT(bus->speed(), 5.0f);
    EXPECT_GT(t()->position().x, 0.0f) << "D steers to the right";
    in.KeyUp(KeyCode::UpArrow);
    in.KeyUp(KeyCode::D);
    in.KeyDown(KeyCode::R);
    h->Step();
    in.KeyUp(KeyCode::R);
    h->Step();
    EXPECT_EQ(hub->gear(), DriveGear::Reverse) << "R switches the gear";

    // Scripted controls get a record of their own, so they do not overwrite what the keyboard
    // wrote.
    in.SetControl("throttle", 0.5f);
    in.SetControl("steer", -0.25f);
    h->Step();
    const DriverInput* script = hub->Get("script");
    ASSERT_NE(script, nullptr);
    EXPECT_FLOAT_EQ(script->throttle, 0.5f);
    EXPECT_FLOAT_EQ(script->steer, -0.25f);
}

// Keys the player bound in the settings file drive instead of the defaults, and the
// steering sensitivity scales how far a press turns the wheel.
TEST_F(Bus, RemappedKeysAndSteeringSensitivityReachTheHub) {
    PlayerSettings s;
    s.Bind(DriveAction::Right, {KeyCode::L});
    s.Bind(DriveAction::Throttle, {KeyCode::I});
    s.Bind(DriveAction::Gear, {KeyCode::G});
    s.steeringSensitivity = 0.5f;
    PlayerSettings::SetCurrent(s);
    InputSystem& in = h->world().system<InputSystem>();
    in.KeyDown(KeyCode::D);  // no longer bound
    in.KeyDown(KeyCode::UpArrow);
    h->Step();
    // Keys without a binding still leave a keyboard record, but one with nothing pressed in it.
    EXPECT_FLOAT_EQ(hub->Get("keyboard")->steer, 0.0f);
    EXPECT_FLOAT_EQ(hub->Get("keyboard")->throttle, 0.0f);
    in.KeyDown(KeyCode::L);
    in.KeyDown(KeyCode::I);
    in.KeyDown(KeyCode::G);
    h->Step();
    // A full press of 1 times the sensitivity of 0.5; the throttle below is not scaled.
    EXPECT_FLOAT_EQ(hub->Get("keyboard")->steer, 0.5f);
    EXPECT_FLOAT_EQ(hub->Get("keyboard")->throttle, 1.0f);
    EXPECT_EQ(hub->gear(), DriveGear::Reverse);

    in.GamepadAdded(1);
    in.GamepadAxisMoved(1, GamepadAxis::LeftX, -0.8f);
    h->Step();
    // The sensitivity scales the stick too: -0.8 times 0.5 is -0.4.
    EXPECT_FLOAT_EQ(hub->Get("gamepad")->steer, -0.4f);
    // SetCurrent is static and not tied to this world, so the defaults go back before another test
    // runs.
    PlayerSettings::SetCurrent(PlayerSettings());
}

}  // namespace
}  // namespace sr::test
