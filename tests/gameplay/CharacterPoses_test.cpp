// The game's own motions, as the engine's pose table holds them once the game is
// registered.
#include "gameplay/CharacterPoses.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/PoseTable.h"

namespace sr {
namespace {

TEST(CharacterPoses, EveryMotionIsFiniteAndItsCyclesRepeat) {
    CharacterPoses::Install();
    const auto names = PoseTable::Names();
    ASSERT_GE(names.size(), 20u);
    for (const std::string& name : names) {
        const PoseMotion& m = *PoseTable::Find(name);
        ASSERT_GT(m.cycle, 0.0f) << name;
        for (float t : {0.0f, 0.13f, 0.4f, 1.7f}) {
            const PoseFrame f = m.At(t);
            // A cycle later the same frame; Dead, once down, stays down.
            const PoseFrame g = m.At(name == "Dead" ? t + 10.0f : t + m.cycle);
            for (int i = 0; i < kBodyPartCount; ++i) {
                for (int k = 0; k < 3; ++k) {
                    ASSERT_TRUE(std::isfinite(f.parts[i].euler[k])) << name;
                    ASSERT_TRUE(std::isfinite(f.parts[i].offset[k])) << name;
                    if (name != "Dead" || t >= m.cycle) {
                        EXPECT_NEAR(f.parts[i].euler[k], g.parts[i].euler[k], 0.05f)
                            << name << " part " << i << " at " << t;
                    }
                }
            }
        }
    }
    // A state without a pose breathes: the rest motion is Idle.
    EXPECT_EQ(PoseTable::Find(""), PoseTable::Find("Idle"));
    ASSERT_NE(PoseTable::Find("Walk"), nullptr);
    EXPECT_FLOAT_EQ(PoseTable::Find("Walk")->At(0.25f)[BodyPart::LeftLeg].euler.x, -30.0f);
}

}  // namespace
}  // namespace sr
