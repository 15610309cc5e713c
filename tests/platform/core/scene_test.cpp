/*
 * Tests loading scenes and prefabs from JSON, from single fields up to switching scenes. FieldBag
 * carries a field of each kind the loader is tested with, and its Describe ties JSON keys to
 * members, so loaded values can be compared directly. Further tests feed in malformed scenes,
 * override and copy prefab instances, and replace the active scene through the scene manager.
 * Recorder events show whether objects woke up, and ObjPtr handles show whether they survived.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "SceneFixture.h"
#include "platform/core/SceneManager.h"
#include "support/Harness.h"
#include "support/TestTypes.h"

namespace sr::test {
namespace {

// The values have a gap on purpose: 3 lies between the lowest and the highest but names no entry,
// which the EnumNumberOutside case relies on.
SR_ENUM(Mood, Calm = 0, Busy = 1, Angry = 7)

struct Stop {
    std::string label;
    int children = 0;
    float wait = 0;
    // The strings are the JSON keys. A key not listed here makes the load fail, as the RecordField
    // case shows, so a new member needs a line here before scenes can set it.
    static void Describe(RecordInfo<Stop>& r) {
        r.field("label", &Stop::label)
            .field("children", &Stop::children)
            .field("wait", &Stop::wait);
    }
};

class FieldBag : public Behaviour {
  public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string text;
    Vector3 where{0};
    Color tint;
    Mood mood = Mood::Calm;
    std::vector<int> rewards;
    std::vector<Stop> stops;
    // No scene text here sets self or wheel; the Bus prefab's own data does, which lets the tests
    // check references inside an instance.
    ObjPtr<GameObject> self;
    ObjPtr<GameObject> wheel;
    ObjPtr<GameObject> other;
    ObjPtr<Recorder> recorder;
    std::vector<ObjPtr<GameObject>> list;
    PrefabRef bus;
    static void Describe(TypeInfo<FieldBag>& t) {
        t.field("count", &FieldBag::count)
            .field("speed", &FieldBag::speed)
            .field("flag", &FieldBag::flag)
            .field("text", &FieldBag::text)
            .field("where", &FieldBag::where)
            .field("tint", &FieldBag::tint)
            .field("mood", &FieldBag::mood)
            .field("rewards", &FieldBag::rewards)
            .field("stops", &FieldBag::stops)
            .field("self", &FieldBag::self)
            .field("wheel", &FieldBag::wheel)
            .field("other", &FieldBag::other)
            .field("recorder", &FieldBag::recorder)
            .field("list", &FieldBag::list)
            .field("bus", &FieldBag::bus);
    }
};
// Makes the name known to the loader, so that "type": "FieldBag" in a scene creates this class.
SR_REGISTER_TEST_COMPONENT(FieldBag)

class Keeper : public Behaviour {
  public:
    // Awake runs as part of the load, so the object is already marked as a survivor before a later
    // scene can replace its own.
    void Awake() override { DontDestroyOnLoad(gameObject()); }
};
SR_REGISTER_TEST_COMPONENT(Keeper)

using Scenes = SceneDataTest;

TEST_F(Scenes, EveryKindOfFieldReadsFromSceneData) {
    ASSERT_EQ(h->LoadScene(R"({"objects": [
      {"name": "Holder", "position": [1, 2, 3], "rotation": [0, 90, 0], "components": [
        {"type": "FieldBag", "count": 4, "speed": 2.5, "flag": true, "text": "line1\nline2",
         "where": [1, 2, 3], "tint": "#ff000080", "mood": "Angry", "rewards": [100, 200],
         "stops": [{"label": "school", "children": 2, "wait": 1.5}, {"label": "home"}],
         "other": {"ref": "Target/Child"}, "recorder": {"ref": "Target"},
         "list": [{"ref": "Target"}, {"ref": "Target/Child"}], "bus": {"prefab": "Bus"}}]},
      {"name": "Target", "components": [{"type": "Recorder"}],
       "children": [{"name": "Child", "active": false}]}
    ]})"),
              "");
    // Holder comes before Target in the scene, so its references point at objects further down the
    // text and can be resolved only once those exist.
    auto* b = h->Get<FieldBag>("Holder");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->count, 4);
    EXPECT_FLOAT_EQ(b->speed, 2.5f);
    EXPECT_TRUE(b->flag);
    EXPECT_EQ(b->text, "line1\nline2");
    EXPECT_EQ(b->where, Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(b->tint.r, 1.0f);
    // The last two hex digits are the alpha: 80 in hex is 128, so 128 / 255, about 0.502.
    EXPECT_NEAR(b->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(b->mood, Mood::Angry);
    EXPECT_EQ(b->rewards, (std::vector<int>{100, 200}));
    ASSERT_EQ(b->stops.size(), 2u);
    EXPECT_EQ(b->stops[0].children, 2);
    // The second stop gives just a label; a record may leave out keys.
    EXPECT_EQ(b->stops[1].label, "home");
    EXPECT_EQ(b->other.get(), h->Get("Target/Child")) << "references reach inactive objects";
    EXPECT_EQ(b->recorder.get(), h->Get<Recorder>("Target"));
    ASSERT_EQ(b->list.size(), 2u);
    EXPECT_EQ(b->list[1].get(), h->Get("Target/Child"));
    EXPECT_TRUE(b->bus);
    Vector3 fwd = h->Get("Holder")->transform()->forward();
    // An unturned object faces +Z, so a quarter turn of yaw brings forward round to +X.
    EXPECT_NEAR(fwd.x, 1.0f, 1e-5) << "yaw 90 faces +X";
}

using BadCase = BadScene;

class SceneErrors : public Scenes, public ::testing::WithParamInterface<BadCase> {};

// Each case must fail with a message that holds the scene's file name and the expected fragment,
// and must leave neither objects nor wake-up calls behind.
TEST_P(SceneErrors, NameTheFileTheObjectAndTheFieldAndLeaveNothingBehind) {
    const BadCase& c = GetParam();
    std::string err = h->LoadScene(c.scene, "Bad");
    EXPECT_NE(err.find("Bad.json"), std::string::npos) << err;
    EXPECT_NE(err.find(c.expected), std::string::npos) << err;
    // Several cases put a valid "Good" object ahead of the faulty one, so a loader that created
    // objects as it read would leave it in the world.
    EXPECT_EQ(h->Get("Good"), nullptr);
    EXPECT_TRUE(Events().empty()) << "nothing of a failed scene wakes up";
}

// The misspelt keys "cuont" and "lable" are deliberate: an unknown key has to be reported, not
// skipped. In RecordField the "[1]" is the index of the second stop, so the message points into
// the array.
INSTANTIATE_TEST_SUITE_P(
    Table, SceneErrors,
    ::testing::Values(
        BadCase{"UnknownType", R"({"objects": [{"name": "Good"}, {"name": "X",
            "components": [{"type": "Nope"}]}]})",
                "object \"X\": unknown component type \"Nope\""},
        BadCase{"UnknownField", R"({"objects": [{"name": "Good"}, {"name": "X",
            "components": [{"type": "FieldBag", "cuont": 1}]}]})",
                "unknown field \"cuont\""},
        BadCase{"WrongType", R"({"objects": [{"name": "Good", "components": [{"type": "Recorder"}]},
            {"name": "X", "components": [{"type": "FieldBag", "count": "four"}]}]})",
                "field \"count\": expected an integer"},
        BadCase{"BadEnum", R"({"objects": [{"name": "X", "components": [{"type": "FieldBag",
            "mood": "Sleepy"}]}]})",
                "field \"mood\": unknown value \"Sleepy\""},
        BadCase{"EnumNumberOutside",
                R"({"objects": [{"name": "X", "components": [{"type": "FieldBag",
            "mood": 3}]}]})",
                "value 3 is not in the enumeration"},
        BadCase{"MissingRef",
                R"({"objects": [{"name": "Good", "components": [{"type": "Recorder"}]},
            {"name": "X", "components": [{"type": "FieldBag", "other": {"ref": "Nowhere/Thing"}}]}]})",
                "no object \"Nowhere/Thing\""},
        BadCase{"RecordField", R"({"objects": [{"name": "X", "components": [{"type": "FieldBag",
            "stops": [{"label": "a"}, {"lable": "b"}]}]}]})",
                "[1]: unknown field \"lable\""},
        BadCase{"MissingPrefab", R"({"objects": [{"name": "X", "prefab": "NoBus"}]})",
                "no prefab \"NoBus\""},
        BadCase{"NotAnArray", R"({"objects": {"name": "X"}})", "\"objects\" array"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Scenes, PrefabUseWithOverridesAndInternalReferences) {
    ASSERT_EQ(h->LoadScene(R"({"objects": [
      {"name": "Car", "prefab": "Bus", "position": [0, 0, 10], "tag": "Enemy",
       "set": [{"path": "StepIn", "active": true},
               {"path": "Wheels/FrontLeft", "component": "Recorder", "field": "label", "value": "FL"}],
       "children": [{"name": "Extra"}]},
      {"name": "Other", "prefab": "Bus"}
    ]})"),
              "");
    // Car changes the prefab in four ways: its own position and tag, an activated child, a new
    // field value on a nested component, and an extra child. Other uses the same prefab unchanged
    // and serves as the control.
    GameObject* car = h->Get("Car");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->tag(), "Enemy");
    EXPECT_EQ(car->transform()->position(), Vector3(0, 0, 10));
    EXPECT_TRUE(h->Get("Car/StepIn")->activeSelf());
    EXPECT_FALSE(h->Get("Other/StepIn")->activeSelf()) << "overrides touch one instance only";
    EXPECT_EQ(h->Get<Recorder>("Car/Wheels/FrontLeft")->label, "FL");
    EXPECT_NE(h->Get("Car/Extra"), nullptr);
    auto* bag = car->GetComponent<FieldBag>();
    // The prefab's reference to itself has to lead to this instance's root, here renamed Car, and
    // not to the template or to the other instance.
    EXPECT_EQ(bag->self.get(), car);
    EXPECT_EQ(bag->wheel.get(), h->Get("Car/Wheels/FrontLeft")) << "refs stay inside the instance";
    EXPECT_EQ(h->Get<FieldBag>("Other")->wheel.get(), h->Get("Other/Wheels/FrontLeft"));
}

TEST_F(Scenes, InstantiateBuildsAFreshCopyAtAPose) {
    ASSERT_EQ(h->LoadScene(R"({"objects": [{"name": "Spawner",
        "components": [{"type": "FieldBag", "bus": {"prefab": "Bus"}}]}]})"),
              "");
    auto* bag = h->Get<FieldBag>("Spawner");
    GameObject* a = Instantiate(bag->bus, Vector3(3, 0, 4), Quat::Euler(0, 180, 0));
    GameObject* b = Instantiate(bag->bus);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->transform()->position(), Vector3(3, 0, 4));
    // The half turn sends local (0, 0, 1) to (0, 0, -1); added to the position (3, 0, 4) that
    // gives a z of 3.
    EXPECT_NEAR(a->transform()->TransformPoint(Vector3(0, 0, 1)).z, 3.0f, 1e-5);
    EXPECT_EQ(a->GetComponent<FieldBag>()->wheel.get(),
              a->transform()->Find("Wheels/FrontLeft")->gameObject());
    // One pair for each of the two copies, recorded without a frame step, so Instantiate itself
    // wakes what it builds. Start and Update are absent because no frame has run.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Awake FrontLeft", "OnEnable FrontLeft",
                                                  "Awake FrontLeft", "OnEnable FrontLeft"}));
    // Copying a live object, not a prefab, must carry its field values along, including the
    // reference to the template.
    GameObject* copy = Instantiate(h->Get("Spawner"));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->GetComponent<FieldBag>()->bus);
}

// A template field names a prefab file that is read when something is first built from
// it: a missing file still fails the load, a broken one fails the copy, once, by name.
TEST_F(Scenes, TemplateFilesAreReadWhenFirstBuiltFrom) {
    ASSERT_EQ(h->LoadScene(R"({"objects": [{"name": "Spawner", "components": [
        {"type": "FieldBag", "bus": {"prefab": "Bus"}}]}, {"name": "Broken", "components": [
        {"type": "FieldBag", "bus": {"prefab": "BrokenBus"}}]}]})"),
              "");
    // The load has succeeded although the file is unread, which is also why the scene may name
    // BrokenBus without failing.
    EXPECT_FALSE(h->world().prefabs().IsRead("Bus"));
    auto* bag = h->Get<FieldBag>("Spawner");
    ASSERT_TRUE(bag->bus);
    GameObject* a = Instantiate(bag->bus);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(h->world().prefabs().IsRead("Bus"));
    EXPECT_NE(a->transform()->Find("Wheels/FrontLeft"), nullptr);
    EXPECT_NE(Instantiate(bag->bus), a) << "the template stays usable";

    // Taken before the failing copy, so the check below measures just the errors that this copy
    // adds.
    const int errors = h->CountLogged(LogLevel::Error);
    EXPECT_EQ(Instantiate(h->Get<FieldBag>("Broken")->bus), nullptr);
    EXPECT_EQ(h->CountLogged(LogLevel::Error), errors + 1);
    EXPECT_TRUE(h->Logged("BrokenBus"));

    // Unlike a broken file, a missing one is found while the scene loads, and the message names
    // the prefab.
    EXPECT_NE(h->LoadScene(R"({"objects": [{"name": "X", "components": [
        {"type": "FieldBag", "bus": {"prefab": "NoSuchBus"}}]}]})")
                  .find("no prefab \"NoSuchBus\""),
              std::string::npos);
}

TEST_F(Scenes, SurvivorsStayAcrossASingleLoadAndTheRestGoes) {
    auto& sm = h->world().sceneManager();
    // LoadSceneNow finishes before it returns, so First's objects can be looked up right away;
    // LoadScene below only queues the change.
    ASSERT_EQ(sm.LoadSceneNow("First"), "");
    int loadedEvents = 0;
    // Subscribed after First has loaded, so the count of one belongs to Second alone.
    Connection c = sm.sceneLoaded.Subscribe([&](Scene& s) {
        ++loadedEvents;
        EXPECT_EQ(s.name(), "Second");
    });
    // Keeper marks itself to survive a load and Local does not. The handles are taken now because
    // they turn null when their object is destroyed.
    ObjPtr<GameObject> keeper = GameObject::Find("Keeper");
    ObjPtr<GameObject> local = GameObject::Find("Local");
    ASSERT_TRUE(keeper && local);
    // Scenes can be asked for by build index as well as by name; index 1 is Second, as the checks
    // after the step confirm.
    EXPECT_TRUE(sm.LoadScene(1));
    EXPECT_EQ(sm.GetActiveScene()->name(), "First") << "single loads happen at the frame's end";
    h->Step();
    EXPECT_EQ(sm.GetActiveScene()->name(), "Second");
    EXPECT_EQ(sm.GetActiveScene()->buildIndex(), 1);
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(local);
    EXPECT_EQ(loadedEvents, 1);
    // Bus sits below Level, so the full path and the tail "Bus/Wheels" both find something, while
    // "/Bus" would need Bus to be a root.
    EXPECT_NE(GameObject::Find("Level/Bus/Wheels/FrontLeft"), nullptr);
    EXPECT_NE(GameObject::Find("Bus/Wheels"), nullptr) << "a relative path matches the tail";
    EXPECT_EQ(GameObject::Find("/Bus"), nullptr) << "a leading slash anchors at a root";
}

TEST_F(Scenes, MissingOrBrokenSceneChangesNothing) {
    auto& sm = h->world().sceneManager();
    ASSERT_EQ(sm.LoadSceneNow("First"), "");
    // An unknown name, an index out of range and a path leading out of the folder are refused at
    // once, with one logged error each and nothing queued.
    EXPECT_FALSE(sm.LoadScene("Menu"));
    EXPECT_FALSE(sm.LoadScene(9));
    EXPECT_FALSE(sm.LoadScene("../First"));
    EXPECT_EQ(h->CountLogged(LogLevel::Error), 3);
    // The scene is known, so the request is accepted; its unknown component comes to light when
    // the load is carried out, and First must then still be in place.
    EXPECT_TRUE(sm.LoadScene("Broken"));
    h->Step();
    EXPECT_EQ(sm.GetActiveScene()->name(), "First");
    EXPECT_NE(GameObject::Find("Local"), nullptr);
    EXPECT_TRUE(h->Logged("unknown component type \"NoSuchType\""));
}

TEST_F(Scenes, BackgroundLoadReportsProgressAndWaitsForActivation) {
    auto& sm = h->world().sceneManager();
    ASSERT_EQ(sm.LoadSceneNow("First"), "");
    auto op = sm.LoadSceneAsync("Second");
    // The flag can still be cleared after the request, because activation waits for a frame step
    // and none has run yet.
    op->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(op->progress(), 0.9f) << "parsed at once in tests; held before activation";
    // Several frames go by to show that the hold lasts for as long as the flag is false, with
    // progress staying at 0.9 and First still active.
    h->Step(3);
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_EQ(sm.GetActiveScene()->name(), "First");
    // Releasing the hold does nothing by itself; the next frame swaps the scene and takes progress
    // to 1.
    op->allowSceneActivation = true;
    h->Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(sm.GetActiveScene()->name(), "Second");
}

}  // namespace
}  // namespace sr::test
