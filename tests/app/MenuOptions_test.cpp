// The menu flags of the command line: the front end by name and the autopilot's level
// count, each refused with exit code 2 when it cannot mean anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HostOptions.h"

namespace sr::test {
namespace {

// args holds only the flags: each test puts the program name in front, as a real command line has
// it.
struct FlagCase {
    const char* name;
    std::vector<std::string> args;
    int code;  // -1: the run goes on
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure, not
// the raw bytes of the struct.
void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }

class MenuFlags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(MenuFlags, AreCheckedBeforeTheRun) {
    // The pointers in argv point into these strings, so args must be complete before the loop
    // takes them: a later insert could move the strings. No null pointer closes argv here, so the
    // count alone marks its end.
    std::vector<std::string> args = {"schoolrun"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    HostOptions o;
    // Keeps the messages of refused cases out of the test output. The capture must be ended below
    // before another can begin.
    testing::internal::CaptureStderr();
    EXPECT_EQ(ParseCommandLine(static_cast<int>(argv.size()), argv.data(), o), GetParam().code);
    testing::internal::GetCapturedStderr();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuFlags,
    ::testing::Values(
        FlagCase{"StateDriven", {"--headless", "--front-end", "state-driven"}, -1},
        FlagCase{"PageList", {"--headless", "--front-end", "page-list"}, -1},
        FlagCase{"UnknownFrontEnd", {"--headless", "--front-end", "grid"}, 2},
        FlagCase{
            "LevelsWithTheAutopilot", {"--headless", "--autopilot", "--autopilot-levels", "3"}, -1},
        FlagCase{"LevelsWithoutTheAutopilot", {"--headless", "--autopilot-levels", "3"}, 2},
        FlagCase{"LevelsOnOneLevel",
                 {"--headless", "--autopilot", "--scene", "City1", "--autopilot-levels", "3"},
                 2},
        FlagCase{"NoLevels", {"--headless", "--autopilot", "--autopilot-levels", "0"}, 2},
        FlagCase{"MoreLevelsThanTheGameHas",
                 {"--headless", "--autopilot", "--autopilot-levels", "26"},
                 2},
        FlagCase{"ExtraTimeWithTheAutopilot",
                 {"--headless", "--autopilot", "--scene", "City1", "--autopilot-extra-time"},
                 -1},
        FlagCase{"ExtraTimeWithoutTheAutopilot", {"--headless", "--autopilot-extra-time"}, 2}),
    [](const auto& i) { return std::string(i.param.name); });

// The table's cases register as Cases/MenuFlags, so this plain test forms a suite of its own.
TEST(MenuFlags, TheLevelCountAndTheFrontEndReachTheOptions) {
    std::vector<std::string> args = {"schoolrun",          "--headless", "--autopilot",
                                     "--autopilot-levels", "4",          "--front-end",
                                     "state-driven"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    HostOptions o;
    ASSERT_EQ(ParseCommandLine(static_cast<int>(argv.size()), argv.data(), o), -1);
    EXPECT_EQ(o.autopilotLevels, 4);
    EXPECT_EQ(o.frontEnd, "state-driven");
}

}  // namespace
}  // namespace sr::test
