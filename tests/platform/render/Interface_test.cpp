#include "RenderFixture.h"
#include "platform/render/PictureStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sr::test {
namespace {

// Two full-screen canvases: "Red" first in the hierarchy, "Blue" second.
std::string TwoCanvases(int redOrder, int blueOrder) {
    auto canvas = [](const char* name, int order, const char* color) {
        return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "Canvas",
            "sortingOrder": )" +
               std::to_string(order) + R"(}], "children": [{"name": "Fill",
            "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "sizeDelta": [0, 0]}, {"type": "Image", "color": ")" +
               color + R"("}]}]})";
    };
    return R"({"objects": [{"name": "Cam", "components": [{"type": "Camera",
        "clearColor": "#000000"}]}, )" +
           canvas("Red", redOrder, "#ff0000") + ", " + canvas("Blue", blueOrder, "#0000ff") + "]}";
}

TEST_F(RenderFixture, HigherSortingOrderDrawsOnTop) {
    struct Case {
        int red, blue;
        Rgb want;
    } cases[] = {
        {1, 0, {255, 0, 0}},  // sorting order beats hierarchy order
        {0, 1, {0, 0, 255}},
        {0, 0, {0, 0, 255}},  // a tie: the later canvas in the hierarchy
        {-1, -5, {255, 0, 0}},
    };
    for (const Case& c : cases) {
        LoadJson(TwoCanvases(c.red, c.blue));
        Rgb got = At(Frames(), 0.5f, 0.5f);
        EXPECT_TRUE(Near(got, c.want, 8))
            << "red " << c.red << " blue " << c.blue << ": " << RgbText(got);
    }
    // Changing the order at run time, as the camera views do with the car controls.
    world_->Find("Red")->GetComponent<Canvas>()->setSortingOrder(10);
    EXPECT_TRUE(Near(At(Frames(), 0.5f, 0.5f), (Rgb{255, 0, 0}), 8));
}

TEST_F(RenderFixture, ImageFillAlphaAndHiddenCanvas) {
    LoadJson(R"({"objects": [
      {"name": "Cam", "components": [{"type": "Camera", "clearColor": "#000000"}]},
      {"name": "UI", "components": [{"type": "Canvas"}], "children": [
        {"name": "Bar", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "Image", "color": "#00ff00", "imageType": "Filled",
           "fillMethod": "Horizontal", "fillAmount": 0.5}]}]}]})");
    Image* bar = world_->Find("UI/Bar")->GetComponent<Image>();
    Pixels half = Frames();
    EXPECT_TRUE(Near(At(half, 0.25f, 0.5f), (Rgb{0, 255, 0}), 8));
    EXPECT_TRUE(Near(At(half, 0.75f, 0.5f), (Rgb{0, 0, 0}), 8));

    bar->setFillOrigin(1);  // from the right
    Pixels right = Frames();
    EXPECT_TRUE(Near(At(right, 0.25f, 0.5f), (Rgb{0, 0, 0}), 8));
    EXPECT_TRUE(Near(At(right, 0.75f, 0.5f), (Rgb{0, 255, 0}), 8));

    bar->setFillMethod(FillMethod::Vertical);
    bar->setFillOrigin(0);  // from the bottom
    Pixels up = Frames();
    EXPECT_TRUE(Near(At(up, 0.5f, 0.75f), (Rgb{0, 255, 0}), 8));
    EXPECT_TRUE(Near(At(up, 0.5f, 0.25f), (Rgb{0, 0, 0}), 8));

    bar->setFillMethod(FillMethod::Radial360);  // from the bottom, clockwise: the left half
    Pixels radial = Frames();
    EXPECT_TRUE(Near(At(radial, 0.3f, 0.5f), (Rgb{0, 255, 0}), 8));
    EXPECT_TRUE(Near(At(radial, 0.7f, 0.5f), (Rgb{0, 0, 0}), 8));

    bar->setType(ImageType::Simple);
    bar->setColor({0, 1, 0, 0.5f});
    Rgb blended = At(Frames(), 0.75f, 0.5f);
    EXPECT_NEAR(blended.g, 128, 10);

    world_->Find("UI")->GetComponent<Canvas>()->setEnabled(false);
    EXPECT_TRUE(Near(At(Frames(), 0.25f, 0.5f), (Rgb{0, 0, 0}), 8));
}

}  // namespace
}  // namespace sr::test

namespace sr::test {
namespace {

TEST_F(RenderFixture, PictureMadeAtRunTimeShowsAndUpdates) {
    auto solid = [](uint8_t r, uint8_t g, uint8_t b) { return SolidRgba(2, 2, {r, g, b}); };
    EXPECT_FALSE(PictureStore::Put("ad", 3, 2, solid(255, 0, 0)));  // 4 pixels are not 3x2
    ASSERT_TRUE(PictureStore::Put("ad", 2, 2, solid(255, 0, 0)));
    LoadJson(R"({"objects": [
      {"name": "Cam", "components": [{"type": "Camera", "clearColor": "#000000"}]},
      {"name": "UI", "components": [{"type": "Canvas"}], "children": [
        {"name": "Ad", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "Image", "sprite": "ad"}]}]}]})");
    EXPECT_TRUE(Near(At(Frames(), 0.5f, 0.5f), (Rgb{255, 0, 0}), 8));
    ASSERT_TRUE(PictureStore::Put("ad", 2, 2, solid(0, 0, 255)));
    EXPECT_TRUE(Near(At(Frames(), 0.5f, 0.5f), (Rgb{0, 0, 255}), 8));
    // Gone from the store: the name is looked up as a file, which does not exist; the
    // image falls back to plain white with one warning.
    PictureStore::Remove("ad");
    EXPECT_TRUE(Near(At(Frames(), 0.5f, 0.5f), (Rgb{255, 255, 255}), 8));
    EXPECT_TRUE(Log::Contains("Cannot load picture"));
}

}  // namespace
}  // namespace sr::test

namespace sr::test {
namespace {

// A picture with an empty margin of a quarter on every side and four coloured
// quarters inside: red bottom-left, green bottom-right, blue top-right, white top-left.
std::vector<uint8_t> Quarters(int side) {
    std::vector<uint8_t> px(size_t(side) * side * 4, 0);
    for (int y = side / 4; y < side * 3 / 4; ++y)
        for (int x = side / 4; x < side * 3 / 4; ++x) {
            const bool top = y < side / 2, right = x >= side / 2;  // rows run top first
            const uint8_t c[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
            const int q = top ? (right ? 2 : 3) : (right ? 1 : 0);
            uint8_t* p = &px[(size_t(y) * side + x) * 4];
            p[0] = c[q][0];
            p[1] = c[q][1];
            p[2] = c[q][2];
            p[3] = 255;
        }
    return px;
}

std::string OneImage(const std::string& sprite, float size) {
    // `size`: the image's side as a share of the screen height, in the middle.
    return R"({"objects": [
      {"name": "Cam", "components": [{"type": "Camera", "clearColor": "#000000"}]},
      {"name": "UI", "components": [{"type": "Canvas"}], "children": [
        {"name": "Pic", "components": [
          {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
           "sizeDelta": [)" +
           std::to_string(size * 720) + ", " + std::to_string(size * 720) + R"(]},
          {"type": "Image", "sprite": ")" +
           sprite + R"("}]}]}]})";
}

// Big or small on the screen, a picture's empty margin stays empty and each quarter
// lands where it belongs, from whichever copy of it is drawn.
TEST_F(RenderFixture, PicturesKeepTheirPlaceAtEverySize) {
    ASSERT_TRUE(PictureStore::Put("quarters", 256, 256, Quarters(256)));
    for (float size : {0.9f, 0.4f, 0.12f}) {
        LoadJson(OneImage("quarters", size));
        Pixels p = Frames();
        const float h = size / 2, w = h * 720.0f / 1280.0f;  // half the side, as fractions
        auto at = [&](float sx, float sy) {                  // -1..1 across the picture, y up
            return At(p, 0.5f + sx * w, 0.5f - sy * h);
        };
        const std::string where = "size " + std::to_string(size);
        EXPECT_TRUE(Near(at(-0.25f, -0.25f), (Rgb{255, 0, 0}), 40)) << where;
        EXPECT_TRUE(Near(at(0.25f, -0.25f), (Rgb{0, 255, 0}), 40)) << where;
        EXPECT_TRUE(Near(at(0.25f, 0.25f), (Rgb{0, 0, 255}), 40)) << where;
        EXPECT_TRUE(Near(at(-0.25f, 0.25f), (Rgb{255, 255, 255}), 40)) << where;
        EXPECT_TRUE(Near(at(-0.8f, 0.8f), (Rgb{0, 0, 0}), 8)) << where;
        EXPECT_TRUE(Near(at(0.8f, -0.8f), (Rgb{0, 0, 0}), 8)) << where;
    }
    // Nothing visible in it: nothing drawn, the screen stays clear.
    ASSERT_TRUE(PictureStore::Put("quarters", 8, 8, std::vector<uint8_t>(256, 0)));
    LoadJson(OneImage("quarters", 0.9f));
    EXPECT_TRUE(Near(At(Frames(), 0.5f, 0.5f), (Rgb{0, 0, 0}), 8));
    PictureStore::Remove("quarters");
}

// More pictures than one atlas page holds, each shown at about its own size, and one
// too large for any page: each is drawn in its own colour.
TEST_F(RenderFixture, ManyAndLargePicturesAllShow) {
    auto colour = [](int i) { return Rgb{20 * i, 255 - 20 * i, i % 2 ? 255 : 0}; };
    const int kCols = 6, kCells = 12;
    std::string cells;
    for (int i = 0; i < kCells; ++i) {
        ASSERT_TRUE(PictureStore::Put("cell" + std::to_string(i), 200, 340,
                                      SolidRgba(200, 340, colour(i))));
        const float x0 = static_cast<float>(i % kCols) / kCols, y0 = (i / kCols) * 0.5f;
        cells += std::string(i ? ", " : "") + R"({"name": "C)" + std::to_string(i) +
                 R"(", "components": [{"type": "RectTransform", "anchorMin": [)" +
                 std::to_string(x0) + ", " + std::to_string(y0) + R"(], "anchorMax": [)" +
                 std::to_string(x0 + 1.0f / kCols) + ", " + std::to_string(y0 + 0.5f) +
                 R"(], "sizeDelta": [0, 0]}, {"type": "Image", "sprite": "cell)" +
                 std::to_string(i) + R"("}]})";
    }
    LoadJson(R"({"objects": [
      {"name": "Cam", "components": [{"type": "Camera", "clearColor": "#000000"}]},
      {"name": "UI", "components": [{"type": "Canvas"}], "children": [)" +
             cells + "]}]}");
    Pixels p = Frames();
    for (int i = 0; i < kCells; ++i) {
        Rgb got = At(p, (static_cast<float>(i % kCols) + 0.5f) / kCols, i < kCols ? 0.75f : 0.25f);
        EXPECT_TRUE(Near(got, colour(i), 8)) << "cell " << i << ": " << RgbText(got);
        PictureStore::Remove("cell" + std::to_string(i));
    }
    ASSERT_TRUE(PictureStore::Put("wide", 1100, 1100, SolidRgba(1100, 1100, {200, 100, 50})));
    LoadJson(OneImage("wide", 1.0f));
    EXPECT_TRUE(Near(At(Frames(), 0.5f, 0.5f), (Rgb{200, 100, 50}), 8));
    PictureStore::Remove("wide");
}

// Text is drawn, and drawn again when it changes, past more lines than a frame shows.
TEST_F(RenderFixture, TextShowsAndFollowsItsChanges) {
    LoadJson(R"({"objects": [
      {"name": "Cam", "components": [{"type": "Camera", "clearColor": "#000000"}]},
      {"name": "UI", "components": [{"type": "Canvas"}], "children": [
        {"name": "Label", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "Text", "text": "MMMMMM", "fontSize": 120, "alignment": 4}]}]}]})");
    Text* label = world_->Find("UI/Label")->GetComponent<Text>();
    auto lit = [](const Pixels& p) {
        int n = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x) n += At(p, 0.3f + 0.01f * x, 0.4f + 0.01f * y).r > 128;
        return n;
    };
    const int first = lit(Frames());
    EXPECT_GT(first, 40) << "the text is not drawn";
    for (int i = 0; i < 40; ++i) {
        label->setText(std::string(8, static_cast<char>('A' + i % 26)) + std::to_string(i));
        Frames(1);
    }
    label->setText("MMMMMM");
    EXPECT_EQ(lit(Frames()), first);
    label->setText("");
    EXPECT_EQ(lit(Frames()), 0);
}

}  // namespace
}  // namespace sr::test

namespace sr::test {
namespace {

// Pictures from servers are kept up to a total: one past it is refused (the page shows
// its placeholder), a replacement counts only its own size, and a removal frees room.
TEST(PictureStoreTotal, PicturesPastTheTotalAreNotKept) {
    PictureStore::Clear();
    const int side = 1024;  // 4 MiB of pixels each
    const size_t fit = PictureStore::kMaxTotalBytes / (size_t{side} * side * 4);
    auto pixels = [&] { return std::vector<uint8_t>(size_t{side} * side * 4, 9); };
    for (size_t i = 0; i < fit; ++i)
        ASSERT_TRUE(PictureStore::Put("mg" + std::to_string(i), side, side, pixels())) << i;
    Log::ClearCaptured();
    EXPECT_FALSE(PictureStore::Put("one-more", side, side, pixels()));
    EXPECT_EQ(PictureStore::Get("one-more"), nullptr);
    EXPECT_TRUE(Log::Contains("is not kept: the pictures kept would pass 64 MiB"));
    EXPECT_TRUE(PictureStore::Put("mg0", side, side, pixels()));
    PictureStore::Remove("mg1");
    EXPECT_TRUE(PictureStore::Put("one-more", side, side, pixels()));
    PictureStore::Clear();
    EXPECT_TRUE(PictureStore::Put("after-clear", side, side, pixels()));
    PictureStore::Clear();
}

}  // namespace
}  // namespace sr::test
