/*
 * Casts rays and lines into small scenes and checks which collider they report, how far away, and
 * with which body and transform. Most tests share one road scene along +Z, so expected distances
 * follow from the near faces of its boxes. The table covers range, layer mask and trigger handling
 * for a single ray; the tests after it cover lists of hits, colliders that move, origins inside a
 * box and very long boxes. Some cast right after loading or switching an object on, with no step
 * between, so those changes must reach the queries at once.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

// A trigger zone 3 units ahead, a solid wall 5 units ahead on layer 9, and a car body
// on the far side.
const char* kRoad = R"({"objects": [
  {"name": "Zone", "position": [0, 0, 3], "components": [
    {"type": "BoxCollider", "size": [4, 4, 1], "isTrigger": true}]},
  {"name": "Wall", "position": [0, 0, 5], "layer": 9, "components": [
    {"type": "BoxCollider", "size": [4, 4, 1]}]},
  {"name": "Car", "position": [0, 0, 9], "components": [
    {"type": "Rigidbody", "isKinematic": true}],
   "children": [{"name": "Body", "position": [0, 0, 0.5], "components": [
    {"type": "BoxCollider", "size": [2, 2, 2]}]}]}
]})";

// One ray from the origin along +Z; expectDistance is not looked at when no hit is expected.
struct RayCase {
    const char* name;
    float maxDistance;
    int layerMask;
    QueryTriggerInteraction triggers;
    const char* expectHit;  // "" = no hit
    float expectDistance;
};

class Rays : public EngineTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(Rays, HitTheRightCollider) {
    ASSERT_EQ(h->LoadScene(kRoad), "");
    const RayCase& c = GetParam();
    RaycastHit hit;
    // The direction is 2 long on purpose: distances must still come out in world units, 4.5 to the
    // wall and not 2.25.
    bool any = Physics::Raycast({0, 0, 0}, {0, 0, 2}, &hit, c.maxDistance, c.layerMask, c.triggers);
    if (std::string(c.expectHit).empty()) {
        EXPECT_FALSE(any);
        return;
    }
    ASSERT_TRUE(any);
    ASSERT_NE(hit.collider, nullptr);
    EXPECT_EQ(hit.collider->name(), c.expectHit);
    EXPECT_NEAR(hit.distance, c.expectDistance, 1e-3f);
    // The ray starts at the origin and runs along +Z, so the hit point's z equals the distance,
    // and the normal of a near face points back along -Z.
    EXPECT_NEAR(hit.point.z, c.expectDistance, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
}

// Near faces are the centre less half the depth: Zone 3 - 0.5 = 2.5, Wall 5 - 0.5 = 4.5, Body 9 +
// 0.5 - 1 = 8.5. A reach of 4 therefore ends before the wall, and ~(1 << 9) clears just the wall's
// layer, letting the ray through to the car.
INSTANTIATE_TEST_SUITE_P(
    Physics, Rays,
    ::testing::Values(RayCase{"StopsAtSolidPassesTrigger", 100, kDefaultRaycastLayers,
                              QueryTriggerInteraction::UseGlobal, "Wall", 4.5f},
                      RayCase{"SeesTriggerWhenAsked", 100, kDefaultRaycastLayers,
                              QueryTriggerInteraction::Collide, "Zone", 2.5f},
                      RayCase{"TooShort", 4.0f, kDefaultRaycastLayers,
                              QueryTriggerInteraction::UseGlobal, "", 0},
                      RayCase{"MaskSkipsWallLayer", 100, ~(1 << 9), QueryTriggerInteraction::Ignore,
                              "Body", 8.5f},
                      RayCase{"InfiniteDistance", kInfinity, kDefaultRaycastLayers,
                              QueryTriggerInteraction::Ignore, "Wall", 4.5f},
                      RayCase{"EmptyMask", 100, 0, QueryTriggerInteraction::Collide, "", 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(EngineTest, RayHitOnABodysChildNamesTheChildAndItsBody) {
    ASSERT_EQ(h->LoadScene(kRoad), "");
    RaycastHit hit;
    // The origin at z = 7 is already past the wall, whose back face is at 5.5.
    ASSERT_TRUE(Physics::Raycast({0, 0, 7}, {0, 0, 1}, &hit, 10));
    EXPECT_EQ(hit.collider->name(), "Body");
    EXPECT_EQ(hit.rigidbody(), h->Get<Rigidbody>("Car"));
    // The transform is that of the child that was hit, while rigidbody() gives the body on its
    // parent.
    EXPECT_EQ(hit.transform(), h->Get("Car/Body")->transform());
}

TEST_F(EngineTest, RaycastAllListsHitsNearestFirst) {
    ASSERT_EQ(h->LoadScene(kRoad), "");
    // Asking for triggers adds the zone, so the hits lie at 2.5, 4.5 and 8.5.
    auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, kAllLayers,
                                    QueryTriggerInteraction::Collide);
    std::vector<std::string> names;
    for (auto& hh : hits) names.push_back(hh.collider->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Zone", "Wall", "Body"}));
}

TEST_F(EngineTest, RaysFollowCollidersMovedByTheirTransform) {
    // A cross line shown and moved at run time: rays see it after the next step.
    ASSERT_EQ(h->LoadScene(kRoad), "");
    GameObject* wall = h->Get("Wall");
    wall->transform()->setPosition({0, 0, 20});
    h->Step(2);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, &hit, 100, ~(1 << 9)));
    EXPECT_EQ(hit.collider->name(), "Body");
    wall->SetActive(false);
    // Moved to the front while switched off: the wall must stay invisible to rays even though it
    // is now the nearest.
    wall->transform()->setPosition({0, 0, 1});
    h->Step();
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, &hit, 100), true);
    EXPECT_EQ(hit.collider->name(), "Body");
    wall->SetActive(true);
    // No step runs after the wall is switched on, so activation itself has to place the collider
    // at its new position; its near face is at 1 - 0.5 = 0.5.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, &hit, 100));
    EXPECT_EQ(hit.collider->name(), "Wall");
    EXPECT_NEAR(hit.distance, 0.5f, 1e-3f);
}

TEST_F(EngineTest, RayStartingInsideAColliderDoesNotHitIt) {
    // A traffic car's ray origin may sit inside its own box.
    ASSERT_EQ(h->LoadScene(kRoad), "");
    RaycastHit hit;
    // The origin is the centre of the car's box, and nothing lies beyond it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 9.5f}, {0, 0, 1}, &hit, 100));
    // Looking back, the ray leaves its own box unreported and meets the wall.
    ASSERT_TRUE(Physics::Raycast({0, 0, 9.5f}, {0, 0, -1}, &hit, 100));
    EXPECT_EQ(hit.collider->name(), "Wall");
}

TEST_F(EngineTest, ShortRaysOntoALongRoadAlwaysHit) {
    // The bus's wheels cast rays under a metre long onto roads hundreds of metres long,
    // tilted boxes included.
    ASSERT_EQ(h->LoadScene(R"({"objects": [
      {"name": "Road", "position": [0, -0.5, 0], "components": [
        {"type": "BoxCollider", "size": [600, 1, 600]}]},
      {"name": "Ramp", "position": [1000, 0, 0], "rotation": [0, 0, 5], "components": [
        {"type": "BoxCollider", "size": [400, 1, 40]}]}
    ]})"),
              "");
    // Misses are counted rather than asserted one by one, so a failure gives one total instead of
    // hundreds of messages.
    int misses = 0;
    for (int i = 0; i < 400; ++i) {
        // The starting points cross the road diagonally, x from -290 to about 288.6 and z from 283
        // to about -263.6, all within its edges at 300.
        float x = -290.0f + 1.45f * static_cast<float>(i);
        float z = 283.0f - 1.37f * static_cast<float>(i);
        RaycastHit hit;
        // The road's top is at 0, so a ray of 0.9 from a height of 0.85 has only 0.05 to spare.
        if (!Physics::Raycast({x, 0.85f, z}, {0, -1, 0}, &hit, 0.9f) ||
            std::fabs(hit.distance - 0.85f) > 1e-3f || hit.normal.y < 0.999f)
            ++misses;
        Vector3 above{1000.0f + 0.3f * static_cast<float>(i - 200), 30.0f, 0.0f};
        // The ramp is tilted by 5 degrees, and the cosine of that is about 0.996; hence the looser
        // limit of 0.99 on the normal.
        if (!Physics::Raycast(above, {0, -1, 0}, &hit, 60.0f) || hit.normal.y < 0.99f) ++misses;
    }
    EXPECT_EQ(misses, 0);
}

TEST_F(EngineTest, LinecastStopsAtItsEnd) {
    ASSERT_EQ(h->LoadScene(kRoad), "");
    // This line crosses the trigger zone but ends before the wall at 4.5, so the zone does not
    // count as a hit; the next one ends inside the wall.
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 4}));
    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 5}));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, nullptr, 10));  // no direction
}

}  // namespace
}  // namespace sr::test
