#pragma once
// What the game's data names: every string under `field` of the objects listed under
// `list`, anywhere in any JSON file of data/. A file that does not parse is a test failure.
//
//   StringsInData("components", "type")  // every component type a scene or prefab uses
//   StringsInData("states", "pose")      // every pose an animator plays
#include <set>
#include <string>

namespace sr::test {

std::set<std::string> StringsInData(const std::string& list, const std::string& field);

}  // namespace sr::test
