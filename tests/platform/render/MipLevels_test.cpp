// The smaller pictures of a texture's mipmap chain, made on the CPU: sizes as GL expects
// them level by level down to 1x1 (a chain of another size leaves the texture unusable,
// drawn black), and each pixel the mean of the block it covers.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include "platform/render/Pixels.h"

namespace sr {
namespace {

Pixels Filled(int w, int h, uint8_t (*colour)(int x, int y, int c)) {
    Pixels p;
    p.width = w;
    p.height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) p.rgba.push_back(colour(x, y, c));
    return p;
}

struct ChainCase {
    int w, h;
    std::vector<std::pair<int, int>> levels;  // after the first, down to 1x1
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.w << "x" << c.h; }

class MipChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(MipChain, LevelsAreSizedAsGlSizesThem) {
    const ChainCase& c = GetParam();
    Pixels p = Filled(c.w, c.h, [](int, int, int) -> uint8_t { return 7; });
    std::vector<std::pair<int, int>> got;
    while (p.width > 1 || p.height > 1) {
        p = p.Halved();
        ASSERT_EQ(p.rgba.size(), static_cast<size_t>(p.width) * p.height * 4);
        got.emplace_back(p.width, p.height);
    }
    EXPECT_EQ(got, c.levels);
    EXPECT_EQ(p.rgba, (std::vector<uint8_t>{7, 7, 7, 7})) << "a flat picture stays flat";
}

INSTANTIATE_TEST_SUITE_P(Sizes, MipChain,
                         ::testing::Values(ChainCase{8, 8, {{4, 4}, {2, 2}, {1, 1}}},
                                           ChainCase{8, 2, {{4, 1}, {2, 1}, {1, 1}}},
                                           ChainCase{1, 4, {{1, 2}, {1, 1}}},
                                           ChainCase{5, 3, {{2, 1}, {1, 1}}},
                                           ChainCase{1024,
                                                     400,
                                                     {{512, 200},
                                                      {256, 100},
                                                      {128, 50},
                                                      {64, 25},
                                                      {32, 12},
                                                      {16, 6},
                                                      {8, 3},
                                                      {4, 1},
                                                      {2, 1},
                                                      {1, 1}}},
                                           ChainCase{1, 1, {}}));

TEST(MipLevels, EachPixelIsTheRoundedMeanOfItsBlock) {
    // Channel c of pixel (x, y): distinct per pixel and channel, alpha included.
    Pixels p = Filled(4, 2, [](int x, int y, int c) -> uint8_t {
        return static_cast<uint8_t>(10 * x + 100 * y + c);
    });
    Pixels half = p.Halved();
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    // Left block: x 0-1, y 0-1 -> (0 + 10 + 100 + 110) / 4 = 55; right: x 2-3 -> 75.
    EXPECT_EQ(half.rgba, (std::vector<uint8_t>{55, 56, 57, 58, 75, 76, 77, 78}));

    // Rounded, not cut: 0, 0, 0 and 2 average to 0.5, which is 1.
    Pixels q = Filled(2, 2, [](int x, int y, int) -> uint8_t { return x && y ? 2 : 0; });
    EXPECT_EQ(q.Halved().rgba, (std::vector<uint8_t>{1, 1, 1, 1}));
    // Full white stays full white.
    Pixels w = Filled(2, 2, [](int, int, int) -> uint8_t { return 255; });
    EXPECT_EQ(w.Halved().rgba, (std::vector<uint8_t>{255, 255, 255, 255}));
}

}  // namespace
}  // namespace sr
