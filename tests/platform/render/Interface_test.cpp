#include "RenderFixture.h"
#include "platform/render/PictureStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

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
    auto solid = [](uint8_t r, uint8_t g, uint8_t b) {
        // Filled by index: GCC 12 at -O3 warns falsely about inserting a braced list.
        std::vector<uint8_t> px(16);
        for (size_t i = 0; i < px.size(); i += 4) {
            px[i] = r;
            px[i + 1] = g;
            px[i + 2] = b;
            px[i + 3] = 255;
        }
        return px;
    };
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
