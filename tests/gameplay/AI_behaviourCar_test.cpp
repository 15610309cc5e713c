// Traffic cars: the three-ray look-ahead halts the path mover in front of a cross line
// shown at red, another car or the bus, and lets it go on once the way is clear; a car
// the level manager holds stays held.
#include "gameplay/AI_behaviourCar.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "FixtureScenes.h"
#include "gameplay/StaticVAriables.h"
#include "gameplay/TrafficSignalController.h"
#include "gameplay/TyreRotation.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/PathMover.h"
#include "support/TestTypes.h"

namespace sr::test {
namespace {

// Records what touched its object's colliders, by the other collider's tag and name.
std::vector<std::string>& Contacts() {
    static std::vector<std::string> c;
    return c;
}
int TrafficContacts() {
    int n = 0;
    for (const auto& c : Contacts()) n += c.rfind("AICARS ", 0) == 0;
    return n;
}
class ContactLog : public Behaviour {
  public:
    static void Describe(TypeInfo<ContactLog>&) {}
    void OnTriggerEnter(Collider* other) override {
        Contacts().push_back(other->tag() + " " + other->name());
    }
};
SR_REGISTER_TEST_COMPONENT(ContactLog)

// A stand-in bus: a solid body that the traffic sees and touches.
nlohmann::json Bus(float z, float x = 0.0f) {
    auto bus = nlohmann::json::parse(R"({"name": "Bus", "components": [
        {"type": "Rigidbody", "mass": 8000},
        {"type": "BoxCollider", "size": [2.5, 3, 10], "center": [0, 1.5, 0]},
        {"type": "ContactLog"}]})");
    bus["position"] = {x, 0.05f, z};
    return bus;
}

class TrafficCar : public GameplayTest {
  protected:
    void Load(const nlohmann::json& extra = nlohmann::json::array()) {
        Contacts().clear();
        StaticVAriables::mGameState = eGAME_STATE::GamePlay;
        ASSERT_EQ(h->LoadSceneDoc(FixtureWith("TrafficCar", extra)), "");
        car = h->Get<AI_behaviourCar>("TrafficCar");
        mover = h->Get<PathMover>("TrafficCar");
        ASSERT_TRUE(car && mover);
    }
    float Z() const { return car->transform()->position().z; }
    float Front() const { return h->Get("TrafficCar/Origin")->transform()->position().z; }

    AI_behaviourCar* car = nullptr;
    PathMover* mover = nullptr;
};

TEST_F(TrafficCar, HaltsAtRedCrossLineAndGoesOnAtGreen) {
    Load();
    StepToTime(9.5f);
    // Stopped within ray length of the line's near face (z 19.9), not at the light's trigger
    // zone (z 9 to 19) that it drove into: triggers do not stop traffic.
    EXPECT_TRUE(car->mbPause);
    EXPECT_TRUE(mover->isPaused());
    EXPECT_GT(Front(), 19.9f - 3.0f - 0.2f);
    EXPECT_LT(Front(), 19.9f - 2.5f);
    const float held = Z();
    StepToTime(9.9f);
    EXPECT_EQ(Z(), held);

    ASSERT_TRUE(h->StepUntil([&] { return !h->Get("Light/CrossLine")->activeSelf(); }, 1.0f));
    // The first physics step after the line went lets the car go.
    ASSERT_TRUE(h->StepUntil([&] { return !car->mbPause; }, 0.05f));
    EXPECT_FALSE(mover->isPaused());
    h->StepSeconds(2);
    EXPECT_NEAR(Z(), held + 10.0f, 0.5f);
}

TEST_F(TrafficCar, DrivesThroughOnGreen) {
    auto doc = FixtureWith("TrafficCar");
    doc["objects"][1]["components"][0]["Mypos"] = 1;  // starts green
    StaticVAriables::mGameState = eGAME_STATE::GamePlay;
    ASSERT_EQ(h->LoadSceneDoc(doc), "");
    car = h->Get<AI_behaviourCar>("TrafficCar");
    StepToTime(8);
    EXPECT_FALSE(car->mbPause);
    EXPECT_NEAR(car->transform()->position().z, 40.0f, 0.5f);
}

struct BlockCase {
    const char* name;
    float x;  // the obstacle's side offset: each of the three rays alone must see it
    float width;
};

class TrafficCarBlocked : public TrafficCar, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(TrafficCarBlocked, HaltsBehindAnObstacleAndResumesWhenItGoes) {
    const BlockCase& c = GetParam();
    auto doc = FixtureWith("TrafficCar");
    doc["objects"][1]["components"][0]["Mypos"] = 1;  // green: only the obstacle is in the way
    auto& obstacle = doc["objects"][3];
    obstacle["active"] = true;
    obstacle["position"] = {c.x, 0.6, 40};
    obstacle["components"][0]["size"] = {c.width, 1.2, 1};
    StaticVAriables::mGameState = eGAME_STATE::GamePlay;
    ASSERT_EQ(h->LoadSceneDoc(doc), "");
    car = h->Get<AI_behaviourCar>("TrafficCar");
    mover = h->Get<PathMover>("TrafficCar");
    StepToTime(9);
    EXPECT_TRUE(car->mbPause);
    EXPECT_GT(Front(), 39.5f - 3.2f);
    EXPECT_LT(Front(), 39.5f);
    h->Get("Obstacle")->SetActive(false);
    ASSERT_TRUE(h->StepUntil([&] { return !car->mbPause; }, 0.05f));
    h->StepSeconds(1);
    EXPECT_GT(Front(), 40.0f);
}

INSTANTIATE_TEST_SUITE_P(Rays, TrafficCarBlocked,
                         ::testing::Values(BlockCase{"Centre", 0.0f, 0.3f},
                                           BlockCase{"Left", -0.6f, 0.3f},
                                           BlockCase{"Right", 0.6f, 0.3f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(TrafficCar, ObstacleBesideTheRaysDoesNotHalt) {
    auto doc = FixtureWith("TrafficCar");
    doc["objects"][1]["components"][0]["Mypos"] = 1;
    doc["objects"][3]["active"] = true;
    doc["objects"][3]["position"] = {2.0, 0.6, 40};
    doc["objects"][3]["components"][0]["size"] = {0.5, 1.2, 1};
    StaticVAriables::mGameState = eGAME_STATE::GamePlay;
    ASSERT_EQ(h->LoadSceneDoc(doc), "");
    car = h->Get<AI_behaviourCar>("TrafficCar");
    StepToTime(10);
    EXPECT_FALSE(car->mbPause);
    EXPECT_GT(car->transform()->position().z, 45.0f);
}

TEST_F(TrafficCar, RaysThroughItsOwnBodyDoNotHoldIt) {
    auto doc = FixtureWith("TrafficCar");
    doc["objects"][1]["components"][0]["Mypos"] = 1;
    // A ray origin set just behind the car: its rays run through the car's own body.
    doc["objects"][2]["children"][2]["position"] = {0, 0.3, -2.1};
    StaticVAriables::mGameState = eGAME_STATE::GamePlay;
    ASSERT_EQ(h->LoadSceneDoc(doc), "");
    car = h->Get<AI_behaviourCar>("TrafficCar");
    StepToTime(3);
    EXPECT_FALSE(car->mbPause);
    EXPECT_GT(car->transform()->position().z, 14.0f);
}

TEST_F(TrafficCar, HaltsAtTheBusAndTouchesReachTheBus) {
    Load(nlohmann::json::array({Bus(12.0f)}));  // the bus waits before the light
    StepToTime(4);
    // The bus's rear is at z 7: the car stands within ray length of it, untouched.
    EXPECT_TRUE(car->mbPause);
    EXPECT_GT(Front(), 7.0f - 3.2f);
    EXPECT_LT(Front(), 7.0f);
    EXPECT_EQ(TrafficContacts(), 0);

    // The bus backs into the waiting car: its trigger tagged for traffic reports the touch.
    auto* bus = h->Get("Bus");
    bus->transform()->setPosition({0, 0.05f, Z() + 6.5f});
    h->Step(3);
    ASSERT_EQ(TrafficContacts(), 1);
    EXPECT_NE(std::find(Contacts().begin(), Contacts().end(), "AICARS Touch"), Contacts().end());

    // The bus drives off to the side: the car goes on (and then stops at the red line).
    bus->transform()->setPosition({15, 0.05f, 12});
    bus->GetComponent<Rigidbody>()->setVelocity(Vector3(0.0f));
    ASSERT_TRUE(h->StepUntil([&] { return !car->mbPause; }, 0.05f));
    EXPECT_TRUE(mover->isPlaying());
}

TEST_F(TrafficCar, HeldByTheLevelManagerStaysHeld) {
    auto doc = FixtureWith("TrafficCar");
    doc["objects"][1]["components"][0]["Mypos"] = 1;
    StaticVAriables::mGameState = eGAME_STATE::GamePlay;
    ASSERT_EQ(h->LoadSceneDoc(doc), "");
    car = h->Get<AI_behaviourCar>("TrafficCar");
    mover = h->Get<PathMover>("TrafficCar");
    StepToTime(1);
    // What the level manager does when play stops: every path mover of the level paused.
    StaticVAriables::mGameState = eGAME_STATE::Pause;
    mover->Pause();
    const float at = Z();
    h->StepSeconds(3);
    EXPECT_FALSE(car->mbPause);
    EXPECT_TRUE(mover->isPaused());
    EXPECT_EQ(Z(), at);
}

TEST_F(TrafficCar, HaltedAtRedThenPausedDoesNotDriveOffWhenTheLightTurns) {
    Load();
    StepToTime(8);
    ASSERT_TRUE(car->mbPause);
    StaticVAriables::mGameState = eGAME_STATE::Pause;
    mover->Pause();
    const float at = Z();
    StepToTime(12);  // green while the game is paused
    EXPECT_FALSE(h->Get("Light/CrossLine")->activeSelf());
    EXPECT_TRUE(mover->isPaused());
    EXPECT_EQ(Z(), at);
    // Play goes on: the level manager resumes the traffic and the car drives.
    StaticVAriables::mGameState = eGAME_STATE::GamePlay;
    mover->Resume();
    h->StepSeconds(1);
    EXPECT_FALSE(car->mbPause);
    EXPECT_GT(Z(), at + 4.0f);
}

TEST_F(TrafficCar, TyresSpinTenDegreesAFrameOnlyInPlay) {
    Load();
    h->Step();
    auto* spin = h->Get<TyreRotation>("TrafficCar");
    ASSERT_EQ(spin->myTyre.size(), 4u);  // the mirror is not a tyre
    EXPECT_EQ(spin->Tvehicle.get(), h->Get("TrafficCar"));
    GameObject* tyre = h->Get("TrafficCar/TyreFL");
    const Quaternion before = tyre->transform()->localRotation();
    h->Step(3);
    EXPECT_NEAR(Quat::Angle(before, tyre->transform()->localRotation()), 30.0f, 0.1f);
    StaticVAriables::mGameState = eGAME_STATE::Pause;
    const Quaternion paused = tyre->transform()->localRotation();
    h->Step(3);
    EXPECT_NEAR(Quat::Angle(paused, tyre->transform()->localRotation()), 0.0f, 1e-3f);
}

TEST_F(TrafficCar, MissingSceneDataIsOneWarning) {
    struct Row {
        const char* name;
        const char* car;  // the car's components
        const char* warning;
    };
    const Row rows[] = {
        {"NoPathMover", R"([{"type": "AI_behaviourCar"}])", "no path mover on the car"},
        {"NoRayOrigin",
         R"([{"type": "PathMover", "points": [[0, 0, 0], [0, 0, 50]], "speed": 5},
             {"type": "AI_behaviourCar"}])",
         "no _origin; the rays start at the car itself"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        StaticVAriables::mGameState = eGAME_STATE::GamePlay;
        auto doc = nlohmann::json::parse(R"({"objects": [
            {"name": "Wall", "position": [0, 0, 2], "components": [
              {"type": "BoxCollider", "size": [4, 4, 1]}]},
            {"name": "Parked"}]})");
        doc["objects"][1]["components"] = nlohmann::json::parse(r.car);
        ASSERT_EQ(h->LoadSceneDoc(doc), "");
        h->StepSeconds(1);
        EXPECT_TRUE(h->Logged(r.warning));
        EXPECT_EQ(h->CountLogged(LogLevel::Warning), 1);
    }
}

}  // namespace
}  // namespace sr::test
