// What each kind of script entry reads into, and the one message each bad entry gets.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/input/InputScript.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

using nlohmann::json;
using Action = InputScript::Action;

// One row: the JSON text of a single entry and the fields it must parse into. Rows spell out
// defaults too, so a field that the JSON omits is still checked.
struct GoodEntry {
    const char* name;
    const char* entry;
    Action action;
    // Chooses which clock the test checks: frame 7 when true, 1.5 seconds when false. The row's
    // JSON has to use exactly that number.
    bool byFrame;
    const char* element;  // name read, "" for none
    // Stays None when the name is a driving control such as "steer", or when the entry has no
    // name.
    KeyCode key;
    float value;
    Vector2 point;
    int finger;
};

// googletest finds this overload by argument-dependent lookup and prints the row's name in
// failures, instead of dumping the struct's bytes.
void PrintTo(const GoodEntry& c, std::ostream* os) { *os << c.name; }

class ScriptEntryReads : public EngineTest, public ::testing::WithParamInterface<GoodEntry> {};

TEST_P(ScriptEntryReads, IntoOneEntry) {
    const GoodEntry& c = GetParam();
    InputScript s;
    // The brackets turn the single entry into the list that Parse accepts. This is an ASSERT
    // because entries()[0] is read next and would be out of bounds if nothing had loaded.
    ASSERT_EQ(s.Parse(json::parse(std::string("[") + c.entry + "]"), "t"), 1) << c.entry;
    const InputScript::Entry& e = s.entries()[0];
    EXPECT_EQ(e.action, c.action);
    EXPECT_EQ(e.byFrame, c.byFrame);
    if (c.byFrame)
        EXPECT_EQ(e.frame, 7u);
    else
        EXPECT_DOUBLE_EQ(e.time, 1.5);
    EXPECT_EQ(e.name, c.element);
    EXPECT_EQ(e.key, c.key);
    EXPECT_FLOAT_EQ(e.value, c.value);
    EXPECT_EQ(e.point, c.point);
    EXPECT_EQ(e.finger, c.finger);
    // A good entry must load without logging an error as well, so a parser that complains and
    // still accepts the entry fails here.
    EXPECT_EQ(h->CountLogged(LogLevel::Error), 0);
}

// "hold" and "release" each appear twice, since the name decides the action: "UpArrow" gives the
// key form with its KeyCode, "steer" and "gear" the control form. An omitted value reads as 1 and
// an omitted finger as 0. A negative finger is accepted, as the -2 row shows.
const GoodEntry kGood[] = {
    {"Press",
     R"({"time": 1.5, "press": "HUD/Pause"})",
     Action::Press,
     false,
     "HUD/Pause",
     KeyCode::None,
     1,
     {0, 0},
     0},
    {"KeyTap",
     R"({"frame": 7, "key": "Escape"})",
     Action::KeyTap,
     true,
     "Escape",
     KeyCode::Escape,
     1,
     {0, 0},
     0},
    {"HoldKey",
     R"({"frame": 7, "hold": "UpArrow"})",
     Action::HoldKey,
     true,
     "UpArrow",
     KeyCode::UpArrow,
     1,
     {0, 0},
     0},
    {"ReleaseKey",
     R"({"time": 1.5, "release": "UpArrow"})",
     Action::ReleaseKey,
     false,
     "UpArrow",
     KeyCode::UpArrow,
     1,
     {0, 0},
     0},
    {"HoldControl",
     R"({"time": 1.5, "hold": "steer", "value": -0.5})",
     Action::HoldControl,
     false,
     "steer",
     KeyCode::None,
     -0.5f,
     {0, 0},
     0},
    {"ReleaseControl",
     R"({"frame": 7, "release": "gear"})",
     Action::ReleaseControl,
     true,
     "gear",
     KeyCode::None,
     1,
     {0, 0},
     0},
    {"Tap",
     R"({"frame": 7, "touch": [10, 20.5]})",
     Action::Tap,
     true,
     "",
     KeyCode::None,
     1,
     {10, 20.5f},
     0},
    {"TouchDown",
     R"({"frame": 7, "touchDown": [1, 2], "finger": 3})",
     Action::TouchDown,
     true,
     "",
     KeyCode::None,
     1,
     {1, 2},
     3},
    {"TouchMove",
     R"({"time": 1.5, "touchMove": [3, 4], "finger": -2})",
     Action::TouchMove,
     false,
     "",
     KeyCode::None,
     1,
     {3, 4},
     -2},
    {"TouchUp",
     R"({"time": 1.5, "touchUp": [5, 6]})",
     Action::TouchUp,
     false,
     "",
     KeyCode::None,
     1,
     {5, 6},
     0},
};

// The lambda makes the row's name the test's suffix, so names must be unique and may hold only
// letters and digits, or googletest rejects the suite.
INSTANTIATE_TEST_SUITE_P(Kinds, ScriptEntryReads, ::testing::ValuesIn(kGood),
                         [](const auto& row) { return std::string(row.param.name); });

struct BadEntry {
    const char* name;
    // Any valid JSON value will do, not just an object, because it is pasted between two list
    // elements; text that is not valid JSON would make json::parse throw before the script parser
    // runs.
    const char* entry;
    const char* why;  // the whole reason the log gives
};

void PrintTo(const BadEntry& c, std::ostream* os) { *os << c.name; }

class ScriptEntrySkipped : public EngineTest, public ::testing::WithParamInterface<BadEntry> {};

// The bad entry stands second, between two good ones that both still load.
TEST_P(ScriptEntrySkipped, WithItsReasonAndIndex) {
    const BadEntry& c = GetParam();
    InputScript s;
    // Puts the row's entry at index 1, with a Space tap on frame 0 before it and one on frame 1
    // after it.
    std::string doc = std::string(R"([{"frame": 0, "key": "Space"}, )") + c.entry +
                      R"(, {"frame": 1, "key": "Space"}])";
    EXPECT_EQ(s.Parse(json::parse(doc), "bad.json"), 2);
    // Exactly one error: an entry that breaks a rule must not be reported a second time by a later
    // check.
    EXPECT_EQ(h->CountLogged(LogLevel::Error), 1);
    const std::string line = std::string("Input script bad.json: entry 1 skipped: ") + c.why;
    EXPECT_TRUE(h->Logged(line)) << line;
    ASSERT_EQ(s.entries().size(), 2u);
    // The last good entry is second among those loaded but keeps its place in the document, 2, so
    // a message about it points at the right spot in the script.
    EXPECT_EQ(s.entries()[1].index, 2) << "indexes count the skipped entry";
}

// Each row breaks one rule and leaves the rest of the entry valid, so the expected reason does not
// depend on the order of the checks. "steer" fails under "key" although it is a known control:
// controls can be held or released, not tapped. "touch" needs two numbers, and a name must be
// non-empty text.
const BadEntry kBad[] = {
    {"NotAnObject", "[1, 2]", "not an object"},
    {"TimeAndFrame", R"({"time": 1, "frame": 2, "key": "Space"})",
     "needs exactly one of \"time\" and \"frame\""},
    {"NoWhen", R"({"key": "Space"})", "needs exactly one of \"time\" and \"frame\""},
    {"NegativeTime", R"({"time": -1, "key": "Space"})",
     "\"time\" must be a number of seconds, 0 or more"},
    {"TimeAsText", R"({"time": "1", "key": "Space"})",
     "\"time\" must be a number of seconds, 0 or more"},
    {"NegativeFrame", R"({"frame": -3, "key": "Space"})",
     "\"frame\" must be a whole number, 0 or more"},
    {"FractionOfAFrame", R"({"frame": 1.5, "key": "Space"})",
     "\"frame\" must be a whole number, 0 or more"},
    {"FingerAsText", R"({"frame": 0, "touch": [1, 2], "finger": "one"})",
     "\"finger\" must be a whole number"},
    {"ValueAsText", R"({"frame": 0, "hold": "throttle", "value": "full"})",
     "\"value\" must be a number"},
    {"NoAction", R"({"frame": 0})",
     "needs exactly one action (press, key, hold, release, touch, touchDown, touchMove, "
     "touchUp)"},
    {"TwoActions", R"({"frame": 0, "key": "Space", "touch": [1, 2]})",
     "needs exactly one action (press, key, hold, release, touch, touchDown, touchMove, "
     "touchUp)"},
    {"PressWithoutName", R"({"frame": 0, "press": ""})", "\"press\" needs a name"},
    {"KeyByNumber", R"({"frame": 0, "key": 32})", "\"key\" needs a name"},
    {"UnknownKey", R"({"frame": 0, "key": "NoSuchKey"})",
     "no key or driving control named \"NoSuchKey\""},
    {"ControlTapped", R"({"frame": 0, "key": "steer"})",
     "no key or driving control named \"steer\""},
    {"UnknownHold", R"({"frame": 0, "hold": "Warp"})", "no key or driving control named \"Warp\""},
    {"TouchWithOneNumber", R"({"frame": 0, "touch": [1]})", "\"touch\" needs a point [x, y]"},
    {"TouchUpAsText", R"({"frame": 0, "touchUp": "here"})", "\"touchUp\" needs a point [x, y]"},
};

INSTANTIATE_TEST_SUITE_P(Rows, ScriptEntrySkipped, ::testing::ValuesIn(kBad),
                         [](const auto& row) { return std::string(row.param.name); });

// Covers failures of the document as a whole, which load no entries: an object lacking "events",
// an "events" value that is not a list, and a top level that is neither an object nor a list.
TEST_F(EngineTest, AScriptDocumentWithoutAListLoadsNothing) {
    struct Case {
        const char* doc;
        const char* message;
    } cases[] = {
        {R"({"steps": []})", "Input script d: no \"events\" list"},
        {R"({"events": {"frame": 0}})", "Input script d: the events must be a list"},
        {R"("press")", "Input script d: the events must be a list"},
    };
    for (const Case& c : cases) {
        // A fresh script for each case, so the empty check cannot be affected by an earlier parse.
        InputScript s;
        EXPECT_EQ(s.Parse(json::parse(c.doc), "d"), 0) << c.doc;
        EXPECT_TRUE(h->Logged(c.message)) << c.doc;
        EXPECT_TRUE(s.entries().empty());
    }
    InputScript s;
    // The counterpart that succeeds: an object whose "events" is a list loads just as the bare
    // list does in the tests above.
    EXPECT_EQ(s.Parse(json::parse(R"({"events": [{"frame": 0, "key": "Space"}]})"), "d"), 1);
}

}  // namespace
}  // namespace sr::test
