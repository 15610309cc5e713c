#include "platform/backends/UiAtlas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/backends/AtlasPacker.h"

namespace sr::test {
namespace {

// ---- placing rectangles ----

struct Put {
    int w, h;
    bool transient;
    int page;  // where it must land; -1: refused
};
struct PackCase {
    const char* name;
    int pageSize, maxPages;
    std::vector<Put> puts;
};

class PackerTable : public ::testing::TestWithParam<PackCase> {};

bool Overlap(const AtlasSlot& a, const AtlasSlot& b, int pad) {
    return a.page == b.page && a.x - pad < b.x + b.w + pad && b.x - pad < a.x + a.w + pad &&
           a.y - pad < b.y + b.h + pad && b.y - pad < a.y + a.h + pad;
}

TEST_P(PackerTable, PlacesWithoutOverlapOrRefuses) {
    const PackCase& c = GetParam();
    AtlasPacker packer(c.pageSize, c.maxPages, 2);
    std::vector<AtlasSlot> placed;
    for (size_t i = 0; i < c.puts.size(); ++i) {
        const Put& p = c.puts[i];
        auto slot = packer.Insert(p.w, p.h, p.transient);
        if (p.page < 0) {
            EXPECT_FALSE(slot) << "put " << i;
            continue;
        }
        ASSERT_TRUE(slot) << "put " << i;
        EXPECT_EQ(slot->page, p.page) << "put " << i;
        EXPECT_EQ(slot->w, p.w);
        EXPECT_EQ(slot->h, p.h);
        // Inside its page with its padding, apart from every other one.
        EXPECT_GE(slot->x, 2);
        EXPECT_GE(slot->y, 2);
        EXPECT_LE(slot->x + slot->w + 2, c.pageSize);
        EXPECT_LE(slot->y + slot->h + 2, c.pageSize);
        for (const AtlasSlot& o : placed) EXPECT_FALSE(Overlap(*slot, o, 2)) << "put " << i;
        placed.push_back(*slot);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Atlas, PackerTable,
    ::testing::Values(
        // Four 60s fill a 128 page in two rows.
        PackCase{"Fits",
                 128,
                 1,
                 {{60, 60, false, 0}, {60, 60, false, 0}, {60, 60, false, 0}, {60, 60, false, 0}}},
        // A fifth opens a second page; with no page left it is refused.
        PackCase{"Grows",
                 128,
                 2,
                 {{60, 60, false, 0},
                  {60, 60, false, 0},
                  {60, 60, false, 0},
                  {60, 60, false, 0},
                  {60, 60, false, 1}}},
        PackCase{"FullFallsBack",
                 128,
                 1,
                 {{60, 60, false, 0},
                  {60, 60, false, 0},
                  {60, 60, false, 0},
                  {60, 60, false, 0},
                  {60, 60, false, -1},
                  {10, 10, false, -1}}},
        // Larger than a page with its padding, or nothing at all.
        PackCase{
            "TooLarge", 128, 4, {{125, 10, false, -1}, {10, 200, false, -1}, {124, 124, false, 0}}},
        PackCase{"Empty", 128, 4, {{0, 10, false, -1}, {10, -1, false, -1}}},
        // Text lines and pictures do not share a band.
        PackCase{"KindsApart",
                 128,
                 1,
                 {{40, 20, true, 0},
                  {40, 20, false, 0},
                  {40, 20, true, 0},
                  {40, 60, false, 0},
                  {40, 60, false, 0},
                  {40, 60, false, -1}}},
        // Pictures of unlike heights fill the room beside a tall one.
        PackCase{
            "Skyline",
            128,
            1,
            {{60, 120, false, 0}, {60, 56, false, 0}, {60, 56, false, 0}, {10, 10, false, -1}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(AtlasPacker, EmptiedTextBandsAreTakenAgain) {
    AtlasPacker packer(64, 1, 2);
    // Three bands of text lines fill the page.
    std::vector<AtlasSlot> lines;
    while (auto s = packer.Insert(28, 16, true)) lines.push_back(*s);
    ASSERT_EQ(lines.size(), 6u);
    // The bands still drawn stay; the others are emptied and used again.
    const int kept = lines[0].band;
    EXPECT_EQ(packer.ReleaseTransient([&](int, int band) { return band == kept; }), 2);
    auto again = packer.Insert(28, 16, true);
    ASSERT_TRUE(again);
    EXPECT_NE(again->band, kept);
    EXPECT_EQ(again->y, lines[2].y);  // the first emptied band, from its start
    EXPECT_EQ(again->x, lines[2].x);
    // Emptied bands are for text: a picture finds no room.
    EXPECT_FALSE(packer.Insert(20, 10, false));
    EXPECT_EQ(packer.ReleaseTransient([](int, int) { return true; }), 0);
}

// ---- pictures' pixels ----

std::vector<uint8_t> Blank(int w, int h) { return std::vector<uint8_t>(size_t(w) * h * 4, 0); }
void SetPx(std::vector<uint8_t>& px, int w, int x, int y, uint8_t r, uint8_t g, uint8_t b,
           uint8_t a) {
    uint8_t* p = &px[(size_t(y) * w + x) * 4];
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
}

TEST(AtlasPixels, VisibleBoxKeepsAFadeAndWholeBlocks) {
    struct Case {
        int w, h, x, y;  // the one visible pixel, -1: none
        PixelBox want;
    } cases[] = {
        {32, 32, -1, -1, {0, 0, 0, 0}},      // nothing shows: nothing to draw
        {32, 32, 13, 20, {12, 16, 16, 24}},  // one pixel, with a pixel of nothing, to blocks
        {32, 32, 0, 31, {0, 28, 4, 32}},     // at the corner: kept inside the picture
        {30, 30, 29, 29, {28, 28, 30, 30}},  // a size not in whole blocks
        {1, 1, 0, 0, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        auto px = Blank(c.w, c.h);
        if (c.x >= 0) SetPx(px, c.w, c.x, c.y, 255, 255, 255, 1);
        PixelBox b = VisibleBox({px.data(), c.w, c.h, c.w * 4});
        EXPECT_EQ(b.empty(), c.x < 0);
        if (c.x < 0) continue;
        EXPECT_EQ(b.x0, c.want.x0) << c.x << "," << c.y;
        EXPECT_EQ(b.y0, c.want.y0) << c.x << "," << c.y;
        EXPECT_EQ(b.x1, c.want.x1) << c.x << "," << c.y;
        EXPECT_EQ(b.y1, c.want.y1) << c.x << "," << c.y;
    }
}

TEST(AtlasPixels, HalfSizeWeighsColourByAlpha) {
    // 3x3: one opaque red pixel among transparent green ones, and a last odd column.
    auto px = Blank(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) SetPx(px, 3, x, y, 0, 255, 0, 0);
    SetPx(px, 3, 0, 0, 255, 0, 0, 255);
    SetPx(px, 3, 2, 2, 0, 0, 255, 255);
    int w = 0, h = 0;
    auto half = HalfSize({px.data(), 3, 3, 12}, w, h);
    ASSERT_EQ(w, 2);
    ASSERT_EQ(h, 2);
    // Red, a quarter covered: no green from the invisible pixels.
    EXPECT_EQ(half[0], 255);
    EXPECT_EQ(half[1], 0);
    EXPECT_EQ(half[3], 64);
    // The odd corner repeats its last pixel: blue, fully covered.
    const uint8_t* last = &half[3 * 4];
    EXPECT_EQ(last[2], 255);
    EXPECT_EQ(last[3], 255);
    // Wholly transparent: stays so.
    EXPECT_EQ(half[1 * 4 + 3], 0);
}

// ---- the atlas on the GL texture ----

// The texel of a page under texture coordinates (u, v).
std::array<uint8_t, 4> Texel(const AtlasImage& img, int pageSize, float u, float v) {
    std::vector<uint8_t> all(size_t(pageSize) * pageSize * 4);
    glBindTexture(GL_TEXTURE_2D, img.texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, all.data());
    int x = std::clamp(static_cast<int>(u * pageSize), 0, pageSize - 1);
    int y = std::clamp(static_cast<int>(v * pageSize), 0, pageSize - 1);
    const uint8_t* p = &all[(size_t(y) * pageSize + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

TEST_F(RenderFixture, AtlasKeepsReplacesAndRefusesPictures) {
    UiAtlas atlas(64, 2);
    auto red = SolidRgba(20, 10, {255, 0, 0});
    const AtlasImage* a = atlas.Put("a", {red.data(), 20, 10, 80}, false);
    ASSERT_TRUE(a);
    const AtlasImage first = *a;
    EXPECT_EQ(first.width, 20);
    EXPECT_EQ(first.height, 10);
    // Its middle, and the copy of its edge just outside it, are red.
    const float mu = (first.u0 + first.u1) / 2, mv = (first.v0 + first.v1) / 2;
    EXPECT_EQ(Texel(first, 64, mu, mv)[0], 255);
    EXPECT_EQ(Texel(first, 64, first.u0 - 0.5f / 64, mv)[0], 255);
    EXPECT_EQ(Texel(first, 64, mu, first.v1 - 0.5f / 64)[0], 255);

    // Replaced at the same size: the same place, the new pixels.
    auto blue = SolidRgba(20, 10, {0, 0, 255});
    const AtlasImage* b = atlas.Put("a", {blue.data(), 20, 10, 80}, false);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->u0, first.u0);
    EXPECT_EQ(b->v0, first.v0);
    EXPECT_EQ(Texel(*b, 64, mu, mv)[2], 255);
    // At another size: somewhere else, found under the same name.
    auto big = SolidRgba(30, 30, {0, 255, 0});
    const AtlasImage* c = atlas.Put("a", {big.data(), 30, 30, 120}, false);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->width, 30);
    EXPECT_EQ(atlas.Find("a")->width, 30);
    EXPECT_EQ(atlas.Find("missing"), nullptr);

    // Bad pixel data, and pictures that cannot fit, are refused without a trace.
    EXPECT_EQ(atlas.Put("bad", {nullptr, 4, 4, 16}, false), nullptr);
    EXPECT_EQ(atlas.Put("bad", {red.data(), 20, 10, 40}, false), nullptr);  // rows too short
    EXPECT_EQ(atlas.Put("bad", {red.data(), 0, 10, 80}, false), nullptr);
    auto huge = SolidRgba(70, 70, {9, 9, 9});
    EXPECT_EQ(atlas.Put("bad", {huge.data(), 70, 70, 280}, false), nullptr);
    EXPECT_EQ(atlas.Find("bad"), nullptr);
    EXPECT_LE(atlas.pages(), 2);
}

TEST_F(RenderFixture, AtlasTextLinesMakeRoomButNotWhileDrawn) {
    UiAtlas atlas(64, 1);
    auto line = SolidRgba(28, 16, {255, 255, 255});
    RgbaView v{line.data(), 28, 16, 28 * 4};
    // One frame's lines fill the page; the next one has no room this frame.
    int n = 0;
    while (atlas.Put("line" + std::to_string(n), v, true)) ++n;
    ASSERT_EQ(n, 6);
    EXPECT_EQ(atlas.Put("one more", v, true), nullptr);
    for (int i = 0; i < n; ++i) EXPECT_NE(atlas.Find("line" + std::to_string(i)), nullptr);
    // Two frames on, with only the first line drawn since, the others make room.
    atlas.EndFrame();
    atlas.EndFrame();
    ASSERT_NE(atlas.Find("line0"), nullptr);
    EXPECT_NE(atlas.Put("one more", v, true), nullptr);
    EXPECT_NE(atlas.Find("line0"), nullptr);
    EXPECT_EQ(atlas.Find("line5"), nullptr);
}

}  // namespace
}  // namespace sr::test
