// The map inset's still layer: what the downward inset sees and nothing moves, restyles
// or comes and goes is drawn once into a picture of the ground; the rest is drawn over
// it every frame. Pictures are read from the inset of a small street.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "RenderFixture.h"
#include "platform/backends/GlRenderer.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsSettings.h"
#include "platform/render/MeshRenderer.h"

namespace sr::test {
namespace {

// A white floor with a red and a blue block and a green one that may move, seen by the
// player's camera and by a map inset in the top right looking straight down.
constexpr const char* kStreet = R"({"objects": [
  {"name": "Cam", "tag": "MainCamera", "position": [0, 20, -30], "rotation": [30, 0, 0],
     "components": [{"type": "Camera", "clearColor": "#000000"}]},
  {"name": "Map", "position": [0, 50, 0], "rotation": [90, 0, 0], "components": [
     {"type": "Camera", "fieldOfView": 60, "farClipPlane": 80, "depth": 1,
      "rect": [0.65, 0.55, 0.3, 0.4], "clearColor": "#000000"}]},
  {"name": "Look", "components": [{"type": "RenderSettings", "fog": false, "skyGradient": false,
     "ambientSky": "#808080", "ambientGround": "#808080"}]},
  {"name": "Sun", "rotation": [90, 0, 0], "components": [{"type": "Light",
     "color": "#ffffff", "intensity": 0.5, "shadows": "None"}]},
  {"name": "Floor", "scale": [60, 0.1, 60], "components": [{"type": "MeshRenderer",
     "material": {"color": "#ffffff"}}]},
  {"name": "Red", "position": [-8, 0.5, 4], "scale": [4, 1, 4], "components": [
     {"type": "MeshRenderer", "material": {"color": "#ff0000"}}]},
  {"name": "Blue", "position": [8, 0.5, 4], "scale": [4, 1, 4], "components": [
     {"type": "MeshRenderer", "material": {"color": "#0000ff"}}]},
  {"name": "Green", "position": [-8, 0.5, -8], "scale": [4, 1, 4], "components": [
     {"type": "MeshRenderer", "material": {"color": "#00ff00"}}]}
]})";

class MapLayer : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        LoadJson(kStreet);
    }
    void Layer(bool on) {
        GraphicsSettings g = host_.renderer()->graphics();
        g.mapStillLayer = on;
        host_.renderer()->setGraphics(g);
    }
    // The colour the inset shows at a point of the world.
    Rgb Seen(const Pixels& p, const Vector3& world) {
        const Camera* map = world_->Find("Map")->GetComponent<Camera>();
        const Vector3 s = map->WorldToScreenPoint(world);
        uint8_t c[4] = {0, 0, 0, 0};
        p.At(static_cast<int>(s.x), p.height - 1 - static_cast<int>(s.y), c);
        return {c[0], c[1], c[2]};
    }
    // Pixels of the inset whose colour differs by more than `tol` in a channel.
    static int InsetDiffers(const Pixels& a, const Pixels& b, int tol) {
        int n = 0;
        for (int y = static_cast<int>(a.height * 0.05f); y < static_cast<int>(a.height * 0.45f);
             ++y)
            for (int x = static_cast<int>(a.width * 0.65f); x < static_cast<int>(a.width * 0.95f);
                 ++x) {
                uint8_t ca[4], cb[4];
                a.At(x, y, ca);
                b.At(x, y, cb);
                n += std::abs(ca[0] - cb[0]) > tol || std::abs(ca[1] - cb[1]) > tol ||
                     std::abs(ca[2] - cb[2]) > tol;
            }
        return n;
    }
    const RenderStats& Stats() { return host_.renderer()->stats(); }
    static bool IsRed(Rgb c) { return c.r > 150 && c.g < 60 && c.b < 60; }
    static bool IsGreen(Rgb c) { return c.g > 150 && c.r < 60 && c.b < 60; }
    static bool IsBlue(Rgb c) { return c.b > 150 && c.r < 60 && c.g < 60; }
    static bool IsFloor(Rgb c) { return c.r > 150 && c.g > 150 && c.b > 150; }
};

// The layer is the same picture, in the same place and the same way round: low blocks
// under a high camera look alike drawn from straight above and through the lens.
TEST_F(MapLayer, ShowsWhatTheInsetDrawnWholeShows) {
    Layer(false);
    Pixels whole = Frames(3);
    EXPECT_FALSE(Stats().mapLayerDrawn);
    Layer(true);
    Pixels laid = Frames(3);
    const int insetPixels = static_cast<int>(laid.width * 0.3f * laid.height * 0.4f);
    EXPECT_LT(InsetDiffers(whole, laid, 40), insetPixels / 50);
    EXPECT_TRUE(IsRed(Seen(laid, {-8, 1, 4}))) << RgbText(Seen(laid, {-8, 1, 4}));
    EXPECT_TRUE(IsBlue(Seen(laid, {8, 1, 4}))) << RgbText(Seen(laid, {8, 1, 4}));
    EXPECT_TRUE(IsGreen(Seen(laid, {-8, 1, -8}))) << RgbText(Seen(laid, {-8, 1, -8}));
    EXPECT_TRUE(IsFloor(Seen(laid, {0, 0.05f, -8}))) << RgbText(Seen(laid, {0, 0.05f, -8}));
    // Only the floor-and-blocks picture and nothing else went out for the inset.
    Layer(false);
    Frames(1);
    const int drawnWhole = Stats().instances;
    Layer(true);
    Frames(2);
    EXPECT_EQ(Stats().instances, drawnWhole - 4);
}

// A block that starts moving leaves the layer (drawn once more without it) and is drawn
// where it is each frame, leaving no trace where it stood.
TEST_F(MapLayer, AMovingBlockIsDrawnWhereItIsAndLeavesNoTrace) {
    Frames(2);
    Transform* green = world_->Find("Green")->transform();
    bool redrawnWhileMoving = false;
    Pixels p;
    for (int i = 1; i <= 12; ++i) {
        green->setPosition({-8.0f + 1.5f * static_cast<float>(i), 0.5f, -8.0f});
        p = Frames(1);
        if (i > 1) redrawnWhileMoving |= Stats().mapLayerDrawn;
    }
    EXPECT_FALSE(redrawnWhileMoving) << "the layer is drawn again only when the mover leaves it";
    EXPECT_TRUE(IsGreen(Seen(p, {10, 1, -8}))) << RgbText(Seen(p, {10, 1, -8}));
    EXPECT_TRUE(IsFloor(Seen(p, {-8, 0.05f, -8}))) << RgbText(Seen(p, {-8, 0.05f, -8}));
}

// A block switched off goes from the map at once; switched on again, or given another
// colour, it shows as it is now.
TEST_F(MapLayer, ABlockSwitchedOffOrRecolouredShowsAsItIsNow) {
    Frames(2);
    GameObject* red = world_->Find("Red");
    red->SetActive(false);
    Pixels off = Frames(1);
    EXPECT_TRUE(Stats().mapLayerDrawn);
    EXPECT_TRUE(IsFloor(Seen(off, {-8, 0.05f, 4}))) << RgbText(Seen(off, {-8, 0.05f, 4}));
    red->SetActive(true);
    Pixels on = Frames(2);
    EXPECT_TRUE(IsRed(Seen(on, {-8, 1, 4}))) << RgbText(Seen(on, {-8, 1, 4}));
    world_->Find("Blue")->GetComponent<MeshRenderer>()->material.color = Color(0, 1, 0, 1);
    Pixels recoloured = Frames(2);
    EXPECT_TRUE(IsGreen(Seen(recoloured, {8, 1, 4}))) << RgbText(Seen(recoloured, {8, 1, 4}));
    // Both are drawn live from now on: blinking or changing again costs no new layer.
    red->SetActive(false);
    Frames(1);
    red->SetActive(true);
    Frames(1);
    EXPECT_FALSE(Stats().mapLayerDrawn);
}

// A block made after the layer was drawn is drawn over it, and costs no new layer until
// one is drawn for another reason.
TEST_F(MapLayer, ANewBlockShowsWithoutDrawingTheLayerAgain) {
    Frames(2);
    GameObject* added = world_->CreateGameObject("Added");
    added->transform()->setPosition({8, 0.5f, -8});
    added->transform()->setLocalScale({4, 1, 4});
    added->AddComponent<MeshRenderer>()->material.color = Color(1, 0, 0, 1);
    Pixels p = Frames(1);
    EXPECT_FALSE(Stats().mapLayerDrawn);
    EXPECT_TRUE(IsRed(Seen(p, {8, 1, -8}))) << RgbText(Seen(p, {8, 1, -8}));
    p = Frames(3);
    EXPECT_FALSE(Stats().mapLayerDrawn);
    EXPECT_TRUE(IsRed(Seen(p, {8, 1, -8}))) << RgbText(Seen(p, {8, 1, -8}));
}

}  // namespace
}  // namespace sr::test
