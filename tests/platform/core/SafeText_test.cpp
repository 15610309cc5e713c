// Outside text on its way to the terminal and the log: nothing in it acts on the
// terminal or starts a line of its own, and a wall of it is cut short.
#include "platform/core/SafeText.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"

namespace sr {
namespace {

struct ShownCase {
    const char* name;
    std::string text;
    std::string shown;
};

class SafeTextShown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(SafeTextShown, EscapesWhatWouldActOnATerminal) {
    EXPECT_EQ(SafeText::Shown(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SafeTextShown,
    ::testing::Values(ShownCase{"Plain", "https://example.org/a?b=1", "https://example.org/a?b=1"},
                      ShownCase{"ForgedLine", "x\n[error] forged\r\n", "x\\n[error] forged\\r\\n"},
                      ShownCase{"WindowTitle", "\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
                      ShownCase{"ClearScreen", "\x1b[2J\x1b[H", "\\x1b[2J\\x1b[H"},
                      ShownCase{"EightBitControl",
                                "a\xc2\x9b"
                                "2Jb",
                                "a\\xc2\\x9b2Jb"},
                      ShownCase{"BrokenUtf8", "a\xff\xc3(b\xe2\x82", "a\\xff\\xc3(b\\xe2\\x82"},
                      ShownCase{"OverlongSlash", "\xc0\xaf", "\\xc0\\xaf"},
                      ShownCase{"Utf8Kept", "Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x9a\x8c",
                                "Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x9a\x8c"},
                      ShownCase{"Backslash", "a\\nb", "a\\\\nb"},
                      ShownCase{"Nul", std::string("a\0b", 3), "a\\x00b"},
                      ShownCase{"Long", std::string(500000, 'y'),
                                std::string(SafeText::kMaxShown, 'y') + "... (500000 bytes)"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(SafeText, ACutNeverSplitsACharacterIntoSomethingElse) {
    // 199 bytes, then a two-byte character across the cut.
    const std::string text = std::string(199, 'a') + "\xc3\xa9" + "zz";
    const std::string shown = SafeText::Shown(text);
    EXPECT_EQ(shown, std::string(199, 'a') + "\\xc3... (203 bytes)");
}

// The log holds whatever it is given as one line: a message that carries a line break or
// an escape from outside is escaped on the way in, and a huge one is cut.
TEST(SafeText, EveryLogLineIsOneLineOfPrintableText) {
    Log::ClearCaptured();
    Log::Warning("Link {} refused", "a\n[error] forged\x1b[2J");
    Log::Warning("Link {} refused", std::string(500000, 'l'));
    Log::Warning("Quoted \"as\\written\"");
    const auto lines = Log::Captured();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Link a\\n[error] forged\\x1b[2J refused");
    EXPECT_LT(lines[1].text.size(), SafeText::kMaxLogLine + 40);
    EXPECT_NE(lines[1].text.find("... (500013 bytes)"), std::string::npos);
    EXPECT_EQ(lines[2].text, "Quoted \"as\\written\"");
}

}  // namespace
}  // namespace sr
