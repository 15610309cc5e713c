#include <gtest/gtest.h>

#include "TriggerLog.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

using Lines = std::vector<std::string>;

class Triggers : public EngineTest {
  protected:
    // The base fixture is set up first, since it provides the harness the tests use.
    void SetUp() override {
        EngineTest::SetUp();
        TriggerEvents().clear();
    }
    // A failed ASSERT_EQ returns from this helper only; the calling test carries on after it.
    void Load(const std::string& scene) { ASSERT_EQ(h->LoadScene(scene), ""); }
};

// A ball rolling at 5 units a second through a 4-unit zone.
const char* kBallThroughZone = R"({"objects": [
  {"name": "Zone", "position": [0, 0, 10], "components": [
    {"type": "BoxCollider", "size": [4, 4, 4], "isTrigger": true}, {"type": "TriggerLog"}]},
  {"name": "Ball", "components": [
    {"type": "Rigidbody", "useGravity": false, "velocity": [0, 0, 5]},
    {"type": "SphereCollider", "radius": 0.5}, {"type": "TriggerLog"}]}
]})";

TEST_F(Triggers, BodyThroughZoneGetsEnterStaysExitOnBothSides) {
    Load(kBallThroughZone);
    // At 5 units a second the ball has come to z = 6 and its front to 6.5, short of the zone's
    // near face at 8.
    h->StepSeconds(1.2f);
    EXPECT_TRUE(TriggerEvents().empty());  // still 6 units away
    // By now the ball has covered about 21 units; it is clear of the zone once its centre passes
    // 12.5.
    h->StepSeconds(3.0f);
    EXPECT_EQ(HeardBy("Zone"), (Lines{"Enter Ball", "Stay Ball *", "Exit Ball"}));
    EXPECT_EQ(HeardBy("Ball"), (Lines{"Enter Zone", "Stay Zone *", "Exit Zone"}));
    // Inside for 5 units at 5 units/s: about 50 steps of stay.
    int stays = CountHeard("Zone: Stay Ball");
    EXPECT_GT(stays, 40);
    EXPECT_LT(stays, 60);
    // Passed through: a trigger does not stop a body.
    EXPECT_GT(h->Get("Ball")->transform()->position().z, 15.0f);
}

TEST_F(Triggers, EnterComesInTheStepTheBallReachesTheZone) {
    Load(kBallThroughZone);
    auto* ball = h->Get("Ball");
    // The touch is due after about 1.5 seconds (7.5 units at 5 a second), so a limit of 3 is
    // ample; running out of time fails the test here.
    ASSERT_TRUE(h->StepUntil([] { return !TriggerEvents().empty(); }, 3.0f));
    // The zone starts at z = 8; the ball's front touches it at z = 7.5. Contacts are
    // found on the poses a step starts from, so the report may come a step later.
    EXPECT_NEAR(ball->transform()->position().z, 7.6f, 0.15f);
}

TEST_F(Triggers, TriggerOnChildOfBodyReportsToTheBodysBehaviours) {
    // The bus: a body with a solid box and a sensor child ahead of it. Only the sensor
    // reaches the zone.
    Load(R"({"objects": [
      {"name": "Front", "position": [0, 0, 4.5], "components": [
        {"type": "BoxCollider", "size": [2, 2, 1], "isTrigger": true}, {"type": "TriggerLog"}]},
      {"name": "Bus", "components": [
        {"type": "Rigidbody", "isKinematic": true},
        {"type": "BoxCollider", "size": [2, 2, 4]}, {"type": "TriggerLog"}],
       "children": [
        {"name": "Sensor", "position": [0, 0, 4], "components": [
          {"type": "BoxCollider", "size": [1, 1, 1], "isTrigger": true}]}]}
    ]})");
    h->Step(3);
    // The sensor spans z = 3.5 to 4.5 and Front starts at 4, while the bus's own box ends at 2.
    // The bus hears the event although the collider is on its child.
    EXPECT_EQ(HeardBy("Bus"), (Lines{"Enter Front", "Stay Front *"}));
    // The other side is told the name of the collider's own object, Sensor, and not that of the
    // body.
    EXPECT_EQ(HeardBy("Front"), (Lines{"Enter Sensor", "Stay Sensor *"}));
    EXPECT_EQ(h->Get("Bus/Sensor")->GetComponent<Collider>()->attachedRigidbody(),
              h->Get<Rigidbody>("Bus"));
}

TEST_F(Triggers, KinematicBodyMovedByItsTransformEntersAndLeaves) {
    Load(R"({"objects": [
      {"name": "Light", "position": [0, 0, 5], "tag": "SignalTrigger", "components": [
        {"type": "BoxCollider", "size": [3, 3, 1], "isTrigger": true}, {"type": "TriggerLog"}]},
      {"name": "AiCar", "components": [
        {"type": "Rigidbody", "isKinematic": true},
        {"type": "BoxCollider", "size": [1, 1, 2]}, {"type": "TriggerLog"}]}
    ]})");
    Transform* car = h->Get("AiCar")->transform();
    // The car, 2 long, overlaps the light's zone (4.5 to 5.5) while its centre is between 3.5 and
    // 6.5; the loop ends at 11.9, well past it.
    for (int i = 0; i < 120; ++i) {  // 0.1 units a frame, as a path mover would
        car->setPosition({0, 0, 0.1f * static_cast<float>(i)});
        h->Step();
    }
    EXPECT_EQ(HeardBy("Light"), (Lines{"Enter AiCar", "Stay AiCar *", "Exit AiCar"}));
    EXPECT_EQ(HeardBy("AiCar"), (Lines{"Enter Light", "Stay Light *", "Exit Light"}));
}

TEST_F(Triggers, TwoStaticCollidersNeverReport) {
    // Only a pair with at least one body reports; scenery overlapping scenery is quiet.
    Load(R"({"objects": [
      {"name": "Zone", "components": [
        {"type": "BoxCollider", "size": [4, 4, 4], "isTrigger": true}, {"type": "TriggerLog"}]},
      {"name": "Road", "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]}
    ]})");
    h->Step(5);
    EXPECT_TRUE(TriggerEvents().empty());
}

// One way to end a contact, with what each side should hear from it.
struct EndCase {
    const char* name;
    std::function<void(Harness&)> end;
    Lines zoneHears;
    Lines ballHears;
};

class EndingContact : public Triggers, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndingContact, SendsOneExitAtOnce) {
    Load(R"({"objects": [
      {"name": "Zone", "components": [
        {"type": "BoxCollider", "size": [4, 4, 4], "isTrigger": true}, {"type": "TriggerLog"}]},
      {"name": "Ball", "components": [
        {"type": "Rigidbody", "useGravity": false},
        {"type": "SphereCollider", "radius": 0.5}, {"type": "TriggerLog"}]}
    ]})");
    h->Step(3);
    // Drops the Enter and the stays of the first steps, so the list holds only what ending the
    // contact sends.
    TriggerEvents().clear();
    GetParam().end(*h);
    // Compared before any further step: the Exit must be sent from within the call that ends the
    // contact.
    EXPECT_EQ(HeardBy("Zone"), GetParam().zoneHears);
    EXPECT_EQ(HeardBy("Ball"), GetParam().ballHears);
    // The steps after it would bring out a second Exit, or a stay for a contact that is gone.
    h->Step(3);  // and nothing more after it
    EXPECT_EQ(HeardBy("Zone"), GetParam().zoneHears);
    // The pair must be forgotten as well, not just silent.
    EXPECT_EQ(h->world().system<PhysicsWorld>().triggerPairCount(), 0u);
}

// An object that is deactivated or destroyed hears nothing itself; only the other side gets the
// Exit. Disabling just a collider leaves both objects active, so both hear it.
INSTANTIATE_TEST_SUITE_P(
    Physics, EndingContact,
    ::testing::Values(
        EndCase{"DeactivateBall",
                [](Harness& h) { h.Get("Ball")->SetActive(false); },
                {"Exit Ball"},
                {}},
        EndCase{"DisableBallCollider",
                [](Harness& h) { h.Get("Ball")->GetComponent<Collider>()->setEnabled(false); },
                {"Exit Ball"},
                {"Exit Zone"}},
        EndCase{"DisableZoneCollider",
                [](Harness& h) { h.Get("Zone")->GetComponent<Collider>()->setEnabled(false); },
                {"Exit Ball"},
                {"Exit Zone"}},
        EndCase{"DeactivateZone",
                [](Harness& h) { h.Get("Zone")->SetActive(false); },
                {},
                {"Exit Zone"}},
        EndCase{"DestroyBall",
                [](Harness& h) { h.world().DestroyImmediate(h.Get("Ball")); },
                {"Exit Ball"},
                {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Triggers, HookThatHidesTheOtherObjectEndsTheContactSafely) {
    // The bus hides a stray passenger as soon as it touches it.
    Load(R"({"objects": [
      {"name": "Bus", "components": [
        {"type": "Rigidbody", "useGravity": false},
        {"type": "BoxCollider", "size": [2, 2, 4]}, {"type": "TriggerLog"}]},
      {"name": "Passenger", "components": [
        {"type": "BoxCollider", "size": [1, 2, 1], "isTrigger": true}, {"type": "TriggerLog"}]}
    ]})");
    auto* log = h->Get<TriggerLog>("Bus");
    // TriggerLog writes its Enter line before it calls this hook, so the Exit caused in here comes
    // after it in the list.
    log->onEnter = [](Collider* other) {
        other->gameObject()->SetActive(false);
        // The contact has already ended with the line above; disabling the collider too must not
        // send a second Exit.
        other->setEnabled(false);
    };
    h->Step(5);
    EXPECT_EQ(HeardBy("Bus"), (Lines{"Enter Passenger", "Exit Passenger"}));
    // The passenger's side of the first step was not sent: it was already hidden.
    EXPECT_EQ(HeardBy("Passenger"), Lines{});
}

TEST_F(Triggers, EventsFollowCreationOrderOfThePairs) {
    Load(R"({"objects": [
      {"name": "A", "components": [
        {"type": "BoxCollider", "size": [4, 4, 4], "isTrigger": true}, {"type": "TriggerLog"}]},
      {"name": "B", "components": [
        {"type": "BoxCollider", "size": [4, 4, 4], "isTrigger": true}, {"type": "TriggerLog"}]},
      {"name": "Ball", "components": [
        {"type": "Rigidbody", "useGravity": false},
        {"type": "SphereCollider", "radius": 0.5}, {"type": "TriggerLog"}]}
    ]})");
    h->Step(2);
    // Stays may follow in the second step, so the list can be longer than the four lines compared.
    ASSERT_GE(TriggerEvents().size(), 4u);
    // The raw list is compared because HeardBy would lose the order between receivers. Both sides
    // of a pair are told before the next pair begins, and A and B, which overlap without a body,
    // send nothing about each other.
    EXPECT_EQ(Lines(TriggerEvents().begin(), TriggerEvents().begin() + 4),
              (Lines{"A: Enter Ball", "Ball: Enter A", "B: Enter Ball", "Ball: Enter B"}));
}

// Overrides one trigger hook only: that is enough to be told.
class StayOnly : public Behaviour {
  public:
    void OnTriggerStay(Collider* other) override {
        TriggerEvents().push_back(name() + ": Stay " + other->name());
    }
};

struct ListenerCase {
    const char* name;
    const char* where;  // the object the listener joins
    bool stayOnly;
    Lines hears;  // its first two lines
};

class LateListener : public Triggers, public ::testing::WithParamInterface<ListenerCase> {};

// A contact nobody would hear is not worked out at all; once a behaviour that hears
// joins any of the four objects it is told to, it starts from the next step.
TEST_P(LateListener, HearsFromTheNextStep) {
    Load(R"({"objects": [
      {"name": "Zone", "components": [
        {"type": "BoxCollider", "size": [4, 4, 4], "isTrigger": true}]},
      {"name": "Ball", "components": [{"type": "Rigidbody", "useGravity": false}],
       "children": [{"name": "Shell", "components": [{"type": "SphereCollider", "radius": 0.5}]}]}
    ]})");
    h->Step(3);
    auto& physics = h->world().system<PhysicsWorld>();
    EXPECT_EQ(physics.triggerPairCount(), 0u);
    GameObject* go = h->Get(GetParam().where);
    ASSERT_NE(go, nullptr);
    Behaviour* listener = GetParam().stayOnly
                              ? static_cast<Behaviour*>(go->AddComponent<StayOnly>())
                              : go->AddComponent<TriggerLog>();
    h->Step(2);
    Lines heard = HeardBy(go->name());
    if (heard.size() > 2) heard.resize(2);
    EXPECT_EQ(heard, GetParam().hears);
    EXPECT_EQ(physics.triggerPairCount(), 1u);
    // Gone again: the contact is dropped with it, and told to nobody.
    Destroy(listener);
    h->Step(4);
    EXPECT_EQ(physics.triggerPairCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, LateListener,
    ::testing::Values(ListenerCase{"OnTheZone", "Zone", false, {"Enter Shell", "Stay Shell *"}},
                      ListenerCase{"OnTheBody", "Ball", false, {"Enter Zone", "Stay Zone *"}},
                      ListenerCase{
                          "OnTheBodysCollider", "Ball/Shell", false, {"Enter Zone", "Stay Zone *"}},
                      ListenerCase{"StayOnly", "Zone", true, {"Stay Shell *"}}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace sr::test
