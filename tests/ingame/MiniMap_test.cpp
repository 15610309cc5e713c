// The heading-up minimap: markers placed relative to the bus and turned with it, pinned
// to the map's edge, hidden outside play, the registry of tracked objects and the map
// camera that hovers above the bus.
#include "ingame/MiniMap.h"

#include <gtest/gtest.h>

#include "gameplay/StaticVAriables.h"
#include "ingame/Blip.h"
#include "ingame/MapHandler.h"
#include "ingame/camera/minimapcamara.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

// A 300 x 300 map in the middle of a 1920 x 1080 screen, a bus, and objects to follow.
const char* kMapScene = R"({"objects": [
  {"name": "Bus", "position": [100, 0, 50]},
  {"name": "Thing", "position": [0, 0, 0]},
  {"name": "Faraway", "position": [0, 0, 5000]},
  {"name": "Hidden", "active": false},
  {"name": "Canvas", "components": [{"type": "Canvas", "matchWidthOrHeight": 0}], "children": [
    {"name": "Map", "components": [
      {"type": "RectTransform", "sizeDelta": [300, 300]},
      {"type": "MiniMap", "mt_target": {"ref": "Bus"}, "mf_zoomLevel": 2},
      {"type": "MapHandler", "_TargetPrefab": {"ref": "Canvas/Template"},
       "_PlayerUI": {"ref": "Canvas/Map/Player"}, "_BaseUI": {"ref": "Canvas/Map/Base"},
       "_parentTransform": {"ref": "Canvas/Map/Markers"},
       "_UIObjectsIndicatingEnemies": [{"ref": "Canvas/Map/Markers/Ahead"},
                                       {"ref": "Canvas/Map/Markers/Pinned"},
                                       {"ref": "Canvas/Map/Markers/Free"},
                                       {"ref": "Canvas/Map/Markers/Off"}]}],
     "children": [
      {"name": "Base", "components": [{"type": "RectTransform", "sizeDelta": [300, 300]},
                                      {"type": "Image"}]},
      {"name": "Player", "components": [{"type": "RectTransform", "sizeDelta": [20, 20]},
                                        {"type": "Image"},
                                        {"type": "Blip", "mt_targetPosi": {"ref": "Bus"}}]},
      {"name": "Markers", "components": [{"type": "RectTransform", "sizeDelta": [0, 0]}],
       "children": [
        {"name": "Ahead", "components": [{"type": "RectTransform", "sizeDelta": [10, 10]},
                                         {"type": "Image"},
                                         {"type": "Blip", "mt_targetPosi": {"ref": "Thing"}}]},
        {"name": "Pinned", "components": [{"type": "RectTransform", "sizeDelta": [10, 10]},
                                          {"type": "Image"},
                                          {"type": "Blip", "mt_targetPosi": {"ref": "Faraway"}}]},
        {"name": "Free", "components": [{"type": "RectTransform", "sizeDelta": [10, 10]},
                                        {"type": "Image"},
                                        {"type": "Blip", "mt_targetPosi": {"ref": "Faraway"},
                                         "mb_keepInBound": false}]},
        {"name": "Off", "components": [{"type": "RectTransform", "sizeDelta": [10, 10]},
                                       {"type": "Image"},
                                       {"type": "Blip", "mt_targetPosi": {"ref": "Hidden"}}]}
      ]}
    ]},
    {"name": "Template", "active": false, "components": [
      {"type": "RectTransform", "sizeDelta": [10, 10]}, {"type": "Image"}, {"type": "Blip"}]}
  ]},
  {"name": "MapCamera", "position": [0, 80, 0], "rotation": [90, 0, 0], "components": [
    {"type": "Camera", "depth": 1},
    {"type": "minimapcamara", "_goTarget": {"ref": "Bus"}, "mfCamraHeight": 80, "_mfSpeed": 6,
     "_viewRect": {"ref": "Canvas/Map/Base"}}]}
]})";

// Shared fixture: SetUp loads the scene with the bus at (100, 0, 50) and switches the state to
// play, but runs no frame. A test therefore has to step the harness before marker positions mean
// anything.
class MiniMapTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1920, 1080);
        ASSERT_EQ(h->LoadScene(kMapScene), "");
        StaticVAriables::mGameState = eGAME_STATE::GamePlay;
        bus = h->Get("Bus")->transform();
        map = h->Get<MiniMap>("Canvas/Map");
        ASSERT_NE(map, nullptr);
    }
    // Gives the marker's offset from its parent, Markers, a zero-sized rect in the map. Values
    // read as map units, x to the right and y up, and are as fresh as the last Step.
    Vector3 MarkerAt(const std::string& name) {
        return h->Get("Canvas/Map/Markers/" + name)->transform()->localPosition();
    }
    // The bus at its place facing `heading`, and an object `ahead` metres in front of it
    // and `right` metres to its right.
    void Face(float heading, float ahead, float right) {
        // The turn has to come first, because forward() and right() on the next line are read from
        // the new rotation.
        bus->setRotation(Quat::Euler(0, heading, 0));
        Vector3 at = bus->position() + bus->forward() * ahead + bus->right() * right;
        at.y = 7.0f;  // the height never shows on the map
        h->Get("Thing")->transform()->setPosition(at);
        // Markers are moved during a frame, so without this step MarkerAt would still return the
        // old place.
        h->Step();
    }
    Transform* bus = nullptr;
    MiniMap* map = nullptr;
};

// The parameter is the bus's heading in degrees, handed to Face.
class HeadingUp : public MiniMapTest, public ::testing::WithParamInterface<float> {};

// The scene's zoom is 2, so 10 m ahead becomes 20 units up and 15 m to the right becomes 30 units
// across. The expected numbers are the same for each heading because the map turns with the bus.
TEST_P(HeadingUp, AnObjectAheadIsStraightUpAndOneToTheRightIsToTheRight) {
    Face(GetParam(), 10.0f, 0.0f);
    Vector3 p = MarkerAt("Ahead");
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    EXPECT_NEAR(p.y, 20.0f, 1e-3f);
    Face(GetParam(), 0.0f, 15.0f);
    p = MarkerAt("Ahead");
    EXPECT_NEAR(p.x, 30.0f, 1e-3f);
    EXPECT_NEAR(p.y, 0.0f, 1e-3f);
}

// Heading 0 alone would pass even if the map did not turn. The quarter and half turns expose a
// swapped axis or a wrong sign, and 37 and 271.5 mix both world axes in each marker coordinate.
INSTANTIATE_TEST_SUITE_P(Headings, HeadingUp,
                         ::testing::Values(0.0f, 37.0f, 90.0f, 180.0f, 271.5f));

TEST_F(MiniMapTest, MarkersTakeTheZoomAsScaleAndTurnByTheDifferenceOfHeadings) {
    bus->setRotation(Quat::Euler(0, 30, 0));
    h->Get("Thing")->transform()->setRotation(Quat::Euler(0, 100, 0));
    h->Step();
    Transform* m = h->Get("Canvas/Map/Markers/Ahead")->transform();
    // The zoom goes into x and y, while z keeps a scale of 1.
    EXPECT_EQ(m->localScale(), Vector3(2, 2, 1));
    // The expected turn is 30 - 100 = -70 degrees. DeltaAngle compares modulo a full turn, so an
    // angle reported as 290 passes as well.
    EXPECT_NEAR(Mathf::DeltaAngle(m->localEulerAngles().z, 30.0f - 100.0f), 0.0f, 0.01f);
    // The player's own marker sits at the centre pointing up.
    Transform* p = h->Get("Canvas/Map/Player")->transform();
    // The player's Blip has the bus itself as its target, so both the offset and the difference of
    // headings come out as zero although the bus is away from the origin.
    EXPECT_NEAR(glm::length(p->localPosition()), 0.0f, 1e-3f);
    EXPECT_NEAR(Mathf::DeltaAngle(p->localEulerAngles().z, 0.0f), 0.0f, 0.01f);
}

TEST_F(MiniMapTest, AFarObjectIsPinnedToTheEdgeUnlessTheMarkerIsFree) {
    bus->setRotation(Quat::Euler(0, 0, 0));
    h->Step();
    Vector3 pinned = MarkerAt("Pinned"), free = MarkerAt("Free");
    // 4950 m ahead and 100 m to the left at zoom 2.
    EXPECT_NEAR(pinned.y, 150.0f, 1e-3f);
    // The raw offset is (-200, 9900), and each axis is limited separately to half the map's size,
    // 150. The marker therefore lands in the corner (-150, 150) and does not keep the exact
    // direction to its object.
    EXPECT_NEAR(pinned.x, -150.0f, 1e-3f);
    // The tolerance is wider here because neighbouring floats near 9900 are already about 0.001
    // apart.
    EXPECT_NEAR(free.y, 9900.0f, 0.5f);
    EXPECT_NEAR(free.x, -200.0f, 1e-3f);
    // A point within the limits on both axes comes back unchanged.
    EXPECT_EQ(map->ClampInMap({-10, 20}), Vector2(-10, 20));
    EXPECT_EQ(map->ClampInMap({400, -400}), Vector2(150, -150));
    // The edge moves with the map's own size, the next time it is asked for.
    RectTransform::Of(h->Get("Canvas/Map"))->setSizeDelta({200, 100});
    // Half of 200 x 100 gives limits of 100 and 50. No frame has run since the resize, so this
    // checks that the limits are not left over from the old size.
    EXPECT_EQ(map->ClampInMap({400, -400}), Vector2(100, -50));
    h->Step();
    // Unlike a direct call to ClampInMap, the marker itself needs a frame before it moves to the
    // new edge.
    EXPECT_NEAR(MarkerAt("Pinned").y, 50.0f, 1e-3f);
}

// With a frame round the map, a pinned marker shows whole inside the frame's opening:
// off its rim along an edge, and on the opening's rounded corner towards a corner.
struct FrameCase {
    const char* name;
    Vector2 far;       // where the object would be on the map
    Vector2 expected;  // the marker's centre
};
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class PinnedInsideTheFrame : public MiniMapTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(PinnedInsideTheFrame, AllOfTheMarkerShows) {
    // The map is 300 square: edges at 150; the rim reaches 12 in, the opening's corners
    // are 20 round, and the marker is 10 across.
    map->mf_frameInset = 12;
    map->mf_frameCorner = 20;
    const FrameCase& c = GetParam();
    Vector2 q = map->KeepInsideFrame(map->ClampInMap(c.far), 5.0f);
    EXPECT_NEAR(q.x, c.expected.x, 0.01f);
    EXPECT_NEAR(q.y, c.expected.y, 0.01f);
}

// 150 - 12 - 5 = 133 along an edge; in a corner, on an arc of 15 round (133 - 15, 133 - 15).
const float kArc = 118.0f + 15.0f * 0.70710678f;

INSTANTIATE_TEST_SUITE_P(
    Points, PinnedInsideTheFrame,
    ::testing::Values(FrameCase{"Inside", {-10, 20}, {-10, 20}},
                      FrameCase{"Ahead", {0, 5000}, {0, 133}},
                      FrameCase{"Left", {-900, 30}, {-133, 30}},
                      FrameCase{"CornerAheadRight", {4000, 4000}, {kArc, kArc}},
                      FrameCase{"CornerBehindLeft", {-4000, -4000}, {-kArc, -kArc}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(MiniMapTest, AMapWithoutAFrameKeepsMarkersOnItsEdge) {
    EXPECT_EQ(map->KeepInsideFrame({150, -150}, 5.0f), Vector2(150, -150));
}

TEST_F(MiniMapTest, AMarkerWhoseObjectIsNotInTheWorldShowsNothing) {
    h->Step();
    // The same Blip is kept through both halves of the test: it has to notice by itself that its
    // object became active, without being made again.
    auto* off = h->Get<Blip>("Canvas/Map/Markers/Off");
    EXPECT_FALSE(off->shown());
    EXPECT_FALSE(h->Get<Image>("Canvas/Map/Markers/Off")->enabled());
    EXPECT_TRUE(h->Get<Image>("Canvas/Map/Markers/Ahead")->enabled());
    // A gate that appears (the next of a chain) gets its marker back.
    h->Get("Hidden")->SetActive(true);
    h->Step();
    EXPECT_TRUE(off->shown());
    EXPECT_TRUE(h->Get<Image>("Canvas/Map/Markers/Off")->enabled());
}

// The parameter is a state other than GamePlay in which the map has to be hidden.
class ShownOnlyInPlay : public MiniMapTest, public ::testing::WithParamInterface<eGAME_STATE> {};

TEST_P(ShownOnlyInPlay, MarkersHideOutsidePlayAndComeBack) {
    // These paths cover the handler's three kinds of reference: the player marker, the base and
    // entries of the marker list.
    const char* parts[] = {"Player", "Base", "Markers/Ahead", "Markers/Pinned"};
    auto shown = [&](const char* p) {
        return h->Get(std::string("Canvas/Map/") + p)->activeSelf();
    };
    h->Step();
    for (const char* p : parts) EXPECT_TRUE(shown(p)) << p;
    StaticVAriables::mGameState = GetParam();
    h->Step();
    EXPECT_TRUE(MapHandler::Instance->isPause);
    for (const char* p : parts) EXPECT_FALSE(shown(p)) << p;
    // The map camera stops drawing with the base.
    h->Step();
    // The camera is checked one frame after the base was hidden, so the result does not depend on
    // whether the handler or the camera updates first within a frame.
    EXPECT_FALSE(h->Get<Camera>("MapCamera")->enabled());
    StaticVAriables::mGameState = eGAME_STATE::GamePlay;
    // Two frames for the same reason on the way back: one for the handler to show the base again,
    // one for the camera to see it.
    h->Step(2);
    EXPECT_FALSE(MapHandler::Instance->isPause);
    for (const char* p : parts) EXPECT_TRUE(shown(p)) << p;
    EXPECT_TRUE(h->Get<Camera>("MapCamera")->enabled());
}

INSTANTIATE_TEST_SUITE_P(States, ShownOnlyInPlay,
                         ::testing::Values(eGAME_STATE::None, eGAME_STATE::Instruction,
                                           eGAME_STATE::Pause, eGAME_STATE::LevelFailed,
                                           eGAME_STATE::LevelComplete));

TEST_F(MiniMapTest, RegistryMakesRemovesAndClearsMarkers) {
    MapHandler* mh = MapHandler::Instance.get();
    // Instance is static, so this makes sure it refers to the handler of the scene just loaded.
    ASSERT_EQ(mh, h->Get<MapHandler>("Canvas/Map"));
    GameObject* thing = h->Get("Thing");
    GameObject* far = h->Get("Faraway");
    mh->InitilaizeMapDatas({thing, far});
    ASSERT_EQ(mh->_ObjectsForMap.size(), 2u);
    // Four markers come from the scene and two are made here. The assertion also guards the access
    // to index 4 below.
    ASSERT_EQ(mh->_UIObjectsIndicatingEnemies.size(), 6u);
    // New markers are appended after the scene's four at 0 to 3, so index 4 holds the one made for
    // the first object passed in.
    GameObject* made = mh->_UIObjectsIndicatingEnemies[4].get();
    ASSERT_NE(made, nullptr);
    // The template is inactive in the scene, so the copy has to be switched on when it is made.
    EXPECT_TRUE(made->activeSelf());
    // Sharing the parent of the other markers gives the new one the same origin for its local
    // position.
    EXPECT_EQ(made->transform()->parent(), h->Get("Canvas/Map/Markers")->transform());
    EXPECT_EQ(made->GetComponent<Blip>()->mt_targetPosi.get(), thing);
    // The made marker follows its object like any other.
    Face(0.0f, 10.0f, 0.0f);
    EXPECT_NEAR(made->transform()->localPosition().y, 20.0f, 1e-3f);

    // Untracked: nothing changes.
    mh->CheckForDestroyedObjects(h->Get("Bus"));
    mh->CheckForDestroyedObjects(nullptr);
    EXPECT_EQ(mh->_ObjectsForMap.size(), 2u);
    EXPECT_EQ(mh->_UIObjectsIndicatingEnemies.size(), 6u);
    // Tracked at index 0: the marker at index 0 goes with it.
    ObjPtr<GameObject> first = mh->_UIObjectsIndicatingEnemies[0];
    mh->CheckForDestroyedObjects(thing);
    EXPECT_EQ(mh->_ObjectsForMap.size(), 1u);
    // The remaining object moves down from index 1 to 0.
    EXPECT_EQ(mh->_ObjectsForMap[0].get(), far);
    EXPECT_EQ(mh->_UIObjectsIndicatingEnemies.size(), 5u);
    h->Step();
    EXPECT_FALSE(first);

    // Clearing empties the marker list but leaves the tracked objects alone: the one entry left
    // after the removal is still there.
    mh->DestroyAll();
    EXPECT_TRUE(mh->_UIObjectsIndicatingEnemies.empty());
    EXPECT_EQ(mh->_ObjectsForMap.size(), 1u);
    h->Step();
    // The count is read after a frame, which gives the destruction time to take effect. Every
    // child of Markers was in the list, so none remains.
    EXPECT_EQ(h->Get("Canvas/Map/Markers")->transform()->childCount(), 0);
}

TEST_F(MiniMapTest, MapCameraHoversAboveTheBusTurnedWithItOverTheBase) {
    bus->setRotation(Quat::Euler(0, 70, 0));
    // The camera starts at (0, 80, 0), about 112 m from the bus across the ground. Three seconds
    // let it catch up to within the centimetre checked below.
    h->StepSeconds(3.0f);
    Transform* cam = h->Get("MapCamera")->transform();
    Vector3 p = cam->position();
    EXPECT_NEAR(p.x, 100.0f, 0.01f);
    EXPECT_NEAR(p.y, 80.0f, 0.01f);
    EXPECT_NEAR(p.z, 50.0f, 0.01f);
    // Looking down, the bus's heading up the screen.
    EXPECT_NEAR(glm::dot(cam->forward(), Vec3::down), 1.0f, 1e-3f);
    Vector3 up = cam->up();
    // With the camera looking straight down, its up vector lies flat. A dot product of 1 with the
    // bus's forward means both point the same way.
    EXPECT_NEAR(glm::dot(Vector3(up.x, 0, up.z), bus->forward()), 1.0f, 1e-3f);
    // It draws into the base's square in the middle of the screen.
    Vector4 r = h->Get<Camera>("MapCamera")->rect;
    // The rect holds fractions of the screen: x is the left edge, z the width and w the height. A
    // centred 300 pixel square starts at 810, and 810 + 150 gives the middle, 960.
    EXPECT_NEAR(r.x * 1920 + r.z * 1920 * 0.5f, 960.0f, 1.0f);
    EXPECT_NEAR(r.w * 1080, 300.0f, 1.0f);
}

}  // namespace
}  // namespace sr::test
