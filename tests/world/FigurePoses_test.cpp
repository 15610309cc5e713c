// Every pose the game's data names is a motion of the game's own table: the engine takes
// the names as text, so a misspelt one would only stand a figure still with a warning.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "gameplay/CharacterPoses.h"
#include "platform/anim/PoseTable.h"
#include "support/DataScan.h"

namespace sr {
namespace {

TEST(FigurePoses, EveryPoseInDataIsAGameMotion) {
    CharacterPoses::Install();
    const std::set<std::string> named = test::StringsInData("states", "pose");
    // The children's animator at least: its idles and its walk.
    for (const char* child : {"Idle", "Idle2", "Idle3", "Walk"}) EXPECT_TRUE(named.count(child));
    for (const std::string& pose : named)
        EXPECT_NE(PoseTable::Find(pose), nullptr)
            << "data/ names the pose \"" << pose << "\", which CharacterPoses does not hold";
}

}  // namespace
}  // namespace sr
