#pragma once
// Interface helpers for tests: press an element by name as a finger would, read texts
// and active flags.
//
//   ASSERT_TRUE(test::Press(h->world(), "Play"));
//   EXPECT_EQ(test::TextOf(h->world(), "GameplayTimer"), "02:06");
#include <gtest/gtest.h>

#include <string>

namespace sr {
class World;
}

namespace sr::test {

// A full pointer press (down, then up) at the centre of the active element found by name
// or path. Fails, saying why, when there is no such active element, it sits on no enabled
// canvas, or something else takes touches at its centre.
::testing::AssertionResult Press(World& w, const std::string& nameOrPath);

// The text of the Text on the object found by name or path (active or not). An empty
// string and a test failure when there is none.
std::string TextOf(World& w, const std::string& nameOrPath);

// Whether the object found by name or path is active in the hierarchy; a test failure
// (and false) when there is no such object.
bool IsActive(World& w, const std::string& nameOrPath);

}  // namespace sr::test
