/*
 * Checks how FollowCameraRig trails its target, in a scene loaded afresh for each test. The first
 * step puts the rig on the car at once; later steps ease its position and heading, so the gap is
 * measured after one step and again after two seconds. Enabling the rig again makes the next step
 * jump as the first one did.
 */
#include <gtest/gtest.h>

#include "platform/vehicle/FollowCameraRig.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

const char* kRig = R"({"objects": [
  {"name": "Car", "position": [10, 0, 5], "rotation": [0, 90, 0]},
  {"name": "CamaraParent", "tag": "CamaraParent", "components": [
    {"type": "FollowCameraRig", "target": {"ref": "Car"}, "positionDamping": 6,
     "headingDamping": 3}],
   "children": [{"name": "Pivot", "position": [0, 3, -8]}]}
]})";

// Heading in degrees: 0 along +Z and 90 along +X, from -180 to 180.
float Yaw(const Transform* t) {
    Vector3 f = t->forward();
    return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
}

TEST_F(EngineTest, RigJumpsToTheTargetThenEasesAfterIt) {
    ASSERT_EQ(h->LoadScene(kRig), "");
    Transform* car = h->Get("Car")->transform();
    Transform* rig = h->Get("CamaraParent")->transform();
    h->Step();
    EXPECT_NEAR(V3::Distance(rig->position(), car->position()), 0.0f, 1e-4f);
    EXPECT_NEAR(Yaw(rig), 90.0f, 0.01f);

    car->setPosition({10, 0, 25});
    car->setRotation(Quat::Euler(0, 180, 0));
    h->Step();
    float d1 = V3::Distance(rig->position(), car->position());
    // The car moved 20 m, from z 5 to 25, so one step must close some of the gap but less than a
    // quarter of it.
    EXPECT_GT(d1, 15.0f);  // eased, not jumped
    EXPECT_LT(d1, 20.0f);
    h->StepSeconds(2.0f);
    EXPECT_NEAR(V3::Distance(rig->position(), car->position()), 0.0f, 0.05f);
    // A heading near 180 may also read as -180; DeltaAngle sees no difference there, where plain
    // subtraction would give 360.
    EXPECT_NEAR(std::fabs(Mathf::DeltaAngle(Yaw(rig), 180.0f)), 0.0f, 0.5f);
    // Only the heading: the rig stays upright whatever the car does.
    car->setRotation(Quat::Euler(20, 180, 10));
    h->StepSeconds(2.0f);
    EXPECT_NEAR(rig->up().y, 1.0f, 1e-4f);
    // The pivot below it carries the view's offset along.
    Vector3 pivot = h->Get("CamaraParent/Pivot")->transform()->position();
    EXPECT_NEAR(pivot.z, 25.0f + 8.0f, 0.1f);  // behind the car, which faces -Z
}

TEST_F(EngineTest, DisabledRigStaysAndSnapsBackWhenEnabled) {
    ASSERT_EQ(h->LoadScene(kRig), "");
    Transform* car = h->Get("Car")->transform();
    Transform* rig = h->Get("CamaraParent")->transform();
    auto* follow = h->Get<FollowCameraRig>("CamaraParent");
    h->Step();
    follow->setEnabled(false);
    car->setPosition({-40, 0, 0});
    h->StepSeconds(1.0f);
    EXPECT_NEAR(rig->position().x, 10.0f, 1e-4f);
    follow->setEnabled(true);
    h->Step();
    EXPECT_NEAR(rig->position().x, -40.0f, 1e-4f);
}

}  // namespace
}  // namespace sr::test
