// The world's paint and buildings: no two differently coloured faces of the scenery and
// of the level played lie in one plane (or a hair's breadth apart), where they would
// fight for the depth buffer and flicker as the bus drives past. Levels of every kind
// are played in both scenes, so bays, gates, stops, lines and their roads are covered.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "gameplay/PrefKeys.h"
#include "platform/render/MeshRenderer.h"
#include "support/Harness.h"
#include "support/LevelCase.h"
#include "support/ModelFaces.h"

namespace sr {
namespace {

using Case = test::LevelCase;

class WorldFaces : public ::testing::TestWithParam<Case> {};

TEST_P(WorldFaces, NoTwoDifferentFacesShareAPlane) {
    test::Harness h;
    ASSERT_EQ(test::OpenLevel(h, GetParam()), "");
    h.Step();
    std::vector<MeshRenderer*> world;
    for (const char* root : {"Ground", "Themes", "Levels"}) {
        GameObject* go = h.Get(root);
        ASSERT_NE(go, nullptr) << root;
        auto part = test::ModelRenderers(go);
        world.insert(world.end(), part.begin(), part.end());
    }
    ASSERT_GT(world.size(), 500u);
    for (const test::FaceFight& f : test::FacesThatFight(world))
        ADD_FAILURE() << f.a << " and " << f.b << " lie in one plane facing (" << f.normal.x << ", "
                      << f.normal.y << ", " << f.normal.z << ")";
}

// One level of each kind in each scene: parking, gates, stops, a race between lines and
// a car to follow.
INSTANTIATE_TEST_SUITE_P(Levels, WorldFaces,
                         ::testing::Values(Case{"City1", 1}, Case{"City1", 2}, Case{"City1", 7},
                                           Case{"City1", 9}, Case{"City1", 13},
                                           Case{"Village1", 10}, Case{"Village1", 12},
                                           Case{"Village1", 16}, Case{"Village1", 23}),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             return i.param.scene + "_Level" + std::to_string(i.param.level);
                         });

}  // namespace
}  // namespace sr
