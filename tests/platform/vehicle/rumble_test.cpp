// The gamepad shakes when the bus hits something: a wall, or a car's trigger carrying one
// of the listed tags; braking hard, being put somewhere else or touching another trigger
// does not shake it, and a knock is one shake, however long the bus leans on the wall.
#include <gtest/gtest.h>

#include "BusScene.h"
#include "platform/core/Log.h"
#include "platform/input/GamepadRumble.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/DriverInputHub.h"
#include "platform/vehicle/VehicleController.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

// A road with a wall across it 60 m ahead, a car's trigger and a plain trigger beside it.
const char* kStreet = R"({"objects": [
  {"name": "Ground", "position": [0, -0.5, 0], "components": [
    {"type": "BoxCollider", "size": [2000, 1, 2000]}]},
  {"name": "Wall", "position": [0, 2, 60], "components": [
    {"type": "BoxCollider", "size": [40, 4, 1]}]},
  {"name": "Car", "tag": "AICARS", "position": [30, 1, 30], "components": [
    {"type": "BoxCollider", "size": [3, 2, 5], "isTrigger": true}]},
  {"name": "Checkpoint", "tag": "Checkpoint", "position": [-30, 1, 30], "components": [
    {"type": "BoxCollider", "size": [3, 2, 5], "isTrigger": true}]},
  {"name": "Bus", "prefab": "TestBus", "position": [0, 0.05, 0], "components": [
    {"type": "ImpactRumble", "triggerTags": ["AICARS"]}]}
]})";

struct RumbleCase {
    const char* name;
    float startX;     // the bus starts here and drives straight on
    bool brakeEarly;  // full brake after 3 s, well before the wall
    bool teleport;    // put back at the start at speed, after 3 s
    int shakes;
    float strength;  // at least, for the first shake
};

void PrintTo(const RumbleCase& c, std::ostream* os) { *os << c.name; }

class ImpactRumbleTest : public ::testing::TestWithParam<RumbleCase>, protected BusScene {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Load(kStreet)); }
};

TEST_P(ImpactRumbleTest, AKnockOrTrafficShakesOnce) {
    const RumbleCase& c = GetParam();
    Transform* t = bus->transform();
    t->setPosition({c.startX, 0.05f, 0.0f});
    h->StepSeconds(1.0f);  // settle on the suspension
    ASSERT_TRUE(GamepadRumble::requests().empty());
    DriverInput in;
    in.throttle = 1.0f;
    hub->Set("test", in);
    h->StepSeconds(3.0f);
    if (c.brakeEarly) {
        in.throttle = 0.0f;
        in.brake = 1.0f;
        hub->Set("test", in);
    }
    if (c.teleport) {
        t->setPosition({c.startX, 0.05f, 0.0f});
        bus->rigidbody()->setVelocity({0.0f, 0.0f, 0.0f});
    }
    // On until well past the wall (or the car); against the wall it keeps pushing.
    h->StepSeconds(8.0f);
    ASSERT_EQ(static_cast<int>(GamepadRumble::requests().size()), c.shakes);
    if (c.shakes > 0) {
        EXPECT_GE(GamepadRumble::requests()[0].strength, c.strength);
        EXPECT_GT(GamepadRumble::requests()[0].seconds, 0.0f);
    }
    // Nobody's gamepad is plugged in here: asking is still no error.
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, ImpactRumbleTest,
    ::testing::Values(RumbleCase{"IntoTheWall", 0.0f, false, false, 1, 0.3f},
                      RumbleCase{"ThroughTraffic", 30.0f, false, false, 1, 0.8f},
                      RumbleCase{"ThroughAnotherTrigger", -30.0f, false, false, 0, 0.0f},
                      RumbleCase{"HardBrakeBeforeTheWall", 0.0f, true, false, 0, 0.0f},
                      RumbleCase{"PutBackAtTheStart", 0.0f, true, true, 0, 0.0f}),
    [](const auto& i) { return std::string(i.param.name); });

// The window's motor gets what the game asks for; nothing is asked for at strength 0.
TEST(GamepadRumble, RequestsReachTheMotorClamped) {
    Harness h;
    std::vector<RumbleRequest> got;
    GamepadRumble::SetMotor([&](const RumbleRequest& r) { got.push_back(r); });
    GamepadRumble::Request(3.0f, 0.25f);
    GamepadRumble::Request(0.0f, 0.25f);
    GamepadRumble::Request(0.5f, -1.0f);
    GamepadRumble::SetMotor(nullptr);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].strength, 1.0f);
    EXPECT_EQ(got[0].seconds, 0.25f);
    EXPECT_EQ(GamepadRumble::requests().size(), 1u);
}

}  // namespace
}  // namespace sr::test
