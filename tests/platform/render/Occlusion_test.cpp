// Objects hidden behind big boxes are not sent to the driver, and nothing that shows even
// a pixel is taken for hidden: headless cases against one wall, then real pictures drawn
// with and without the culling, which must match to the pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "RenderFixture.h"
#include "platform/backends/GlRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OcclusionCuller.h"
#include "platform/render/RenderQueue.h"

namespace sr::test {
namespace {

// Checks the occlusion culler at two levels. The headless cases load a camera, a wall and an item
// from JSON, gather the render items, narrow them to what the camera sees, and then look at which
// names are left once the culler has edited that list. The picture cases draw one street twice
// through the GL renderer, with only the occlusion setting changed, and count the pixels that
// differ. Both levels work through process-wide state such as the current World and Screen, so it
// is reset before each scene loads.
struct HideCase {
    // Becomes the end of the gtest name, so it must be unique in the suite and hold only letters,
    // digits and underscores.
    const char* name;
    const char* wall;  // the wall's object fields (the camera at the origin looks along +Z);
                       // its own "components" replace the plain box
    const char* item;  // the object behind, in front of or beside it
    // Settles two checks: whether the item leaves the list, and whether Cull reports 1 object gone
    // or 0.
    bool hidden;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the struct's namespace;
// without it a failure shows the struct as raw bytes.
void PrintTo(const HideCase& c, std::ostream* os) { *os << c.name; }

// A bare run of fields, spliced into an object by the test. It gives a box 20 wide, 10 high and 1
// deep, with its near face at z = 19.5, so seen from the origin it covers slopes up to 10 / 19.5 =
// 0.51 sideways and 5 / 19.5 = 0.26 upwards.
constexpr const char* kWall = R"("position": [0, 0, 20], "scale": [20, 10, 1])";

class OcclusionCases : public ::testing::TestWithParam<HideCase> {};

TEST_P(OcclusionCases, OnlyWhatIsWhollyBehindGoes) {
    const HideCase& c = GetParam();
    Statics::ResetAll();
    Screen::Reset();
    World world;
    World::setCurrent(&world);
    // The wall's fields come after its default components on purpose: the JSON parser keeps the
    // last of two equal keys, so a case with its own "components" overrides the plain box. The
    // item's fields come before its components, so an item can't change its mesh that way.
    std::string doc = std::string(R"({"objects": [
      {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera"}]},
      {"name": "Wall", "components": [{"type": "MeshRenderer"}], )") +
                      c.wall +
                      R"(},
      {"name": "Item", )" +
                      c.item + R"(, "components": [{"type": "MeshRenderer"}]}]})";
    // The loader answers with an error text, and an empty one means success.
    ASSERT_EQ(world.sceneManager().LoadSceneFromJson(nlohmann::json::parse(doc), "Wall"), "");
    std::vector<RenderItem> items;
    GatherRenderItems(world, items);
    const CameraView view = CameraView::Of(*Camera::main());
    // Holds indices into items, not the items themselves, so items must stay unchanged for as long
    // as this list is in use.
    std::vector<uint32_t> chosen;
    CullForCamera(view, items, chosen);
    // Captures the list by reference, so the same lambda answers for the state before Cull and
    // after it.
    auto named = [&](const char* name) {
        return std::any_of(chosen.begin(), chosen.end(), [&](uint32_t i) {
            return items[i].renderer->gameObject()->name() == name;
        });
    };
    // Without this, an item outside the camera's view would pass as hidden although the culler
    // never dealt with it.
    ASSERT_TRUE(named("Item")) << "the camera does not see the item to begin with";
    OcclusionCuller culler;
    // Removes the hidden entries from chosen in place and returns how many went.
    int gone = culler.Cull(view, Screen::width(), Screen::height(), items, chosen);
    EXPECT_EQ(!named("Item"), c.hidden);
    EXPECT_EQ(gone, c.hidden ? 1 : 0);
    EXPECT_TRUE(named("Wall")) << "a box never hides itself";
    World::setCurrent(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Wall, OcclusionCases,
    ::testing::Values(
        HideCase{"Behind", kWall, R"("position": [0, 0, 30])", true},
        HideCase{"FarBehindOffCentre", kWall, R"("position": [3, 2, 60])", true},
        // Its top half rises over the wall's edge as the camera sees it.
        HideCase{"PeeksOverTheTop", kWall, R"("position": [0, 8, 30])", false},
        HideCase{"BesideIt", kWall, R"("position": [25, 0, 30])", false},
        HideCase{"InFront", kWall, R"("position": [0, 0, 10])", false},
        HideCase{"TooBigToHide", kWall, R"("position": [0, 0, 40], "scale": [60, 30, 1])", false},
        HideCase{"TurnedWall", R"("position": [0, 0, 30], "rotation": [0, 45, 0],
                                  "scale": [30, 12, 1])",
                 R"("position": [0, 0, 50])", true},
        HideCase{"MirroredWall", R"("position": [0, 0, 20], "scale": [-20, 10, 1])",
                 R"("position": [0, 0, 30])", true},
        // Only solid boxes hide: not a see-through one, not a round one, not a small one.
        HideCase{"SeeThroughWall", R"("position": [0, 0, 20], "scale": [20, 10, 1],
                                      "components": [{"type": "MeshRenderer",
                                      "material": {"color": "#ffffff80"}}])",
                 R"("position": [0, 0, 30])", false},
        HideCase{"RoundWall", R"("position": [0, 0, 20], "scale": [20, 10, 1],
                                 "components": [{"type": "MeshRenderer", "mesh": "Sphere"}])",
                 R"("position": [0, 0, 30])", false},
        HideCase{"SmallWall", R"("position": [0, 0, 20], "scale": [0.8, 0.8, 0.1])",
                 R"("position": [0, 0, 30], "scale": [0.1, 0.1, 0.1])", false},
        // A wall the near plane cuts is drawn clipped: what is behind the cut shows.
        HideCase{"WallAcrossTheNearPlane", R"("position": [0, 0, 0.5], "scale": [20, 10, 1])",
                 R"("position": [0, 0, 30])", false}),
    [](const auto& p) { return std::string(p.param.name); });

// A street: two rows of houses, a floor, and small objects in front of, between, behind
// and above them, seen from places along it and across it.
constexpr const char* kStreet = R"({"objects": [
  {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera",
     "clearColor": "#88bbee", "farClipPlane": 400}]},
  {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "Light",
     "color": "#ffffff", "shadowStrength": 0.8, "shadows": "Soft"}]},
  {"name": "Floor", "scale": [300, 0.1, 300], "components": [{"type": "MeshRenderer",
     "castShadows": false, "material": {"color": "#777777"}}]},
  {"name": "HouseL1", "position": [-12, 6, 20], "scale": [10, 12, 18],
     "components": [{"type": "MeshRenderer", "material": {"color": "#aa5533"}}]},
  {"name": "HouseL2", "position": [-12, 9, 42], "rotation": [0, 8, 0], "scale": [10, 18, 20],
     "components": [{"type": "MeshRenderer", "material": {"color": "#cc9955"}}]},
  {"name": "HouseR1", "position": [12, 7, 24], "scale": [10, 14, 26],
     "components": [{"type": "MeshRenderer", "material": {"color": "#5577aa"}}]},
  {"name": "HouseR2", "position": [12, 5, 52], "scale": [10, 10, 24],
     "components": [{"type": "MeshRenderer", "material": {"color": "#449966"}}]},
  {"name": "Across", "position": [0, 8, 75], "scale": [40, 16, 6],
     "components": [{"type": "MeshRenderer", "material": {"color": "#bbbbbb"}}]},
  {"name": "Props", "children": [
    {"name": "Lamp1", "position": [-5, 2, 15], "scale": [0.3, 4, 0.3],
       "components": [{"type": "MeshRenderer", "material": {"color": "#222222"}}]},
    {"name": "Back1", "position": [-25, 3, 20], "scale": [2, 2, 2],
       "components": [{"type": "MeshRenderer", "material": {"color": "#ff0000"}}]},
    {"name": "Back2", "position": [25, 3, 30], "scale": [3, 6, 3],
       "components": [{"type": "MeshRenderer", "mesh": "Sphere", "material": {"color": "#00ff00"}}]},
    {"name": "Back3", "position": [0, 3, 90], "scale": [4, 4, 4],
       "components": [{"type": "MeshRenderer", "material": {"color": "#0000ff"}}]},
    {"name": "Roof", "position": [-12, 13, 20], "scale": [3, 2, 3],
       "components": [{"type": "MeshRenderer", "material": {"color": "#ffff00"}}]},
    {"name": "Gap", "position": [-25, 4, 31.5], "scale": [2, 2, 2],
       "components": [{"type": "MeshRenderer", "material": {"color": "#ff00ff"}}]},
    {"name": "Tall", "position": [-25, 15, 42], "scale": [2, 30, 2],
       "components": [{"type": "MeshRenderer", "material": {"color": "#00ffff"}}]},
    {"name": "Far", "position": [30, 2, 150], "scale": [6, 6, 6],
       "components": [{"type": "MeshRenderer", "material": {"color": "#ff8800"}}]}
  ]}
]})";

struct Viewpoint {
    // The street test compares this text with "DownTheStreet", so renaming that viewpoint silently
    // drops its check on the number of hidden objects.
    const char* name;
    Vector3 position;
    Vector3 euler;  // degrees
};

void PrintTo(const Viewpoint& v, std::ostream* os) { *os << v.name; }

// RenderFixture is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class OcclusionPicture : public RenderFixture, public ::testing::WithParamInterface<Viewpoint> {
  protected:
    // Draws the world as it stands, without stepping it, so two calls in a row show the same
    // moment and only the culling can make them differ.
    Pixels Draw(bool culling) {
        auto* r = host_.renderer();
        // Starts from the settings in force, so the other graphics options stay the same in both
        // pictures.
        GraphicsSettings g = r->graphics();
        g.occlusionCulling = culling;
        r->setGraphics(g);
        r->DrawFrame(*world_);
        // Read before Present, because a GL back buffer is undefined after the swap.
        Pixels p = host_.ReadPixels();
        host_.Present();
        return p;
    }
};

TEST_P(OcclusionPicture, SameWithAndWithoutCulling) {
    LoadJson(kStreet);
    Transform* cam = Camera::main()->transform();
    // The camera is a root object in the street scene, so its local position and angles are also
    // its world ones.
    cam->setLocalPosition(GetParam().position);
    cam->setLocalEulerAngles(GetParam().euler);
    Frames(2);
    const Pixels all = Draw(false);
    // Read before the second Draw, so that it speaks for the frame without culling.
    EXPECT_EQ(host_.renderer()->stats().occluded, 0);
    const Pixels culled = Draw(true);
    const int gone = host_.renderer()->stats().occluded;
    // DifferingPixels walks the first picture's size and reads both at the same coordinates, so a
    // mismatch has to stop the test here.
    ASSERT_EQ(all.width, culled.width);
    ASSERT_EQ(all.height, culled.height);
    const int differ = DifferingPixels(all, culled);
    EXPECT_EQ(differ, 0) << "pixels that changed when hidden objects were left out";
    // Down the street the houses hide the props behind them.
    if (std::string(GetParam().name) == "DownTheStreet") {
        // Keeps the comparison from passing merely because nothing was culled. Back3, for one,
        // starts at z = 88 and reaches 2 to each side and up to y = 5, well inside what Across
        // covers with its face at z = 72, 40 wide and 16 high. The other viewpoints check the
        // picture alone.
        EXPECT_GE(gone, 3);
    }
}

// AgainstAHouse stands at x = -6.2, only 0.8 from the face of HouseL1 at x = -12 + 5 = -7, which
// tries a hiding box very close to the camera.
INSTANTIATE_TEST_SUITE_P(Street, OcclusionPicture,
                         ::testing::Values(Viewpoint{"DownTheStreet", {0, 2, -5}, {0, 0, 0}},
                                           Viewpoint{"LookingUp", {0, 1.5f, 5}, {-25, 10, 0}},
                                           Viewpoint{"AtAnAngle", {-3, 3, 0}, {5, 35, 0}},
                                           Viewpoint{"FromAbove", {0, 45, -20}, {40, 0, 0}},
                                           Viewpoint{"AgainstAHouse", {-6.2f, 2, 20}, {0, -90, 0}}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace sr::test
