// The level table: the shipped file is what the game falls back to, and a damaged or
// missing file gets one message and the built-in table, whatever is wrong with it.
#include "gameplay/LevelTable.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "support/Harness.h"

namespace sr {
namespace {

TEST(LevelTable, ShippedFileIsTheBuiltInTable) {
    test::Harness h;  // the game's own data folder
    const LevelTable& t = LevelTable::Current();
    EXPECT_EQ(t.origin(), std::string(SR_DATA_DIR) + "/levels.json");
    EXPECT_TRUE(t == LevelTable::BuiltIn());
    EXPECT_EQ(h.CountLogged(LogLevel::Warning) + h.CountLogged(LogLevel::Error), 0);
}

// Each list is the other's complement, and every level is in exactly one.
TEST(LevelTable, ListsSplitTheLevels) {
    const LevelTable t = LevelTable::Parse(R"({"levels": [
        {"number": 1, "list": "Village1", "boardsChildren": true, "childGroup": 2, "reward": 10},
        {"number": 2, "list": "City1", "boardsChildren": false, "childGroup": 1, "reward": 20},
        {"number": 3, "list": "Village1", "boardsChildren": false, "childGroup": 1, "reward": 0}],
        "secondGroupFrom": 4})",
                                           "three.json");
    EXPECT_EQ(t.origin(), "three.json");
    EXPECT_EQ(t.Count(), 3);
    EXPECT_EQ(t.City1(), std::vector<int>({2}));
    EXPECT_EQ(t.Village1(), std::vector<int>({1, 3}));
    EXPECT_TRUE(t.BoardsChildren(1));
    EXPECT_FALSE(t.BoardsChildren(2));
    EXPECT_FALSE(t.BoardsChildren(4));  // off the table: nobody boards
    EXPECT_EQ(t.ChildGroup(1), 2);
    EXPECT_EQ(t.ChildGroup(9), 0);
    EXPECT_EQ(t.Reward(2), 20);
    EXPECT_EQ(t.Reward(0), 0);
    EXPECT_TRUE(t.IsLast(3));
    EXPECT_EQ(t.SecondGroupFrom(), 4);
}

struct Damaged {
    const char* name;
    const char* text;
    const char* says;
};

class DamagedTable : public ::testing::TestWithParam<Damaged> {};

TEST_P(DamagedTable, OneMessageAndTheBuiltInTable) {
    test::Harness h;
    const Damaged& c = GetParam();
    const LevelTable t = LevelTable::Parse(c.text, "bad.json");
    EXPECT_TRUE(t == LevelTable::BuiltIn());
    EXPECT_EQ(t.origin(), "built-in");
    EXPECT_EQ(h.CountLogged(LogLevel::Error), 1);
    EXPECT_TRUE(h.Logged(std::string("bad.json: ") + c.says)) << c.says;
}

#define ENTRY(n, list, boards, reward)                                          \
    "{\"number\": " #n ", \"list\": \"" list "\", \"boardsChildren\": " #boards \
    ", \"childGroup\": 1, \"reward\": " #reward "}"

const Damaged kDamaged[] = {
    {"NotJson", R"({"levels": [)", "not valid JSON"},
    {"NotAnObject", R"([1, 2])", "not a JSON object"},
    {"NoLevels", R"({"secondGroupFrom": 1})", "\"levels\" is not a list"},
    {"EmptyLevels", R"({"levels": [], "secondGroupFrom": 1})", "\"levels\" is not a list"},
    {"OutOfOrder", "{\"levels\": [" ENTRY(2, "City1", true, 5) "], \"secondGroupFrom\": 1}",
     "level entry 1: \"number\" must be 1"},
    {"FractionalNumber",
     "{\"levels\": [{\"number\": 1.5, \"list\": \"City1\", \"boardsChildren\": true, "
     "\"childGroup\": 1, \"reward\": 5}], \"secondGroupFrom\": 1}",
     "level entry 1: \"number\" must be 1"},
    {"UnknownList",
     "{\"levels\": [" ENTRY(1, "City1", true, 5) ", " ENTRY(2, "Town", true,
                                                            5) "], \"secondGroupFrom\": 1}",
     "level entry 2: \"list\" must be"},
    {"BoardsAsText",
     "{\"levels\": [{\"number\": 1, \"list\": \"City1\", \"boardsChildren\": \"yes\", "
     "\"childGroup\": 1, \"reward\": 5}], \"secondGroupFrom\": 1}",
     "level entry 1: \"boardsChildren\""},
    {"ThirdChildGroup",
     "{\"levels\": [{\"number\": 1, \"list\": \"City1\", \"boardsChildren\": true, "
     "\"childGroup\": 3, \"reward\": 5}], \"secondGroupFrom\": 1}",
     "level entry 1: \"childGroup\" must be 1 or 2"},
    {"NegativeReward", "{\"levels\": [" ENTRY(1, "City1", true, -5) "], \"secondGroupFrom\": 1}",
     "level entry 1: \"reward\""},
    {"GroupPastTheEnd", "{\"levels\": [" ENTRY(1, "City1", true, 5) "], \"secondGroupFrom\": 3}",
     "\"secondGroupFrom\""},
    {"NoGroup", "{\"levels\": [" ENTRY(1, "City1", true, 5) "]}", "\"secondGroupFrom\""},
};

#undef ENTRY

INSTANTIATE_TEST_SUITE_P(Faults, DamagedTable, ::testing::ValuesIn(kDamaged),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(LevelTable, MissingFileWarnsOnceAndPlaysTheBuiltInTable) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sr-no-levels-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        test::Harness h({.dataDir = dir.string()});
        EXPECT_TRUE(LevelTable::Current() == LevelTable::BuiltIn());
        LevelTable::Current();  // read once per data folder, not once per question
        EXPECT_EQ(h.CountLogged(LogLevel::Warning), 1);
        EXPECT_TRUE(h.Logged((dir / "levels.json").string() + ": cannot be read"));
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sr
