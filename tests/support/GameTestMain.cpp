// The game's test programs' main: registers the game as the real host does, then runs
// the tests.
#include <gtest/gtest.h>

#include "app/Registration.h"

int main(int argc, char** argv) {
    sr::RegisterGame();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
