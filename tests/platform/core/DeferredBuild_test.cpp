// Objects a scene marks "deferred" stay stand-ins until the game builds them: their files
// are not read, references into them wait and are bound when they are built (unless
// their owner went first), and nothing wakes before the object is built and active.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "SceneFixture.h"
#include "platform/core/SceneLoader.h"
#include "support/Harness.h"
#include "support/TestTypes.h"

namespace sr::test {
namespace {

// One field for each way a scene can refer to something in a deferred object, so that a single
// build has to bind them all: an object, the object that is itself deferred, a component, a nested
// object, a template and a list.
class Watcher : public Behaviour {
  public:
    ObjPtr<GameObject> door;   // inside a deferred room
    ObjPtr<GameObject> room;   // the room itself
    ObjPtr<Recorder> doorLog;  // a component inside it
    ObjPtr<GameObject> book;   // deeper, under an inactive shelf
    PrefabRef copyOfDoor;      // a template taken from inside it
    std::vector<ObjPtr<GameObject>> list;
    static void Describe(TypeInfo<Watcher>& t) {
        t.field("door", &Watcher::door)
            .field("room", &Watcher::room)
            .field("doorLog", &Watcher::doorLog)
            .field("book", &Watcher::book)
            .field("copyOfDoor", &Watcher::copyOfDoor)
            .field("list", &Watcher::list);
    }
};
// The scenes below name this type in their JSON, so it has to be registered before they are
// loaded.
SR_REGISTER_TEST_COMPONENT(Watcher)

constexpr const char* kRooms = R"({"objects": [
  {"name": "Rooms", "children": [
    {"prefab": "Room", "name": "Room1", "active": false, "deferred": true, "position": [5, 0, 0]},
    {"prefab": "Room", "name": "Room2", "active": false, "deferred": true},
    {"prefab": "Room", "name": "Room3", "deferred": true}
  ]},
  {"name": "Map", "components": [{"type": "Watcher",
    "door": {"ref": "Rooms/Room2/Door"}, "room": {"ref": "Rooms/Room2"},
    "doorLog": {"ref": "Rooms/Room2/Door"}, "book": {"ref": "Rooms/Room2/Shelf/Book"},
    "copyOfDoor": {"ref": "Rooms/Room2/Door"}, "list": [{"ref": "Rooms/Room1"}]}]},
  {"name": "Map3", "components": [{"type": "Watcher", "door": {"ref": "Rooms/Room3/Door"}}]}
]})";

using Deferred = SceneDataTest;

TEST_F(Deferred, StandInsHoldTheirPlaceUntilBuilt) {
    ASSERT_EQ(h->LoadScene(kRooms), "");
    GameObject* room1 = h->Get("Rooms/Room1");
    GameObject* room2 = h->Get("Rooms/Room2");
    ASSERT_TRUE(room1 && room2);
    EXPECT_TRUE(room2->awaitingBuild());
    EXPECT_TRUE(room2->components().empty());
    EXPECT_TRUE(room2->transform()->children().empty());
    EXPECT_EQ(room1->transform()->position(), Vector3(5, 0, 0));
    EXPECT_FALSE(h->world().prefabs().IsRead("Room")) << "no stand-in reads its file";
    // Room3 is active: a stand-in has nothing to wake, even so.
    EXPECT_TRUE(Events().empty());

    auto* map = h->Get<Watcher>("Map");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->room.get(), room2);
    EXPECT_EQ(map->list.at(0).get(), room1);
    // All four references into Room2 read as null while they wait, so game code must test them
    // before use.
    EXPECT_FALSE(map->door || map->doorLog || map->book || map->copyOfDoor);
    // Lets frames pass between load and build, so the references are shown to wait longer than the
    // frame of the load.
    h->Step(3);

    // There is no Step between this call and the checks after it: the contents and the waiting
    // references must be in place when it returns.
    ASSERT_TRUE(SceneLoader::BuildDeferred(room2));
    EXPECT_FALSE(room2->awaitingBuild());
    EXPECT_EQ(h->Get("Rooms/Room2"), room2) << "built in its place, the same object";
    EXPECT_EQ(map->room.get(), room2);
    EXPECT_EQ(map->door.get(), h->Get("Rooms/Room2/Door"));
    EXPECT_EQ(map->doorLog.get(), h->Get<Recorder>("Rooms/Room2/Door"));
    EXPECT_EQ(map->book.get(), h->Get("Rooms/Room2/Shelf/Book"));
    EXPECT_TRUE(map->copyOfDoor);
    // The scene gives no label, so this value can only have come from the prefab's own data.
    EXPECT_EQ(h->Get<Recorder>("Rooms/Room2")->label, "room");
    EXPECT_FALSE(room2->activeSelf()) << "built as the scene placed it: inactive";
    EXPECT_TRUE(Events().empty()) << "nothing of an inactive object wakes";
    EXPECT_TRUE(room1->awaitingBuild()) << "the others stay stand-ins";

    // Activation wakes the room before its child, with Awake and OnEnable paired for each object.
    // No Start appears in the list because no frame is stepped.
    room2->SetActive(true);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Awake room", "OnEnable room", "Awake door",
                                                  "OnEnable door"}));
    // A second call returns true as well, so true means "is built", not "was built just now". The
    // child count would grow past two if the contents were added again.
    EXPECT_TRUE(SceneLoader::BuildDeferred(room2)) << "built once; asking again changes nothing";
    EXPECT_EQ(room2->transform()->children().size(), 2u);
    EXPECT_EQ(h->CountLogged(LogLevel::Error), 0);
}

TEST_F(Deferred, AnActiveStandInWakesWhenBuiltAndKeepsItsFlag) {
    ASSERT_EQ(h->LoadScene(kRooms), "");
    GameObject* room3 = h->Get("Rooms/Room3");
    GameObject* room1 = h->Get("Rooms/Room1");
    // Room3 is active in the scene, so its components wake inside this call, and the events are
    // complete before the next line runs.
    ASSERT_TRUE(SceneLoader::BuildDeferred(room3));
    EXPECT_EQ(Events(), (std::vector<std::string>{"Awake room", "OnEnable room", "Awake door",
                                                  "OnEnable door"}));
    EXPECT_EQ(h->Get<Watcher>("Map3")->door.get(), h->Get("Rooms/Room3/Door"));
    // Turned on while a stand-in: building keeps the flag the game set.
    Events().clear();
    room1->SetActive(true);
    EXPECT_TRUE(Events().empty());
    ASSERT_TRUE(SceneLoader::BuildDeferred(room1));
    EXPECT_TRUE(room1->activeInHierarchy());
    // Awake and OnEnable for the room and again for its door: 2 x 2 = 4 events, raised by the
    // build itself.
    EXPECT_EQ(Events().size(), 4u);
}

// A waiting reference is written into its owner's field: an owner destroyed before the
// object is built must not be written to (freed memory under the sanitizers).
TEST_F(Deferred, AWaitingReferenceWhoseOwnerWentIsDropped) {
    ASSERT_EQ(h->LoadScene(kRooms), "");
    // The step after Destroy lets the removal finish, and the assertion that Map is gone makes
    // sure the build really meets waiting references without an owner.
    h->world().Destroy(h->Get("Map"));
    h->Step();
    ASSERT_EQ(h->Get("Map"), nullptr);
    ASSERT_TRUE(SceneLoader::BuildDeferred(h->Get("Rooms/Room2")));
    EXPECT_NE(h->Get("Rooms/Room2/Door"), nullptr);
    // Dropping such a reference is normal and must not be logged as an error.
    EXPECT_EQ(h->CountLogged(LogLevel::Error), 0);
}

TEST_F(Deferred, BadDataIsOneErrorAndNoStandInIsLeft) {
    ASSERT_EQ(h->LoadScene(R"({"objects": [
      {"prefab": "BrokenRoom", "name": "Broken", "active": false, "deferred": true},
      {"name": "Map", "components": [{"type": "Watcher", "door": {"ref": "Broken/Door"},
                                       "room": {"ref": "Broken"}}]}]})"),
              "")
        << "a stand-in's contents are read when it is built";
    auto* map = h->Get<Watcher>("Map");
    ASSERT_TRUE(map->room);
    EXPECT_FALSE(SceneLoader::BuildDeferred(h->Get("Broken")));
    EXPECT_EQ(h->CountLogged(LogLevel::Error), 1);
    EXPECT_TRUE(h->Logged("NoSuchThing"));
    EXPECT_EQ(h->Get("Broken"), nullptr);
    EXPECT_FALSE(map->room) << "its references read as gone";
    EXPECT_FALSE(map->door);
    // Null is accepted and answers false, so a caller may pass the result of a failed lookup
    // straight in.
    EXPECT_FALSE(SceneLoader::BuildDeferred(nullptr));
}

TEST_F(Deferred, AReferenceStillNotFoundOnceBuiltIsLoggedByPath) {
    ASSERT_EQ(h->LoadScene(R"({"objects": [
      {"prefab": "Room", "name": "Room", "active": false, "deferred": true},
      {"name": "Map", "components": [{"type": "Watcher", "door": {"ref": "Room/Window"}}]}]})",
                           "Plan"),
              "");
    ASSERT_TRUE(SceneLoader::BuildDeferred(h->Get("Room")));
    EXPECT_EQ(h->CountLogged(LogLevel::Error), 1);
    // The scene was loaded under the name "Plan", and the late message must still name that file,
    // though the load finished long before.
    EXPECT_TRUE(h->Logged("Plan.json: no object \"Room/Window\""));
    EXPECT_FALSE(h->Get<Watcher>("Map")->door);
}

using BadCase = BadScene;

// Runs the scene fixture once for each row of the table below.
class DeferredErrors : public Deferred, public ::testing::WithParamInterface<BadCase> {};

// These mistakes can be seen without reading the prefab's contents, so they must fail the load
// itself and not wait for the build. Each row names its object "Room", which lets one lookup check
// that nothing stayed behind.
TEST_P(DeferredErrors, FailTheLoadNamingTheObject) {
    const std::string err = h->LoadScene(GetParam().scene, "Bad");
    EXPECT_NE(err.find("Bad.json"), std::string::npos) << err;
    EXPECT_NE(err.find(GetParam().expected), std::string::npos) << err;
    EXPECT_EQ(h->Get("Room"), nullptr) << "nothing of a failed scene is left";
}

INSTANTIATE_TEST_SUITE_P(
    Table, DeferredErrors,
    ::testing::Values(
        // A list may be resized by its owner before the object is built.
        BadCase{"ReferenceInAList", R"({"objects": [
            {"prefab": "Room", "name": "Room", "deferred": true},
            {"name": "Map", "components": [{"type": "Watcher", "list": [{"ref": "Room/Door"}]}]}]})",
                "\"Room/Door\" lies inside \"Room\", which is built only when asked for"},
        BadCase{"NotABoolean",
                R"({"objects": [{"prefab": "Room", "name": "Room", "deferred": 1}]})",
                "object \"Room\": \"deferred\" must be true or false"},
        BadCase{"MissingFile",
                R"({"objects": [{"prefab": "NoRoom", "name": "Room", "deferred": true}]})",
                "no prefab \"NoRoom\""},
        BadCase{"BadFlag", R"({"objects": [{"prefab": "Room", "name": "Room", "deferred": true,
            "active": "no"}]})",
                "\"active\" must be true or false"},
        BadCase{"NothingThere", R"({"objects": [
            {"prefab": "Room", "name": "Room", "deferred": true},
            {"name": "Map", "components": [{"type": "Watcher", "door": {"ref": "Hall/Door"}}]}]})",
                "no object \"Hall/Door\""}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace sr::test
