// Parallel rays looked up together (a traffic car's middle, left and right look-ahead):
// each finds what a ray of its own would, past the caster's own body.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

// The rays start at the car's middle, x = -1, 0, 1, and run along +z through its own
// bumper, a trigger zone across all three lanes, a crate in the left lane and a ball
// (not a box: Bullet's own ray cut) in the right one.
const char* kStreet = R"({"objects": [
  {"name": "Car", "components": [{"type": "Rigidbody", "isKinematic": true}],
   "children": [{"name": "Bumper", "position": [0, 0, 1], "components": [
    {"type": "BoxCollider", "size": [3, 1, 1]}]}]},
  {"name": "Zone", "position": [0, 0, 2], "components": [
    {"type": "BoxCollider", "size": [4, 2, 0.5], "isTrigger": true}]},
  {"name": "Crate", "position": [-1, 0, 2.5], "components": [
    {"type": "BoxCollider", "size": [0.5, 1, 0.5]}]},
  {"name": "Ball", "position": [1, 0, 2], "components": [
    {"type": "SphereCollider", "radius": 0.3}]}
]})";

struct ParallelCase {
    const char* name;
    bool skipOwn;
    QueryTriggerInteraction triggers;
    float length;
    const char* expect[3];  // "" = no hit
    float distance[3];
};

void PrintTo(const ParallelCase& c, std::ostream* os) { *os << c.name; }

class ParallelRays : public EngineTest, public ::testing::WithParamInterface<ParallelCase> {};

TEST_P(ParallelRays, EachFindsWhatARayOfItsOwnFinds) {
    ASSERT_EQ(h->LoadScene(kStreet), "");
    const ParallelCase& c = GetParam();
    const Transform* own = c.skipOwn ? h->Get("Car")->transform() : nullptr;
    const Vector3 from[3] = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}};
    RaycastHit hits[3];
    const bool any = Physics::RaycastParallel(from, {0, 0, 2}, c.length, hits, own,
                                              kDefaultRaycastLayers, c.triggers);
    bool expectAny = false;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::string want = c.expect[i];
        expectAny |= !want.empty();
        EXPECT_EQ(hits[i].collider ? hits[i].collider->name() : "", want);
        if (!want.empty()) {
            EXPECT_NEAR(hits[i].distance, c.distance[i], 1e-3f);
            EXPECT_NEAR(hits[i].point.z, c.distance[i], 1e-3f);
            EXPECT_NEAR(hits[i].normal.z, -1.0f, 1e-3f);
        }
        // The nearest of a lone ray's hits that is not the caster's own.
        std::string lone;
        for (const RaycastHit& r :
             Physics::RaycastAll(from[i], {0, 0, 1}, c.length, kDefaultRaycastLayers, c.triggers))
            if (!own || !r.collider->transform()->IsChildOf(own)) {
                lone = r.collider->name();
                break;
            }
        EXPECT_EQ(lone, want);
    }
    EXPECT_EQ(any, expectAny);
}

INSTANTIATE_TEST_SUITE_P(Physics, ParallelRays,
                         ::testing::Values(ParallelCase{"PastOwnBodyAndTriggers",
                                                        true,
                                                        QueryTriggerInteraction::Ignore,
                                                        3,
                                                        {"Crate", "", "Ball"},
                                                        {2.25f, 0, 1.7f}},
                                           ParallelCase{"OwnBodyWhenNotSkipped",
                                                        false,
                                                        QueryTriggerInteraction::Ignore,
                                                        3,
                                                        {"Bumper", "Bumper", "Bumper"},
                                                        {0.5f, 0.5f, 0.5f}},
                                           ParallelCase{"TriggersWhenAsked",
                                                        true,
                                                        QueryTriggerInteraction::Collide,
                                                        3,
                                                        {"Zone", "Zone", "Ball"},
                                                        {1.75f, 1.75f, 1.7f}},
                                           ParallelCase{"TooShortForAnything",
                                                        true,
                                                        QueryTriggerInteraction::Collide,
                                                        1.5f,
                                                        {"", "", ""},
                                                        {0, 0, 0}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(EngineTest, ParallelRaysWithNoLengthOrDirectionHitNothing) {
    ASSERT_EQ(h->LoadScene(kStreet), "");
    const Vector3 from[1] = {{-1, 0, 0}};
    RaycastHit hits[1];
    hits[0].distance = 5;
    EXPECT_FALSE(Physics::RaycastParallel(from, {0, 0, 0}, 3, hits));
    EXPECT_EQ(hits[0].collider, nullptr);
    EXPECT_FALSE(Physics::RaycastParallel(from, {0, 0, 1}, 0, hits));
}

}  // namespace
}  // namespace sr::test
