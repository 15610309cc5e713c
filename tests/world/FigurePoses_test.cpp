// Every pose the game's data names is a motion of the game's own table: the engine takes
// the names as text, so a misspelt one would only stand a figure still with a warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "gameplay/CharacterPoses.h"
#include "platform/anim/PoseTable.h"

namespace sr {
namespace {

TEST(FigurePoses, EveryPoseInDataIsAGameMotion) {
    CharacterPoses::Install();
    std::set<std::string> named;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            if (auto st = j.find("states"); st != j.end() && st->is_array())
                for (const auto& s : *st)
                    if (s.is_object() && s.contains("pose") && s["pose"].is_string())
                        named.insert(s["pose"].get<std::string>());
            for (const auto& [key, value] : j.items()) walk(value);
        } else if (j.is_array()) {
            for (const auto& e : j) walk(e);
        }
    };
    for (const auto& f : std::filesystem::recursive_directory_iterator(SR_DATA_DIR)) {
        if (f.path().extension() != ".json") continue;
        std::ifstream in(f.path());
        const auto doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
        ASSERT_FALSE(doc.is_discarded()) << f.path();
        walk(doc);
    }
    // The children's animator at least: its idles and its walk.
    for (const char* child : {"Idle", "Idle2", "Idle3", "Walk"}) EXPECT_TRUE(named.count(child));
    for (const std::string& pose : named)
        EXPECT_NE(PoseTable::Find(pose), nullptr)
            << "data/ names the pose \"" << pose << "\", which CharacterPoses does not hold";
}

}  // namespace
}  // namespace sr
