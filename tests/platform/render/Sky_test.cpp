// The sky is drawn wherever nothing else is, in place of clearing the picture's colour:
// what stood in view last frame must leave no trace, in the whole view and in an inset.
#include <gtest/gtest.h>

#include <ostream>

#include "RenderFixture.h"

namespace sr::test {
namespace {

struct SkyCase {
    const char* name;
    bool gradient;
    const char* rect;  // the camera's part of the screen
    float x, y;        // a point inside it, fractions from the top left
};

void PrintTo(const SkyCase& c, std::ostream* os) { *os << c.name; }

class SkyBehind : public RenderFixture, public ::testing::WithParamInterface<SkyCase> {};

TEST_P(SkyBehind, WhatLeftTheViewLeavesNoTrace) {
    const SkyCase& c = GetParam();
    LoadJson(std::string(R"({"objects": [
      {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera",
         "clearColor": "#3050e0", "rect": )") +
             c.rect + R"(}]},
      {"name": "Look", "components": [{"type": "RenderSettings", "fog": false,
         "skyGradient": )" +
             (c.gradient ? "true" : "false") + R"(, "horizonColor": "#3050e0",
         "ambientSky": "#ffffff", "ambientGround": "#ffffff"}]},
      {"name": "Wall", "position": [0, 0, 5], "scale": [40, 40, 1],
         "components": [{"type": "MeshRenderer", "material": {"color": "#ff0000"}}]}
    ]})");
    Rgb wall = At(Frames(), c.x, c.y);
    ASSERT_TRUE(Near(wall, (Rgb{255, 0, 0}), 12)) << "the wall first: " << RgbText(wall);
    world_->Find("Wall")->SetActive(false);
    // Zenith and horizon alike, so the sky is that colour whichever way the ray goes.
    Rgb sky = At(Frames(), c.x, c.y);
    EXPECT_TRUE(Near(sky, (Rgb{48, 80, 224}), 12)) << RgbText(sky);
}

INSTANTIATE_TEST_SUITE_P(
    Views, SkyBehind,
    ::testing::Values(SkyCase{"Gradient", true, "[0, 0, 1, 1]", 0.5f, 0.5f},
                      SkyCase{"GradientInset", true, "[0.6, 0.6, 0.4, 0.4]", 0.8f, 0.2f},
                      SkyCase{"ClearColour", false, "[0, 0, 1, 1]", 0.5f, 0.5f}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace sr::test
