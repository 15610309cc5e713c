// Scenery moved by a script, by its parent or by a new parent: after the next step rays
// find it where it now stands, and the frame draws it there.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderQueue.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

// A wall 10 units ahead of the origin on a post on a base, and an empty stand further on.
const char* kStreet = R"({"objects": [
  {"name": "Base", "children": [
    {"name": "Post", "position": [0, 0, 10], "children": [
      {"name": "Wall", "components": [
        {"type": "BoxCollider", "size": [4, 4, 1]}, {"type": "MeshRenderer"}]}]}]},
  {"name": "Stand", "position": [0, 0, 30]}
]})";

struct MoveCase {
    const char* name;
    void (*move)(Harness&);
    float wallZ;        // where the wall's centre stands afterwards
    float hitDistance;  // of a ray from the origin along +Z; < 0: nothing in the way
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

Transform* T(Harness& h, const char* path) { return h.Get(path)->transform(); }

const MoveCase kMoves[] = {
    {"MovedByScript",
     [](Harness& h) {
         T(h, "Base/Post/Wall")->setPosition({0, 0, 20});
     },
     20, 19.5f},
    {"ParentMoved",
     [](Harness& h) {
         T(h, "Base/Post")->setLocalPosition({0, 0, 15});
     },
     15, 14.5f},
    {"GrandparentMoved",
     [](Harness& h) {
         T(h, "Base")->Translate({0, 0, 5});
     },
     15, 14.5f},
    {"ParentTurnedEdgeOn",
     [](Harness& h) {
         T(h, "Base/Post")->Rotate({0, 90, 0});
     },
     10, 8.0f},
    {"ParentMovedTwiceBetweenSteps",
     [](Harness& h) {
         T(h, "Base/Post")->setLocalPosition({0, 0, 15});
         T(h, "Base/Post")->setLocalPosition({0, 0, 18});
     },
     18, 17.5f},
    {"ReadBackBetweenTwoMovesOfTheParent",
     [](Harness& h) {
         T(h, "Base/Post")->setLocalPosition({0, 0, 15});
         (void)T(h, "Base/Post/Wall")->position();
         T(h, "Base/Post")->setLocalPosition({0, 0, 18});
     },
     18, 17.5f},
    {"PutOnAnotherStand",
     [](Harness& h) { T(h, "Base/Post/Wall")->SetParent(T(h, "Stand"), false); }, 30, 29.5f},
    {"CarriedByItsNewStand",
     [](Harness& h) {
         T(h, "Base/Post/Wall")->SetParent(T(h, "Stand"));
         T(h, "Stand")->setLocalPosition({0, 0, 40});
     },
     20, 19.5f},
    {"MovedWhileTurnedOff",
     [](Harness& h) {
         h.Get("Base/Post")->SetActive(false);
         h.Step();
         T(h, "Base")->setLocalPosition({0, 0, 15});
         h.Get("Base/Post")->SetActive(true);
     },
     25, 24.5f},
    {"ParentDestroyed", [](Harness& h) { h.world().Destroy(h.Get("Base/Post")); }, 0, -1.0f},
};

class MovedScenery : public EngineTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MovedScenery, RaysAndTheFrameFindItWhereItNowStands) {
    const MoveCase& c = GetParam();
    ASSERT_EQ(h->LoadScene(kStreet), "");
    h->Step(2);
    std::vector<RenderItem> items;
    GatherRenderItems(h->world(), items);  // last frame's items, kept
    ASSERT_EQ(items.size(), 1u);
    GetParam().move(*h);
    h->Step();

    RaycastHit hit;
    const bool any = Physics::Raycast({0, 0, 0}, {0, 0, 1}, &hit, 100);
    if (c.hitDistance < 0) {
        EXPECT_FALSE(any);
    } else {
        ASSERT_TRUE(any);
        EXPECT_EQ(hit.collider->name(), "Wall");
        EXPECT_NEAR(hit.distance, c.hitDistance, 1e-3f);
    }

    GatherRenderItems(h->world(), items);
    if (c.hitDistance < 0) {
        EXPECT_TRUE(items.empty());
    } else {
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].renderer->gameObject()->name(), "Wall");
        EXPECT_NEAR(items[0].center.z, c.wallZ, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, MovedScenery, ::testing::ValuesIn(kMoves),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace sr::test
