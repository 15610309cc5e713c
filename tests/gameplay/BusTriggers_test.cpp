// The bus's other contacts: traffic-light zones, stray passengers, and a real drive across
// the start and finish lines; and the traffic that pauses with the game.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "LevelPlay.h"
#include "gameplay/FixtureScenes.h"
#include "gameplay/TrafficSignalController.h"
#include "platform/tween/PathMover.h"
#include "platform/vehicle/DriverInputHub.h"

namespace sr::test {
namespace {

using nlohmann::json;

json& Level1Children(json& doc) {
    for (json& o : doc["objects"])
        if (o["name"] == "Levels") return o["children"][0]["children"];
    throw std::runtime_error("no levels");
}

class LightPlay : public LevelPlay {
  protected:
    // Level 1 of the race fixture with one traffic light 40 m down the road, turned `yaw`
    // degrees (0 faces a bus driving up the road), its red zone across the lane; null
    // (and a failure) when the level does not load.
    TrafficSignalController* LoadWithLight(float yaw) {
        json doc = ReadFixtureScene("LevelRace");
        Level1Children(doc).push_back(
            {{"name", "Light"},
             {"position", {0, 0, 40}},
             {"rotation", {0, yaw, 0}},
             {"components", {{{"type", "TrafficSignalController"}, {"Mypos", 1}}}},
             {"children",
              {{{"name", "Zone"},
                {"tag", "SignalTrigger"},
                {"position", {0, 1, 0}},
                {"components",
                 {{{"type", "BoxCollider"}, {"size", {6, 2, 6}}, {"isTrigger", true}}}}}}}});
        h->prefs().SetInt("SelectedLevel", 1);
        const std::string err = h->LoadSceneDoc(doc);
        EXPECT_EQ(err, "");
        if (!err.empty()) return nullptr;
        h->StepSeconds(0.5f);
        return level("Light")->GetComponent<TrafficSignalController>();
    }
};

TEST_F(LightPlay, ALightZoneReportsRedOrGreenWhileTheBusWaitsIn) {
    auto* light = LoadWithLight(0);
    ASSERT_NE(light, nullptr);
    triggers()->mbSignal = true;
    light->Mypos = 1;
    Place({0, 0.05f, 40});
    h->Step(2);
    EXPECT_FALSE(triggers()->mbSignal);  // red
    light->Mypos = 0;
    h->Step(3);
    EXPECT_TRUE(triggers()->mbSignal);  // turned green while waiting
    light->Mypos = 1;
    StaticVAriables::mGameState = eGAME_STATE::Pause;
    h->Step(3);
    EXPECT_FALSE(triggers()->mbSignal);  // followed in any state
    Place({0, 0.05f, 0});
    h->Step(2);
    EXPECT_TRUE(triggers()->IsInvoking("Signalfunction"));
    h->StepSeconds(0.15f);
    EXPECT_FALSE(triggers()->IsInvoking("Signalfunction"));
}

// A bus crossing the zone of the oncoming lane's light is not facing that light: its red
// is not the bus's, and the indicator does not say so.
TEST_F(LightPlay, ALightFacingTheOtherWayIsNotTheBussLight) {
    auto* light = LoadWithLight(180);
    ASSERT_NE(light, nullptr);
    triggers()->mbSignal = true;
    light->Mypos = 1;
    Place({0, 0.05f, 40});
    h->Step(3);
    EXPECT_TRUE(triggers()->mbSignal) << "the light faces the oncoming lane";
    // Turned round, the same bus faces it and stops for its red.
    PlaceAt(bus(), {0, 0.05f, 40}, Quat::Euler(0, 180, 0));
    h->Step(3);
    EXPECT_FALSE(triggers()->mbSignal);
}

TEST_F(LevelPlay, AStrayPassengerIsTakenOffTheRoad) {
    json doc = ReadFixtureScene("LevelPickupDrop");
    Level1Children(doc).push_back(
        {{"name", "Passenger"},
         {"position", {0, 1, 70}},
         {"components", {{{"type", "BoxCollider"}, {"size", {1, 2, 1}}, {"isTrigger", true}}}}});
    h->prefs().SetInt("SelectedLevel", 1);
    ASSERT_EQ(h->LoadSceneDoc(doc), "");
    h->StepSeconds(0.5f);
    Place({0, 0.05f, 70});
    h->Step(3);
    GameObject* stray = level("Passenger");
    EXPECT_FALSE(stray->activeSelf());
    EXPECT_EQ(triggers()->go_passenger.get(), stray);
    EXPECT_EQ(triggers()->DeletingObjct.get(), stray);
}

TEST_F(LevelPlay, DrivingAcrossStartAndFinishCompletesTheRace) {
    Load("LevelRace");
    h->StepSeconds(1.0f);  // settle on the suspension
    auto& hub = h->world().system<DriverInputHub>();
    DriverInput in;
    in.throttle = 1.0f;
    hub.Set("test", in);
    ASSERT_TRUE(h->StepUntil([&] { return triggers()->mbStart; }, 20));
    EXPECT_FALSE(triggers()->mbEnd);
    ASSERT_TRUE(h->StepUntil([&] { return lm()->levelEndStarted(); }, 20));
    EXPECT_GT(bus()->transform()->position().z, 75.0f);
    hub.Release("test");
    ASSERT_TRUE(h->StepUntil([] { return StaticVAriables::mGameState == eGAME_STATE::None; }, 3));
    EXPECT_LT(vehicle()->speed(), 5.0f);  // rolled to a stop under drag 10
    EXPECT_EQ(h->prefs().GetInt("TotalMoney"), 150);
    EXPECT_EQ(h->prefs().GetInt("LevelsUnlocked"), 2);
}

TEST_F(LevelPlay, TrafficPausesAndResumesWithTheGameState) {
    json doc = ReadFixtureScene("LevelRace");
    json car = {{"name", "Taxi"},
                {"position", {20, 0, 0}},
                {"components",
                 {{{"type", "PathMover"}, {"points", {{20, 0, 0}, {20, 0, 200}}}, {"speed", 10}}}}};
    json parked = car;
    parked["name"] = "Parked";
    parked["active"] = false;
    Level1Children(doc).push_back(car);
    Level1Children(doc).push_back(parked);
    h->prefs().SetInt("SelectedLevel", 1);
    ASSERT_EQ(h->LoadSceneDoc(doc), "");
    h->StepSeconds(0.5f);
    auto* taxi = level("Taxi")->GetComponent<PathMover>();
    StaticVAriables::mGameState = eGAME_STATE::Pause;
    lm()->AIcarStateChange();
    ASSERT_EQ(lm()->ChildObj.size(), 1u);  // the inactive one is not collected
    EXPECT_EQ(lm()->ChildObj[0].get(), taxi);
    const float z = level("Taxi")->transform()->position().z;
    h->StepSeconds(1.0f);
    EXPECT_EQ(level("Taxi")->transform()->position().z, z);
    StaticVAriables::mGameState = eGAME_STATE::GamePlay;
    lm()->AIcarStateChange();
    h->StepSeconds(1.0f);
    EXPECT_GT(level("Taxi")->transform()->position().z, z + 5.0f);
}

}  // namespace
}  // namespace sr::test
