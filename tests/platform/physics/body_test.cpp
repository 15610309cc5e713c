/*
 * Drives rigid bodies through small JSON scenes and checks where they end up when they fall, rest,
 * slow down, are frozen on an axis, are joined or cross an ignored layer. A scene is loaded
 * through the harness, where an empty string means success, and is then stepped; results are read
 * from transforms, body properties, rays or the log. The settings tests at the end use no harness:
 * they read PhysicsSettings directly and look at the captured log.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

// The ground's top is at y = 0 (centre -0.5 plus half of its height 1), so a crate 1 unit high
// comes to rest with its centre at 0.5.
const char* kGroundAndCrate = R"({"objects": [
  {"name": "Ground", "position": [0, -0.5, 0], "components": [
    {"type": "BoxCollider", "size": [50, 1, 50]}]},
  {"name": "Crate", "position": [0, 5, 0], "components": [
    {"type": "Rigidbody", "mass": 20}, {"type": "BoxCollider", "size": [1, 1, 1]}]}
]})";

class Bodies : public EngineTest {};

TEST_F(Bodies, DynamicBodyFallsAndRestsOnTheGround) {
    ASSERT_EQ(h->LoadScene(kGroundAndCrate), "");
    Transform* crate = h->Get("Crate")->transform();
    // Half a second of free fall at 9.81 covers about 1.2 units, from 5 to roughly 3.8, which is
    // under the limit of 4.
    h->StepSeconds(0.5f);
    EXPECT_LT(crate->position().y, 4.0f);  // falling, and the transform follows
    h->StepSeconds(3.0f);
    EXPECT_NEAR(crate->position().y, 0.5f, 0.05f);
    EXPECT_NEAR(glm::length(h->Get<Rigidbody>("Crate")->velocity()), 0.0f, 0.05f);
}

TEST_F(Bodies, DragTenBringsARollingBodyToRest) {
    ASSERT_EQ(h->LoadScene(kGroundAndCrate), "");
    auto* rb = h->Get<Rigidbody>("Crate");
    // Time to land first: the drop of 4.5 units takes a little under one second.
    h->StepSeconds(2.0f);
    rb->setUseGravity(false);
    rb->setVelocity({0, 0, 20});  // 72 km/h
    h->StepSeconds(0.5f);
    float z0 = rb->transform()->position().z;
    EXPECT_GT(z0, 1.0f);
    rb->setDrag(10);
    h->StepSeconds(2.0f);
    EXPECT_LT(glm::length(rb->velocity()), 0.05f);
    float z1 = rb->transform()->position().z;
    // A body creeping at the 0.05 allowed above would move 0.05 in this second, so the limit of
    // 0.01 on the position is the stricter proof of rest.
    h->StepSeconds(1.0f);
    EXPECT_NEAR(rb->transform()->position().z, z1, 0.01f);
}

TEST_F(Bodies, RespawnPlacesTheBodyAndZeroVelocityStopsIt) {
    ASSERT_EQ(h->LoadScene(kGroundAndCrate), "");
    auto* rb = h->Get<Rigidbody>("Crate");
    h->StepSeconds(2.0f);
    rb->setVelocity({5, 0, 0});
    h->StepSeconds(0.2f);
    // Moving the transform alone leaves the old velocity of 5 in the body, so the velocity is
    // cleared right after the new pose is set. The height of 0.5 puts the crate exactly on the
    // ground.
    rb->transform()->SetPositionAndRotation({10, 0.5f, 10}, Quat::Euler(0, 90, 0));
    rb->setVelocity(Vec3::zero);
    h->StepSeconds(1.0f);
    Vector3 p = rb->transform()->position();
    EXPECT_NEAR(p.x, 10.0f, 0.05f);
    EXPECT_NEAR(p.z, 10.0f, 0.05f);
    EXPECT_NEAR(Quat::Angle(rb->transform()->rotation(), Quat::Euler(0, 90, 0)), 0.0f, 1.0f);
}

TEST_F(Bodies, IgnoredLayerPairFallsThrough) {
    ASSERT_EQ(h->LoadScene(R"({"objects": [
      {"name": "Ground", "layer": 10, "position": [0, -0.5, 0], "components": [
        {"type": "BoxCollider", "size": [50, 1, 50]}]},
      {"name": "Ghost", "layer": 9, "position": [0, 2, 0], "components": [
        {"type": "Rigidbody"}, {"type": "BoxCollider"}]},
      {"name": "Solid", "layer": 8, "position": [3, 2, 0], "components": [
        {"type": "Rigidbody"}, {"type": "BoxCollider"}]}
    ]})"),
              "");
    // The pair is given as (9, 10) and read back as (10, 9), since the order of the layers must
    // not matter. Solid on layer 8 shows that the ground still holds other layers.
    Physics::IgnoreLayerCollision(9, 10);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 9));
    h->StepSeconds(2.0f);
    // Two seconds of free fall cover nearly 20 units, so -5 leaves a wide margin.
    EXPECT_LT(h->Get("Ghost")->transform()->position().y, -5.0f);
    EXPECT_NEAR(h->Get("Solid")->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(Bodies, ConstraintsFreezeAxes) {
    ASSERT_EQ(h->LoadScene(R"({"objects": [
      {"name": "Puck", "components": [
        {"type": "Rigidbody", "useGravity": false,
         "constraints": ["FreezePositionY", "FreezeRotation"]},
        {"type": "SphereCollider"}]}
    ]})"),
              "");
    auto* rb = h->Get<Rigidbody>("Puck");
    // The names listed in the scene are combined into one bit mask.
    EXPECT_EQ(static_cast<int>(rb->constraints()), 4 | 112);
    h->Step();
    // Speed is given on a free axis and a frozen one: after one second x has grown by 1 while y is
    // still 0, and the spin has turned nothing.
    rb->setVelocity({1, 1, 0});
    rb->setAngularVelocity({0, 3, 0});
    h->StepSeconds(1.0f);
    Vector3 p = rb->transform()->position();
    EXPECT_NEAR(p.x, 1.0f, 0.05f);
    EXPECT_NEAR(p.y, 0.0f, 1e-4f);
    EXPECT_NEAR(Quat::Angle(rb->transform()->rotation(), Quat::Identity()), 0.0f, 0.01f);
}

TEST_F(Bodies, FixedJointHoldsTwoBodiesTogether) {
    // A follower pinned to a kinematic car: it rides along, in the same relative pose.
    ASSERT_EQ(h->LoadScene(R"({"objects": [
      {"name": "Car", "components": [
        {"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider", "size": [2, 1, 4]},
        {"type": "FixedJoint"}]},
      {"name": "Follower", "position": [0, 0, 3], "components": [
        {"type": "Rigidbody", "mass": 5, "isKinematic": true},
        {"type": "BoxCollider", "size": [1, 1, 1]}]}
    ]})"),
              "");
    h->Step();
    auto* follower = h->Get<Rigidbody>("Follower");
    auto* joint = h->Get<FixedJoint>("Car");
    // The follower is loaded as kinematic so that it keeps its place during the first step; as a
    // dynamic body it would start to fall before the joint holds it.
    follower->setIsKinematic(false);
    joint->setConnectedBody(follower);
    h->Step();
    EXPECT_TRUE(joint->isBuilt());
    Transform* car = h->Get("Car")->transform();
    for (int i = 0; i < 120; ++i) {
        // The car is moved by its transform a little before each step, ending at x = 5.95 and
        // turned by 59.5 degrees.
        car->setPosition({0.05f * static_cast<float>(i), 0, 0});
        car->setRotation(Quat::Euler(0, 0.5f * static_cast<float>(i), 0));
        h->Step();
    }
    // Measured in the car's own space, the expected offset stays (0, 0, 3) wherever the car has
    // gone.
    Vector3 rel = car->InverseTransformPoint(follower->transform()->position());
    // Within a few centimetres while the car turns at 30 degrees a second.
    EXPECT_NEAR(rel.x, 0.0f, 0.1f);
    // The follower has gravity, so a steady height also shows that the joint carries its weight.
    EXPECT_NEAR(rel.y, 0.0f, 0.1f);
    EXPECT_NEAR(rel.z, 3.0f, 0.1f);
    // Taking the car's body away lets go of the joint without harm; the rider falls.
    h->Get<Rigidbody>("Car")->setEnabled(false);
    h->Step(2);
    EXPECT_FALSE(joint->isBuilt());
    // Taken after the joint is gone, so only the fall that follows is measured.
    float y = follower->transform()->position().y;
    h->StepSeconds(0.5f);
    EXPECT_LT(follower->transform()->position().y, y - 0.5f);
}

TEST_F(Bodies, CollidersBelowABodyMoveWithItAndLeaveItWhenItGoes) {
    ASSERT_EQ(h->LoadScene(R"({"objects": [
      {"name": "Ground", "position": [0, -0.5, 0], "components": [
        {"type": "BoxCollider", "size": [50, 1, 50]}]},
      {"name": "Cart", "position": [0, 3, 0], "components": [{"type": "Rigidbody"}],
       "children": [{"name": "Box", "position": [0, 0.5, 0], "components": [
         {"type": "BoxCollider", "size": [2, 1, 2]}]}]}
    ]})"),
              "");
    h->StepSeconds(2.0f);
    // The child box carries the body: the root rests 0.5 under the box's centre.
    EXPECT_NEAR(h->Get("Cart")->transform()->position().y, 0.0f, 0.05f);
    auto* rb = h->Get<Rigidbody>("Cart");
    // The box sits on the child, yet it counts among the solids of the body above it.
    EXPECT_EQ(rb->solids().size(), 1u);
    rb->setEnabled(false);  // the box becomes part of the static world
    h->Step();
    RaycastHit hit;
    // The box's top is at about y = 1 and the ground's at 0, so the ray coming down meets the box
    // first.
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, &hit, 10));
    EXPECT_EQ(hit.collider->name(), "Box");
    EXPECT_EQ(hit.rigidbody(), nullptr);
}

TEST_F(Bodies, BadFieldValuesFailTheLoadWithTheFieldNamed) {
    // A load that fails returns its message; only the offending word is looked for, so the rest of
    // the wording may change.
    std::string err = h->LoadScene(R"({"objects": [
      {"name": "Crate", "components": [{"type": "Rigidbody", "constraints": ["FreezeTime"]}]}
    ]})");
    EXPECT_NE(err.find("FreezeTime"), std::string::npos) << err;
    err = h->LoadScene(R"({"objects": [
      {"name": "Crate", "components": [{"type": "BoxCollider", "size": "big"}]}
    ]})");
    EXPECT_NE(err.find("size"), std::string::npos) << err;
}

// Unlike an unknown name or a wrong type, a number out of range does not fail the load: it is
// logged and a usable value takes its place.
TEST_F(Bodies, OddValuesAreLoggedAndReplaced) {
    ASSERT_EQ(h->LoadScene(R"({"objects": [
      {"name": "Pill", "components": [
        {"type": "Rigidbody"}, {"type": "CapsuleCollider", "direction": 5}]}
    ]})"),
              "");
    h->Step(2);
    EXPECT_TRUE(h->Logged("direction 5 is not 0, 1 or 2"));
    auto* rb = h->Get<Rigidbody>("Pill");
    rb->setMass(-3);
    EXPECT_TRUE(h->Logged("mass -3 is not positive"));
    EXPECT_EQ(rb->mass(), 1.0f);
}

TEST(PhysicsSettingsRead, MalformedPartsKeepTheirDefaults) {
    PhysicsSettings s;
    // Good and bad entries are mixed on purpose: the Traffic pair must still apply although an
    // unknown layer name and a bare number stand beside it.
    s.Read(nlohmann::json::parse(R"({"layers": ["Default", "", "", "", "", "", "", "", "Player",
        "Traffic"], "ignoreCollisions": [["Traffic", "Traffic"], ["Nope", "Player"], 3],
        "gravity": [0, -20], "queriesHitTriggers": true})"),
           "test");
    // A layer's number is its place in the list counted from 0, so the tenth name is layer 9.
    EXPECT_EQ(s.NameToLayer("Traffic"), 9);
    EXPECT_FALSE(s.LayersCollide(9, 9));
    EXPECT_TRUE(s.LayersCollide(8, 9));
    // Two numbers are not a vector, so the whole gravity entry is dropped, including its -20.
    EXPECT_EQ(s.gravity.y, -9.81f);
    EXPECT_TRUE(s.queriesHitTriggers);
    EXPECT_EQ(s.NameToLayer(""), -1);
    EXPECT_TRUE(Log::Contains("ignoreCollisions must list pairs"));
    EXPECT_TRUE(Log::Contains("gravity must be [x, y, z]"));
}

TEST(PhysicsSettingsRead, TheGamesSettingsFileReadsCleanly) {
    // Captured lines outlive a test, and those left by the malformed settings above would spoil
    // the count of warnings.
    Log::ClearCaptured();
    PhysicsSettings s = PhysicsSettings::Load(SR_DATA_DIR);
    EXPECT_EQ(s.NameToLayer("Traffic"), 9);
    EXPECT_EQ(s.NameToLayer("Player"), 8);
    EXPECT_FALSE(s.queriesHitTriggers);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace sr::test
