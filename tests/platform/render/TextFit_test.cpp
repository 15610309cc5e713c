// The font table that windowless runs measure labels with against the real font the
// renderer draws with, and the fitting rules both share.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/backends/TextCache.h"
#include "platform/ui/TextLayout.h"

namespace sr::test {
namespace {

struct Sample {
    const char* text;
    int px;
    bool bold;
};

class FontTableAgrees : public ::testing::TestWithParam<Sample> {};

// A label judged to fit without a window must fit on screen too: the table may not
// come out narrower than the font by more than a pixel or two of hinting.
TEST_P(FontTableAgrees, WithTheDrawnFont) {
    TextCache cache;
    if (!cache.Init()) GTEST_SKIP() << "no DejaVu font on this machine";
    const Sample& s = GetParam();
    int w = 0, h = 0;
    ASSERT_TRUE(cache.Measure(s.text, s.px, s.bold, w, h));
    TableFont table;
    ASSERT_TRUE(table.Select(s.px, s.bold));
    EXPECT_NEAR(table.Width(s.text), static_cast<float>(w), 2.0f + 0.02f * static_cast<float>(w));
    EXPECT_NEAR(table.LineSkip(), static_cast<float>(h), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, FontTableAgrees,
    ::testing::Values(Sample{"PLAY", 64, true}, Sample{"Let's go!", 36, true},
                      Sample{"Get every child to school on time", 40, false},
                      Sample{"Watch 5 Videos to", 34, true}, Sample{"00:00", 60, true},
                      Sample{"Subscribe & earn", 38, true}, Sample{"Near", 28, true},
                      Sample{"1234567890", 18, false}, Sample{"Caf\xc3\xa9 au lait", 24, false}),
    [](const auto& i) { return std::to_string(i.index); });

struct FitCase {
    const char* name;
    std::string text;
    TextStyle style;
    float boxW, boxH;
    bool fits;
    size_t lines;
    int pixelSize;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class FitTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTable, BreaksAndShrinksAsTheRendererDoes) {
    const FitCase& c = GetParam();
    TableFont font;
    TextFit fit = FitText(c.text, c.style, c.boxW, c.boxH, font);
    ASSERT_TRUE(fit.ok);
    EXPECT_EQ(fit.fits, c.fits) << fit.width << " x " << fit.height;
    EXPECT_EQ(fit.lines.size(), c.lines);
    EXPECT_EQ(fit.pixelSize, c.pixelSize);
}

TextStyle Px(int px, int minPx = 0) {
    TextStyle s;
    s.pixelSize = px;
    s.minPixelSize = minPx;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitTable,
    ::testing::Values(
        FitCase{"OneLine", "More", Px(40), 200, 60, true, 1, 40},
        // A box one pixel short of a line's height: the words spill over its edge.
        FitCase{"TooShortForALine", "?", Px(36), 100, 40, false, 1, 36},
        FitCase{"WrapsAtSpaces", "Mind the clock and the traffic", Px(40), 400, 200, true, 2, 40},
        FitCase{"WrappedTooTall", "Mind the clock and the traffic", Px(40), 400, 60, false, 2, 40},
        FitCase{"ExplicitBreaks", "Watch 5 Videos to\nUnlock the Car", Px(34), 400, 130, true, 2,
                34},
        // One word cannot be broken: wider than its box, it never fits.
        FitCase{"LongWord", "Schoolbusdriver", Px(40), 100, 300, false, 1, 40},
        FitCase{"BestFitShrinks", "Mind the clock and the traffic", Px(40, 20), 400, 60, true, 1,
                25},
        FitCase{"BestFitStopsAtItsFloor", "Mind the clock and the traffic", Px(40, 36), 400, 60,
                false, 2, 36}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace sr::test
