// The frame's cameras, sun, look and drawn objects are kept between frames. A rig that
// asks for them while it is being taken down (as a view handing the screen back does)
// must not leave the next frame holding what was freed; ASan reports it if it does.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/RenderSettings.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

// Everything a window frame looks up, the way the renderer does.
struct FrameLookups {
    // Names in the order the lookups returned them; the tests compare that order too. They are
    // copied strings, so a snapshot stays readable after its objects are destroyed.
    std::vector<std::string> cameras, drawn;
    // Each stays empty when there is no sun or no main camera, which is how the expected results
    // below say "none".
    std::string sun, main;
};

// Reading the name through each returned pointer is what touches the object, so a pointer left
// over from a destroyed one is caught here and not merely returned. The look has no name to
// record; it is fetched and dropped so that its lookup runs as well.
FrameLookups Lookups(World& w) {
    FrameLookups f;
    for (Camera* c : CamerasOf(w)) f.cameras.push_back(c->gameObject()->name());
    if (Light* l = SunOf(w)) f.sun = l->gameObject()->name();
    if (Camera* c = Camera::main()) f.main = c->gameObject()->name();
    (void)LookOf(w, RenderLook{});
    std::vector<RenderItem> items;
    GatherRenderItems(w, items);
    for (const RenderItem& it : items) f.drawn.push_back(it.renderer->gameObject()->name());
    return f;
}

// Runs the full set of lookups in the middle of a take-down, when the kept results could be
// refilled with objects about to go. The answers are thrown away; only their effect on the next
// frame matters.
class AsksOnTheWayOut : public Behaviour {
  public:
    void OnDisable() override { (void)Lookups(*gameObject()->world()); }
    void OnDestroy() override { (void)Lookups(*gameObject()->world()); }
};

// The rig's behaviour is on its root, so it asks before the camera and sun below it go.
const char* kRig = R"({"objects": [
  {"name": "Rig", "children": [
    {"name": "Cam", "tag": "MainCamera", "components": [
      {"type": "Camera"}, {"type": "MeshRenderer"}]},
    {"name": "Sun", "components": [{"type": "Light"}, {"type": "RenderSettings"}]}]},
  {"name": "Spare", "components": [{"type": "Camera", "depth": 1}]}
]})";

// Has no camera and no light, so after this scene replaces the rig any name but "Lamp" must be
// left over from the old one.
const char* kEmptyStreet = R"({"objects": [{"name": "Lamp", "components": [
  {"type": "MeshRenderer"}]}]})";

// One way of losing the rig, or part of it, and what the lookups must give one step later. `after`
// is filled in the order cameras, drawn, sun, main.
struct TakeDown {
    const char* name;
    void (*run)(Harness&);
    FrameLookups after;
};

void PrintTo(const TakeDown& c, std::ostream* os) { *os << c.name; }

// "Spare" is not tagged MainCamera, so `main` is expected empty once "Cam" is gone even though a
// camera remains. The rig's only MeshRenderer sits on "Cam", so `drawn` empties with it, while
// destroying "Cam" alone leaves "Sun" in place.
const TakeDown kTakeDowns[] = {
    {"DestroyedAtTheFrameEnd",
     [](Harness& h) { h.world().Destroy(h.Get("Rig")); },
     {{"Spare"}, {}, "", ""}},
    {"DestroyedAtOnce",
     [](Harness& h) { h.world().DestroyImmediate(h.Get("Rig")); },
     {{"Spare"}, {}, "", ""}},
    {"CameraAloneDestroyed",
     [](Harness& h) { h.world().Destroy(h.Get("Rig/Cam")); },
     {{"Spare"}, {}, "Sun", ""}},
    {"TurnedOff", [](Harness& h) { h.Get("Rig")->SetActive(false); }, {{"Spare"}, {}, "", ""}},
    {"SceneReplaced",
     [](Harness& h) { ASSERT_EQ(h.LoadScene(kEmptyStreet, "Street"), ""); },
     {{}, {"Lamp"}, "", ""}},
};

// EngineTest is already a gtest fixture, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class KeptLookups : public EngineTest, public ::testing::WithParamInterface<TakeDown> {};

TEST_P(KeptLookups, TheNextFrameSeesOnlyWhatIsLeft) {
    const TakeDown& c = GetParam();
    ASSERT_EQ(h->LoadScene(kRig), "");
    h->Get("Rig")->AddComponent<AsksOnTheWayOut>();
    h->Step();
    // Besides checking the start, this call gives the lookups something to keep; without it the
    // take-down would have no earlier frame's results to make stale.
    const FrameLookups before = Lookups(h->world());
    EXPECT_EQ(before.cameras, (std::vector<std::string>{"Cam", "Spare"}));
    EXPECT_EQ(before.main, "Cam");
    c.run(*h);
    // A destruction put off to the end of the frame takes effect only during this step, so the
    // results are read after it for every case.
    h->Step();
    const FrameLookups f = Lookups(h->world());
    EXPECT_EQ(f.cameras, c.after.cameras);
    EXPECT_EQ(f.drawn, c.after.drawn);
    EXPECT_EQ(f.sun, c.after.sun);
    EXPECT_EQ(f.main, c.after.main);
}

INSTANTIATE_TEST_SUITE_P(Ways, KeptLookups, ::testing::ValuesIn(kTakeDowns),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(EngineTest, KeptLookupsFollowObjectsKeptAcrossLoads) {
    // Two cameras of equal depth draw in hierarchy order, and a kept object goes last.
    ASSERT_EQ(h->LoadScene(R"({"objects": [
      {"name": "First", "components": [{"type": "Camera"}]},
      {"name": "Second", "components": [{"type": "Camera"}]}]})"),
              "");
    h->Step();
    EXPECT_EQ(Lookups(h->world()).cameras, (std::vector<std::string>{"First", "Second"}));
    // No step follows, so the kept camera order must notice the move by itself: First, Second
    // becomes Second, First at once.
    h->world().DontDestroyOnLoad(h->Get("First"));
    EXPECT_EQ(Lookups(h->world()).cameras, (std::vector<std::string>{"Second", "First"}));
    ASSERT_EQ(h->LoadScene(kEmptyStreet, "Street"), "");
    EXPECT_EQ(Lookups(h->world()).cameras, (std::vector<std::string>{"First"}));
}

}  // namespace
}  // namespace sr::test

namespace sr::test {
namespace {

// A drawn object's item is kept while it does not move; what a script changes on it
// without moving it must still reach the next frame.
struct StillChange {
    const char* name;
    void (*change)(GameObject*);
    int layer;
    // The unscaled box expects half the diagonal of a unit cube, sqrt(3) / 2 = 0.866; at scale 2
    // that doubles to 1.732, and the sphere expects its plain 0.5. The comparison allows 0.001.
    float radius;  // < 0: not drawn
};

void PrintTo(const StillChange& c, std::ostream* os) { *os << c.name; }

const StillChange kStillChanges[] = {
    {"Nothing", [](GameObject*) {}, 0, 0.8661f},
    {"LayerChanged", [](GameObject* go) { go->setLayer(9); }, 9, 0.8661f},
    {"MeshChanged",
     [](GameObject* go) { go->GetComponent<MeshRenderer>()->mesh = MeshKind::Sphere; }, 0, 0.5f},
    {"Scaled",
     [](GameObject* go) {
         go->transform()->setLocalScale({2, 2, 2});
     },
     0, 1.7322f},
    {"RendererTurnedOff",
     [](GameObject* go) { go->GetComponent<MeshRenderer>()->setEnabled(false); }, 0, -1.0f},
};

class StillObject : public EngineTest, public ::testing::WithParamInterface<StillChange> {};

TEST_P(StillObject, TheNextFrameDrawsWhatChanged) {
    ASSERT_EQ(h->LoadScene(R"({"objects": [{"name": "Box", "components": [
      {"type": "MeshRenderer"}]}]})"),
              "");
    h->Step();
    // The same vector serves both gathers, so the counts hold only if GatherRenderItems replaces
    // the contents instead of adding to them.
    std::vector<RenderItem> items;
    GatherRenderItems(h->world(), items);
    ASSERT_EQ(items.size(), 1u);
    // There is no step between the change and the second gather, so the gather itself has to find
    // the kept item out of date.
    GetParam().change(h->Get("Box"));
    GatherRenderItems(h->world(), items);
    if (GetParam().radius < 0) {
        EXPECT_TRUE(items.empty());
        return;
    }
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].layer, GetParam().layer);
    EXPECT_NEAR(items[0].radius, GetParam().radius, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Changes, StillObject, ::testing::ValuesIn(kStillChanges),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace sr::test

namespace sr::test {
namespace {

// Checks each item against its own renderer, so an item matched to the wrong object by its place
// in the list shows up as a wrong centre. A failed count ends only this helper; the calling test
// carries on.
void ExpectItemsWhereTheirObjectsAre(World& w, size_t count) {
    std::vector<RenderItem> items;
    GatherRenderItems(w, items);
    ASSERT_EQ(items.size(), count);
    for (const RenderItem& it : items) {
        const Vector3 at = it.renderer->transform()->position();
        EXPECT_NEAR(glm::distance(it.center, at), 0.0f, 1e-5f) << it.renderer->gameObject()->name();
    }
}

TEST_F(EngineTest, KeptItemsFollowTheirObjectsWhenTheDrawnListChanges) {
    ASSERT_EQ(h->LoadScene(R"({"objects": [
      {"name": "B1", "position": [0, 0, 1], "components": [{"type": "MeshRenderer"}]},
      {"name": "B2", "position": [0, 0, 2], "components": [{"type": "MeshRenderer"}]},
      {"name": "B3", "position": [0, 0, 3], "components": [{"type": "MeshRenderer"}]},
      {"name": "B4", "position": [0, 0, 4], "components": [{"type": "MeshRenderer"}]}]})"),
              "");
    h->Step();
    World& w = h->world();
    ExpectItemsWhereTheirObjectsAre(w, 4);
    // With B2 out of the list, B3 and B4 each follow a different neighbour than before, and B3
    // moves in the same gap, so neither place in the list nor old position can be relied on.
    h->Get("B2")->SetActive(false);
    h->Get("B3")->transform()->setPosition({5, 0, 3});
    ExpectItemsWhereTheirObjectsAre(w, 3);
    // One object leaves, one is new and one returns, which brings the count back to four with
    // different members; an unchanged count must not pass for an unchanged list.
    w.DestroyImmediate(h->Get("B1"));
    GameObject* fresh = w.CreateGameObject("B5");
    fresh->AddComponent<MeshRenderer>();
    fresh->transform()->setPosition({9, 9, 9});
    h->Get("B2")->SetActive(true);
    ExpectItemsWhereTheirObjectsAre(w, 4);
    // B4 is moved only through its new parent: its own transform is not set after the reparenting,
    // yet its item must follow the shift of 1 along x.
    h->Get("B4")->transform()->SetParent(fresh->transform());
    fresh->transform()->Translate({1, 0, 0});
    ExpectItemsWhereTheirObjectsAre(w, 4);
}

}  // namespace
}  // namespace sr::test
