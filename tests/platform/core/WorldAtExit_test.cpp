#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "support/Harness.h"

namespace sr::test {
namespace {

// Tools keep their world in a static and let exit tear it down. Statics made after it
// (the component look-up tables are made on first use) go first, so the world's teardown
// must not need them. The child runs this test alone, so its tables are made after its
// world, as in a tool; under the sanitizers a use after free fails it.
TEST(WorldAtExit, AWorldKeptInAStaticTearsDownAfterTheOtherStatics) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static std::unique_ptr<Harness> kept = std::make_unique<Harness>();
            const char* scene = R"({"objects": [
              {"name": "A", "components": [{"type": "BoxCollider"}],
               "children": [{"name": "B"}]}]})";
            if (!kept->LoadScene(scene).empty()) std::_Exit(3);
            kept->Step(2);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace sr::test
