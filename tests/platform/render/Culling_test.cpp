#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "RenderFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderQueue.h"

namespace sr::test {
namespace {

// A camera at the origin looking along +Z, and boxes in front of it.
constexpr const char* kLine = R"({"objects": [
  {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "farClipPlane": 300,
     "layerCullDistances": [0, 0, 0, 0, 0, 0, 0, 0, 0, 20]}]},
  {"name": "Near9", "layer": 9, "position": [0, 0, 10],
     "components": [{"type": "MeshRenderer"}]},
  {"name": "Far9", "layer": 9, "position": [0, 0, 30],
     "components": [{"type": "MeshRenderer"}]},
  {"name": "Far0", "layer": 0, "position": [0, 0, 250],
     "components": [{"type": "MeshRenderer"}]},
  {"name": "PastFar", "layer": 0, "position": [0, 0, 320],
     "components": [{"type": "MeshRenderer"}]},
  {"name": "Behind", "position": [0, 0, -10], "components": [{"type": "MeshRenderer"}]},
  {"name": "Aside", "position": [60, 0, 10], "components": [{"type": "MeshRenderer"}]},
  {"name": "Off", "active": false, "position": [0, 0, 5], "components": [{"type": "MeshRenderer"}]},
  {"name": "Parent", "active": false, "children": [
     {"name": "Child", "position": [0, 0, 5], "components": [{"type": "MeshRenderer"}]}]},
  {"name": "Disabled", "position": [0, 0, 5],
     "components": [{"type": "MeshRenderer", "enabled": false}]}
]})";

// The world is made current before the scene loads, and TearDown clears that pointer before world_
// is destroyed, so it never points at a dead world.
class CullingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Statics::ResetAll();
        Screen::Reset();
        world_ = std::make_unique<World>();
        World::setCurrent(world_.get());
        // The loader returns an error text; an empty one means the scene loaded.
        ASSERT_EQ(world_->sceneManager().LoadSceneFromJson(nlohmann::json::parse(kLine), "Line"),
                  "");
        world_->Step(1.0f / 60.0f);
    }
    void TearDown() override { World::setCurrent(nullptr); }

    // Culling yields indexes into items, so items must stay unchanged until the names are read.
    // Sorting makes the result independent of the order in which objects were gathered. A main
    // camera must exist, as it is dereferenced here.
    std::vector<std::string> Seen() {
        std::vector<RenderItem> items;
        GatherRenderItems(*world_, items);
        std::vector<uint32_t> idx;
        CullForCamera(CameraView::Of(*Camera::main()), items, idx);
        std::vector<std::string> names;
        for (uint32_t i : idx) names.push_back(items[i].renderer->gameObject()->name());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::unique_ptr<World> world_;
};

// PastFar at 320 is beyond the far plane of 300, Behind is at z -10, and Aside is 60 across at a
// depth of only 10, so none of the three appears in any list below.
TEST_F(CullingTest, LayerDistanceFarPlaneFrustumAndActivity) {
    using V = std::vector<std::string>;
    // Far9 lies beyond its layer's 20 units; layer 0's 0 means the far plane (300).
    EXPECT_EQ(Seen(), (V{"Far0", "Near9"}));

    Camera* cam = Camera::main();
    // Zero hands layer 9 back to the far plane, so Far9 at 30 returns.
    cam->layerCullDistances[9] = 0;
    EXPECT_EQ(Seen(), (V{"Far0", "Far9", "Near9"}));

    cam->layerCullDistances[0] = 100;  // now layer 0 ends at 100
    EXPECT_EQ(Seen(), (V{"Far9", "Near9"}));

    // Clears bit 9 and so hides Near9 and Far9. Far0 at 250 is still past the limit of 100 set
    // above, which leaves nothing.
    cam->cullingMask = ~(1 << 9);
    EXPECT_EQ(Seen(), V{});

    // -1 has every bit set, so all layers show again, and the emptied table puts them all back on
    // the far plane. Only the inactive Near9 is then missing.
    cam->cullingMask = -1;
    cam->layerCullDistances = {};
    world_->Find("Near9")->SetActive(false);
    EXPECT_EQ(Seen(), (V{"Far0", "Far9"}));
}

// An object that would cover less than a pixel is left out however near its layer
// lets it be; size on screen, not size alone, decides.
TEST_F(CullingTest, SpecksAreLeftOutButLargeFarObjectsStay) {
    // Size over distance decides: 0.01 / 2 = 0.005 and 0.5 / 200 = 0.0025 are seen, while 0.01 /
    // 80 = 0.000125 and 0.05 / 280, about 0.00018, are not. All four are nearer than the far plane
    // at 300, so distance alone drops none of them.
    struct Case {
        const char* name;
        Vector3 position, scale;
        bool seen;
    } cases[] = {
        {"NearSpeck", {0, 0, 2}, {0.01f, 0.01f, 0.01f}, true},
        {"FarSpeck", {0, 0, 80}, {0.01f, 0.01f, 0.01f}, false},
        {"FarPole", {0, 0, 200}, {0.5f, 0.5f, 0.5f}, true},
        {"FarPebble", {0, 0, 280}, {0.05f, 0.05f, 0.05f}, false},
    };
    for (const Case& c : cases) {
        GameObject* go = world_->CreateGameObject(c.name);
        go->transform()->setLocalPosition(c.position);
        go->transform()->setLocalScale(c.scale);
        go->AddComponent<MeshRenderer>();
    }
    std::vector<std::string> seen = Seen();
    for (const Case& c : cases)
        EXPECT_EQ(std::find(seen.begin(), seen.end(), c.name) != seen.end(), c.seen) << c.name;
}

TEST_F(CullingTest, InactiveObjectsAndDisabledRenderersAreNotGathered) {
    // No camera takes part, so what is missing here was left out by gathering and not by culling.
    // Child is not switched off itself; its inactive parent hides it.
    std::vector<RenderItem> items;
    GatherRenderItems(*world_, items);
    for (const auto& it : items) {
        const std::string& n = it.renderer->gameObject()->name();
        EXPECT_NE(n, "Off");
        EXPECT_NE(n, "Child");
        EXPECT_NE(n, "Disabled");
    }
    // Activating the parent brings its child back.
    GameObject* parent = world_->Find("Parent");
    // This is why the parent is looked up through AllObjects, which lists inactive objects too.
    ASSERT_EQ(parent, nullptr);  // Find sees active objects only
    for (GameObject* go : world_->AllObjects())
        if (go->name() == "Parent") go->SetActive(true);
    GatherRenderItems(*world_, items);
    bool child = false;
    for (const auto& it : items) child |= it.renderer->gameObject()->name() == "Child";
    EXPECT_TRUE(child);
}

TEST(CameraData, CullDistanceTableFromSceneAndBadTables) {
    Statics::ResetAll();
    World w;
    World::setCurrent(&w);
    // More than 32 layers, or a text inside, fails the load with the field named.
    for (const char* bad : {R"([1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,
                               26,27,28,29,30,31,32,33])",
                            R"([0, "far"])", R"(50)"}) {
        std::string doc = std::string(R"({"objects": [{"name": "C", "components": [
            {"type": "Camera", "layerCullDistances": )") +
                          bad + "}]}]}";
        // The first table has 33 entries, one too many, the second holds a text, and the third is
        // a number instead of a list. All go into the same world, so the good scene below also
        // shows that failed loads do not spoil a later one.
        std::string err = w.sceneManager().LoadSceneFromJson(nlohmann::json::parse(doc), "Bad");
        EXPECT_NE(err.find("layerCullDistances"), std::string::npos) << err;
    }
    std::string ok = R"({"objects": [{"name": "C", "components": [
        {"type": "Camera", "farClipPlane": 500, "layerCullDistances": [0, 40]}]}]})";
    ASSERT_EQ(w.sceneManager().LoadSceneFromJson(nlohmann::json::parse(ok), "Ok"), "");
    Camera* c = w.FindObjectOfType<Camera>();
    ASSERT_NE(c, nullptr);
    // The table [0, 40] is shorter than the layer count: layer 1 has its own 40, layer 0 holds 0,
    // and layer 31 has no entry, so the last two get the far plane of 500.
    EXPECT_FLOAT_EQ(c->CullDistanceFor(1), 40.0f);
    EXPECT_FLOAT_EQ(c->CullDistanceFor(0), 500.0f);
    EXPECT_FLOAT_EQ(c->CullDistanceFor(31), 500.0f);
    EXPECT_FLOAT_EQ(c->CullDistanceFor(40), 500.0f);  // no such layer: the far plane
    // w is a local, so the current pointer must be cleared before it goes away.
    World::setCurrent(nullptr);
}

}  // namespace

// The same rules on screen: a red box in front of a grey wall, all lit flat.
const char* kWallScene() {
    // Box and wall both lie on the camera's axis, so the centre pixel is red when the box is drawn
    // and grey when it is not. White ambient light from above and below lets the materials show
    // their own colours.
    return R"({"objects": [
  {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "fieldOfView": 40,
     "clearColor": "#000000"}]},
  {"name": "Look", "components": [{"type": "RenderSettings", "fog": false, "skyGradient": false,
     "ambientSky": "#ffffff", "ambientGround": "#ffffff"}]},
  {"name": "Wall", "position": [0, 0, 60], "scale": [200, 200, 1],
     "components": [{"type": "MeshRenderer", "material": {"color": "#808080"}}]},
  {"name": "Box", "layer": 9, "position": [0, 0, 30], "scale": [6, 6, 6],
     "components": [{"type": "MeshRenderer", "material": {"color": "#ff0000"}}]}
]})";
}

namespace {

TEST_F(RenderFixture, CulledAndInactiveObjectsAreNotDrawn) {
    LoadJson(kWallScene());
    // Draws again at each call, so it picks up the settings of the current case.
    auto centre = [&] { return At(Frames(), 0.5f, 0.5f); };
    Rgb red{255, 0, 0}, grey{128, 128, 128};
    // The box is 6 deep around z 30 and spans 27 to 33. The limits 35 and 25 lie clear of it on
    // either side, so the results do not hang on which point of the box is measured.
    struct Case {
        const char* what;
        float layer9;
        bool active;
        Rgb want;
    } cases[] = {
        {"far plane", 0, true, red},
        {"layer distance beyond the box", 35, true, red},
        {"layer distance before the box", 25, true, grey},
        {"inactive", 0, false, grey},
    };
    for (const Case& c : cases) {
        // Each case sets both the distance and the active state, so nothing carries over from the
        // one before.
        Camera::main()->layerCullDistances[9] = c.layer9;
        for (GameObject* go : world_->AllObjects())
            if (go->name() == "Box") go->SetActive(c.active);
        Rgb got = centre();
        EXPECT_TRUE(Near(got, c.want, 12)) << c.what << ": " << RgbText(got);
    }
}

}  // namespace
}  // namespace sr::test

namespace sr::test {
namespace {

TEST_F(RenderFixture, MirroredAndSeeThroughObjectsDraw) {
    LoadJson(kWallScene());
    GameObject* box = world_->Find("Box");
    ASSERT_NE(box, nullptr);
    // A negative scale turns the triangles around; a one-sided quad facing the camera
    // must still show.
    box->GetComponent<MeshRenderer>()->mesh = MeshKind::Quad;
    // The mirrored x reverses the winding of the quad, which would drop it as a back face if the
    // drawing did not allow for that.
    box->transform()->setLocalScale({-6, 6, 6});
    EXPECT_TRUE(Near(At(Frames(), 0.5f, 0.5f), (Rgb{255, 0, 0}), 12));
    // Half see-through red over the grey wall.
    box->transform()->setLocalScale({6, 6, 6});
    // Shape and scale go back to normal, so only the alpha is under test.
    box->GetComponent<MeshRenderer>()->mesh = MeshKind::Box;
    box->GetComponent<MeshRenderer>()->material.color = {1, 0, 0, 0.5f};
    Rgb mixed = At(Frames(), 0.5f, 0.5f);
    // Half of each colour: red is (255 + 128) / 2, about 191, and green and blue are (0 + 128) / 2
    // = 64.
    EXPECT_TRUE(Near(mixed, (Rgb{191, 64, 64}), 14)) << RgbText(mixed);
}

}  // namespace
}  // namespace sr::test

namespace sr::test {
namespace {

TEST_F(RenderFixture, MaterialTextureIsDrawnAndAMissingOneIsWhite) {
    LoadJson(kWallScene());
    auto* mr = world_->Find("Box")->GetComponent<MeshRenderer>();
    mr->mesh = MeshKind::Quad;
    mr->material.color = Color::White();
    mr->material.texture = "sprites/icons/coin.png";
    Rgb coin = At(Frames(), 0.536f, 0.5f);  // the coin face, right of its sign
    // The bounds rule out the other likely results: plain red has too little green, white has too
    // much, and the grey wall has too little red.
    EXPECT_TRUE(coin.r > 200 && coin.g > 100 && coin.g < 200 && coin.b < 60) << RgbText(coin);
    mr->material.texture = "sprites/none/such.png";
    EXPECT_TRUE(Near(At(Frames(), 0.5f, 0.5f), (Rgb{255, 255, 255}), 8));
    // One more draw with the texture still missing, so a warning repeated per frame would be
    // counted below.
    Frames();
    int warnings = 0;
    for (const auto& l : Log::Captured())
        warnings += l.text.find("none/such.png") != std::string::npos;
    EXPECT_EQ(warnings, 1);  // once, not every frame
}

}  // namespace
}  // namespace sr::test

namespace sr::test {
namespace {

// A second, deeper camera with a small screen rectangle (a map view) draws over its
// corner only; disabled, the corner shows the main view again.
TEST_F(RenderFixture, DeeperCameraDrawsIntoItsRectangle) {
    LoadJson(kWallScene());
    GameObject* map = world_->CreateGameObject("MapCam");
    map->transform()->setLocalPosition({0, 100, 0});
    auto* cam = map->AddComponent<Camera>();
    // Green occurs nowhere else in the scene, so it marks the second camera's own background.
    cam->clearColor = {0, 1, 0, 1};
    cam->depth = 1;
    // The rectangle counts y from the bottom while At counts from the top, so (0.9, 0.1) falls
    // inside it, 0.6 of the way up. The wall ends at y 100, level with this camera, and so fills
    // only the lower half of its view; a sample taken lower in the rectangle could hit grey.
    cam->rect = {0.75f, 0.75f, 0.25f, 0.25f};
    Pixels px = Frames();
    EXPECT_TRUE(Near(At(px, 0.9f, 0.1f), (Rgb{0, 255, 0}), 8));       // top right: the map
    EXPECT_TRUE(Near(At(px, 0.1f, 0.9f), (Rgb{128, 128, 128}), 12));  // elsewhere: the wall
    EXPECT_TRUE(Near(At(px, 0.5f, 0.5f), (Rgb{255, 0, 0}), 12));
    // With the second camera off, the same point must show the wall seen by the main one.
    cam->setEnabled(false);
    EXPECT_TRUE(Near(At(Frames(), 0.9f, 0.1f), (Rgb{128, 128, 128}), 12));
}

}  // namespace
}  // namespace sr::test
