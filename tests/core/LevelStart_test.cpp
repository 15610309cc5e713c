// Opening a level scene: the chosen level object wakes, the chosen bus stands at the start
// point, the objectives and the checkpoint chain are ready before anyone's first frame.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "core/LevelData.h"
#include "core/PassengerScript.h"

namespace sr::test {
namespace {

TEST_F(LevelPlay, EveryFixtureLevelOpens) {
    for (const char* scene : {"Ground", "LevelParking", "LevelCheckpoints", "LevelPickupDrop",
                              "LevelRace", "LevelRespawn"}) {
        SCOPED_TRACE(scene);
        Load(scene);
        // No frame has been stepped yet, so the load alone must bring the game to GamePlay. The
        // same holds for the theme and level checks below.
        EXPECT_EQ(StaticVAriables::mGameState, eGAME_STATE::GamePlay);
        EXPECT_TRUE(h->Get("Themes/City")->activeSelf());
        EXPECT_FALSE(h->Get("Themes/Village")->activeSelf());
        EXPECT_TRUE(level()->activeSelf());
        h->Step(2);
    }
}

}  // namespace
}  // namespace sr::test
