/*
 * Checks DriverInputHub by itself, with no world around it. Sources write named records through
 * Set, and Combined merges them into one input. The gear is held beside the records and outlives
 * them; a record moves it only when that record's own gear changes. Each test makes its own hub,
 * so the order of the tests does not matter.
 */
#include <gtest/gtest.h>

#include "platform/vehicle/DriverInputHub.h"

namespace sr::test {
namespace {

DriverInput In(float steer, float throttle, float brake, bool hand = false,
               DriveGear g = DriveGear::Drive) {
    DriverInput d;
    d.steer = steer;
    d.throttle = throttle;
    d.brake = brake;
    d.handbrake = hand;
    d.gear = g;
    return d;
}

TEST(DriverInputHub, CombinesItsSources) {
    DriverInputHub hub;
    EXPECT_EQ(hub.Combined(), DriverInput{});
    hub.Set("keyboard", In(-0.5f, 0.2f, 0.0f));
    hub.Set("touch", In(-0.8f, 0.9f, 0.3f, true));
    DriverInput c = hub.Combined();
    // -0.5 and -0.8 add up to -1.3, held at -1. Pedals take the larger value instead: 0.2 and 0.9
    // give 0.9.
    EXPECT_FLOAT_EQ(c.steer, -1.0f);  // summed, clamped
    EXPECT_FLOAT_EQ(c.throttle, 0.9f);
    EXPECT_FLOAT_EQ(c.brake, 0.3f);
    EXPECT_TRUE(c.handbrake);
    hub.Set("touch", In(0.3f, 0.0f, 0.0f));  // overwrites its own record only
    c = hub.Combined();
    EXPECT_FLOAT_EQ(c.steer, -0.2f);
    EXPECT_FLOAT_EQ(c.throttle, 0.2f);
    EXPECT_FALSE(c.handbrake);
    hub.Release("keyboard");
    EXPECT_EQ(hub.sources(), std::vector<std::string>{"touch"});
    EXPECT_EQ(hub.Get("keyboard"), nullptr);
    EXPECT_FLOAT_EQ(hub.Combined().steer, 0.3f);
}

TEST(DriverInputHub, CleansValuesOnTheWayIn) {
    DriverInputHub hub;
    // NaN fails every ordered comparison, so a plain range clamp could let it through; it has to
    // end up as 0.
    hub.Set("pad", In(3.0f, -1.0f, std::nanf(""), false));
    const DriverInput* r = hub.Get("pad");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->steer, 1.0f);
    EXPECT_EQ(r->throttle, 0.0f);
    EXPECT_EQ(r->brake, 0.0f);
}

TEST(DriverInputHub, GearFollowsTheLatestChange) {
    DriverInputHub hub;
    hub.SetGear(DriveGear::Reverse);   // the dashboard
    hub.Set("keyboard", In(0, 1, 0));  // first record: no change
    EXPECT_EQ(hub.gear(), DriveGear::Reverse);
    hub.Set("keyboard", In(0, 1, 0));  // same gear again: no change
    EXPECT_EQ(hub.gear(), DriveGear::Reverse);
    // Reverse comes first because the record already holds Drive: writing Drive again would be no
    // change.
    hub.Set("keyboard", In(0, 1, 0, false, DriveGear::Reverse));  // keyboard shifts
    hub.Set("keyboard", In(0, 1, 0, false, DriveGear::Drive));
    EXPECT_EQ(hub.gear(), DriveGear::Drive);
    EXPECT_EQ(hub.Combined().gear, DriveGear::Drive);
    hub.ReleaseAll();
    EXPECT_TRUE(hub.sources().empty());
    EXPECT_EQ(hub.gear(), DriveGear::Drive);  // letting go keeps the gear
}

}  // namespace
}  // namespace sr::test
