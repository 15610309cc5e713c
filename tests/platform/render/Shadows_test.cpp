// Sun shadows and the graphics settings, on screen: a slab floats over a white floor
// under a slanted sun, seen from straight above, so its shadow falls beside it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>

#include "RenderFixture.h"
#include "platform/backends/GlRenderer.h"
#include "platform/render/GraphicsSettings.h"
#include "platform/render/Light.h"

namespace sr::test {
namespace {

constexpr const char* kSlabScene = R"({"objects": [
  {"name": "Cam", "tag": "MainCamera", "position": [0, 30, 0], "rotation": [90, 0, 0],
     "components": [{"type": "Camera", "clearColor": "#000000"}]},
  {"name": "Look", "components": [{"type": "RenderSettings", "fog": false, "skyGradient": false,
     "ambientSky": "#4d4d4d", "ambientGround": "#4d4d4d"}]},
  {"name": "Sun", "rotation": [60, 0, 0], "components": [{"type": "Light",
     "color": "#ffffff", "shadowStrength": 1, "shadows": "Soft"}]},
  {"name": "Floor", "scale": [100, 0.1, 100], "components": [{"type": "MeshRenderer",
     "castShadows": false, "material": {"color": "#ffffff"}}]},
  {"name": "Slab", "position": [0, 8, 0], "scale": [4, 1, 4], "components": [
     {"type": "MeshRenderer", "material": {"color": "#ff0000"}}]}
]})";

struct ShadowCase {
    const char* name;
    LightShadows sun;
    LightShadows setting;
    bool shadowed;
};

void PrintTo(const ShadowCase& c, std::ostream* os) { *os << c.name; }

class ShadowsOnScreen : public RenderFixture, public ::testing::WithParamInterface<ShadowCase> {};

TEST_P(ShadowsOnScreen, FallWhereTheSunAndTheSettingAllow) {
    const ShadowCase& c = GetParam();
    LoadJson(kSlabScene);
    world_->Find("Sun")->GetComponent<Light>()->shadows = c.sun;
    GraphicsSettings g;
    g.shadows = c.setting;
    host_.renderer()->setGraphics(g);
    Pixels p = Frames();
    // The sun comes down at 60 degrees towards +Z (up the picture): the slab's shadow
    // lies about 4.6 m up the picture from it; the floor below the slab stays lit.
    Rgb shade = At(p, 0.5f, 0.37f), lit = At(p, 0.5f, 0.75f), slab = At(p, 0.5f, 0.5f);
    EXPECT_TRUE(Near(lit, (Rgb{255, 255, 255}), 12)) << RgbText(lit);
    EXPECT_GT(slab.r, 150) << "the slab itself: " << RgbText(slab);
    if (c.shadowed)
        EXPECT_TRUE(Near(shade, (Rgb{77, 77, 77}), 16)) << RgbText(shade);
    else
        EXPECT_TRUE(Near(shade, lit, 12)) << RgbText(shade);
    EXPECT_EQ(host_.renderer()->stats().shadowCasters > 0, c.shadowed);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShadowsOnScreen,
    ::testing::Values(ShadowCase{"SoftSun", LightShadows::Soft, LightShadows::Soft, true},
                      ShadowCase{"HardSun", LightShadows::Hard, LightShadows::Soft, true},
                      ShadowCase{"SoftSunHardSetting", LightShadows::Soft, LightShadows::Hard,
                                 true},
                      ShadowCase{"SettingOff", LightShadows::Soft, LightShadows::None, false},
                      ShadowCase{"SunWithout", LightShadows::None, LightShadows::Soft, false}),
    [](const auto& p) { return std::string(p.param.name); });

// The still casters' shadow map is kept from frame to frame; whatever a caster does, its
// shadow must be where it is now, never where the kept map last saw it.
enum class Change { StaysPut, JumpsOnceAndStays, KeepsMoving, IsHidden, MovesThenHides };

struct ChangeCase {
    const char* name;
    Change change;
    bool shadeAtOldPlace, shadeAtNewPlace;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class ShadowsFollowCasters : public RenderFixture,
                             public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ShadowsFollowCasters, WhereTheCasterIsNow) {
    const ChangeCase& c = GetParam();
    LoadJson(kSlabScene);
    GameObject* slab = world_->Find("Slab");
    ASSERT_NE(slab, nullptr);
    // The slab's shadow lies 4.6 m up the picture from it, at 0.37 of its height; moved
    // 10 m to the right, the slab throws it onto 9 m right of the middle, at 0.65 of the
    // width (the slab itself, nearer the camera, shows further out).
    const float shadeY = 0.37f, newShadeX = 0.646f;
    Rgb before = At(Frames(), 0.5f, shadeY);
    ASSERT_TRUE(Near(before, (Rgb{77, 77, 77}), 16)) << RgbText(before);
    Pixels p;
    switch (c.change) {
        case Change::StaysPut:
            p = Frames(3);
            // Nothing moved: the kept map served these frames.
            EXPECT_FALSE(host_.renderer()->stats().stillShadowsDrawn);
            break;
        case Change::JumpsOnceAndStays:
            slab->transform()->setPosition({10, 8, 0});
            p = Frames(3);
            break;
        case Change::KeepsMoving:
            for (int x = 1; x <= 10; ++x) {
                slab->transform()->setPosition({static_cast<float>(x), 8, 0});
                p = Frames(1);
            }
            EXPECT_GT(host_.renderer()->stats().movingCasters, 0);
            break;
        case Change::IsHidden:
            slab->SetActive(false);
            p = Frames(2);
            break;
        case Change::MovesThenHides:
            for (int x = 1; x <= 10; ++x) {
                slab->transform()->setPosition({static_cast<float>(x), 8, 0});
                p = Frames(1);
            }
            slab->SetActive(false);
            p = Frames(2);
            break;
    }
    Rgb oldPlace = At(p, 0.5f, shadeY), newPlace = At(p, newShadeX, shadeY);
    EXPECT_EQ(oldPlace.r < 150, c.shadeAtOldPlace) << "old place " << RgbText(oldPlace);
    EXPECT_EQ(newPlace.r < 150, c.shadeAtNewPlace) << "new place " << RgbText(newPlace);
    // Nor any trace of where it was on the way: the floor from 6 m left to 6 m right.
    if (!c.shadeAtOldPlace)
        for (float fx = 0.40f; fx <= 0.60f; fx += 0.005f) {
            Rgb here = At(p, fx, shadeY);
            EXPECT_GT(here.r, 150) << "at " << fx << ": " << RgbText(here);
        }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ShadowsFollowCasters,
    ::testing::Values(ChangeCase{"StaysPut", Change::StaysPut, true, false},
                      ChangeCase{"JumpsOnceAndStays", Change::JumpsOnceAndStays, false, true},
                      ChangeCase{"KeepsMoving", Change::KeepsMoving, false, true},
                      ChangeCase{"IsHidden", Change::IsHidden, false, false},
                      ChangeCase{"MovesThenHides", Change::MovesThenHides, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

// A short draw distance leaves out what lies wholly beyond it and brings the fog in, so
// the world fades out there instead of ending at an edge.
TEST_F(RenderFixture, DrawDistanceLeavesOutFarObjectsUnderFog) {
    LoadJson(R"({"objects": [
      {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera",
         "clearColor": "#000000"}]},
      {"name": "Look", "components": [{"type": "RenderSettings", "fog": false,
         "fogColor": "#3366cc", "ambientSky": "#ffffff", "ambientGround": "#ffffff"}]},
      {"name": "Box", "position": [0, 0, 30], "scale": [6, 6, 6],
         "components": [{"type": "MeshRenderer", "material": {"color": "#ff0000"}}]}
    ]})");
    struct Case {
        float distance;
        Rgb want;
    } cases[] = {{0, {255, 0, 0}}, {100, {255, 0, 0}}, {20, {0, 0, 0}}};
    for (const Case& c : cases) {
        GraphicsSettings g;
        g.drawDistance = c.distance;
        host_.renderer()->setGraphics(g);
        Rgb got = At(Frames(), 0.5f, 0.5f);
        EXPECT_TRUE(Near(got, c.want, 12)) << c.distance << ": " << RgbText(got);
    }
    // Within the distance the fog has come in, from half the distance to all of it: the
    // box's near face at 27 of 40 metres is 35 % fog.
    GraphicsSettings g;
    g.drawDistance = 40;
    host_.renderer()->setGraphics(g);
    Rgb fogged = At(Frames(), 0.5f, 0.5f);
    EXPECT_TRUE(Near(fogged, (Rgb{184, 36, 71}), 12)) << RgbText(fogged);
}

// A small inset (the map's camera, high above the street) keeps its own far plane: a
// short draw distance neither hides nor fogs what it shows.
TEST_F(RenderFixture, DrawDistanceLeavesASmallInsetAlone) {
    LoadJson(R"({"objects": [
      {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera",
         "clearColor": "#000000", "rect": [0, 0, 0.4, 0.4]}]},
      {"name": "Look", "components": [{"type": "RenderSettings", "fog": false,
         "fogColor": "#3366cc", "ambientSky": "#ffffff", "ambientGround": "#ffffff"}]},
      {"name": "Box", "position": [0, 0, 30], "scale": [6, 6, 6],
         "components": [{"type": "MeshRenderer", "material": {"color": "#ff0000"}}]}
    ]})");
    GraphicsSettings g;
    g.drawDistance = 20;
    host_.renderer()->setGraphics(g);
    // The inset lies at the bottom left; pictures count from the top.
    Rgb got = At(Frames(), 0.2f, 0.8f);
    EXPECT_TRUE(Near(got, (Rgb{255, 0, 0}), 12)) << RgbText(got);
}

TEST(GraphicsSettingsJson, ReadsGoodFieldsAndKeepsDefaultsForBadOnes) {
    struct Case {
        const char* json;
        LightShadows shadows;
        float distance;
        bool warns;
        bool occlusion = true;
    } cases[] = {
        {R"({"shadows": "Soft", "drawDistance": 250})", LightShadows::Soft, 250, false},
        {R"({"shadows": "None"})", LightShadows::None, 0, false},
        {R"({"shadows": "Blurry", "drawDistance": 120})", LightShadows::Hard, 120, true},
        {R"({"drawDistance": -5})", LightShadows::Hard, 0, true},
        {R"({"drawDistance": "far"})", LightShadows::Hard, 0, true},
        {R"({"shadow": "Soft"})", LightShadows::Hard, 0, true},
        {R"([1, 2])", LightShadows::Hard, 0, true},
        {R"({"occlusionCulling": false})", LightShadows::Hard, 0, false, false},
        {R"({"occlusionCulling": "off"})", LightShadows::Hard, 0, true, true},
    };
    for (const Case& c : cases) {
        Log::ClearCaptured();
        GraphicsSettings g;
        g.ReadJson(nlohmann::json::parse(c.json));
        EXPECT_EQ(g.shadows, c.shadows) << c.json;
        EXPECT_FLOAT_EQ(g.drawDistance, c.distance) << c.json;
        EXPECT_EQ(g.occlusionCulling, c.occlusion) << c.json;
        EXPECT_EQ(Log::Count(LogLevel::Warning) > 0, c.warns) << c.json;
    }
}

TEST(GraphicsSettingsJson, TheSettingCapsTheSunsShadows) {
    GraphicsSettings g;
    g.shadows = LightShadows::Hard;
    EXPECT_EQ(g.ShadowsFor(LightShadows::Soft), LightShadows::Hard);
    EXPECT_EQ(g.ShadowsFor(LightShadows::Hard), LightShadows::Hard);
    EXPECT_EQ(g.ShadowsFor(LightShadows::None), LightShadows::None);
    g.shadows = LightShadows::None;
    EXPECT_EQ(g.ShadowsFor(LightShadows::Soft), LightShadows::None);
}

TEST(GraphicsSettingsJson, TheSettingCapsTheDrawDistance) {
    struct Case {
        float setting, wanted, drawn;
    };
    // 0 is "as far as the camera sees", on either side.
    const Case cases[] = {{0, 0, 0},     {0, 80, 80},     {100, 0, 100},
                          {100, 80, 80}, {100, 150, 100}, {100, 100, 100}};
    for (const Case& c : cases) {
        GraphicsSettings g;
        g.drawDistance = c.setting;
        EXPECT_FLOAT_EQ(g.DrawDistanceFor(c.wanted), c.drawn) << c.setting << " " << c.wanted;
    }
}

}  // namespace
}  // namespace sr::test
