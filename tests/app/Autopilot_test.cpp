// The autopilot plays the gameplay fixture levels with the real HUD, bus and camera rig:
// it may only press the pages' buttons and write its driver input, so a level it
// completes is one a player could complete the same way.
#include "app/Autopilot.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "gameplay/FixtureScenes.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/StaticVAriables.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/vehicle/DriverInputHub.h"
#include "platform/vehicle/VehicleController.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

using nlohmann::json;

json Point(float x, float z, const char* action = "Drive", float hold = 0.0f) {
    json p = {{"position", {x, 0, z}}, {"action", action}};
    if (hold > 0.0f) p["hold"] = hold;
    return p;
}

json Leg(const std::string& label, json points) {
    return {{"label", label}, {"points", std::move(points)}};
}

// The level scene with the HUD and the camera rig, the route on the level object.
json Level(const std::string& scene, json legs) {
    json doc = ReadFixtureScene(scene);
    for (json& o : doc["objects"])
        if (o["name"] == "Levels")
            o["children"][0]["components"].push_back(
                {{"type", "AutopilotRoute"}, {"legs", std::move(legs)}, {"cruiseSpeed", 30}});
    doc["objects"].push_back({{"prefab", "Hud"}});
    const json rig = ReadFixtureScene("CameraRig");
    for (const json& o : rig["objects"]) doc["objects"].push_back(o);
    return doc;
}

class AutopilotPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        HarnessOptions o;
        o.dataDir = GameplayFixtureDir();
        o.dt = 0.02f;
        h = std::make_unique<Harness>(o);
    }
    // Plays the scene to the end of the level, or for `seconds` of game time.
    void Play(const json& doc, int level = 1, bool tutorialSeen = true, float seconds = 150.0f) {
        h->prefs().SetInt("SelectedLevel", level);
        h->prefs().SetInt("SelectedCar", 1);
        if (tutorialSeen) h->prefs().SetInt("Tutorial", 1);
        pilot = &h->world().system<Autopilot>();
        ASSERT_EQ(h->LoadSceneDoc(doc), "");
        h->StepUntil([&] { return pilot->finished(); }, seconds);
    }
    GameObject* bus() const {
        auto* lm = LevelManagerScript::Instance.get();
        return lm ? lm->_goPlayerCar.get() : nullptr;
    }
    void ExpectWon(int legs, int reward) {
        EXPECT_TRUE(pilot->finished());
        EXPECT_TRUE(pilot->won());
        EXPECT_EQ(StaticVAriables::mGameState, eGAME_STATE::LevelComplete);
        EXPECT_EQ(pilot->legsDone(), legs);
        EXPECT_EQ(h->prefs().GetInt("TotalMoney"), reward);
        EXPECT_GE(h->prefs().GetInt("LevelsUnlocked"), 2);
        if (HasFailure()) {  // what the autopilot and the level said on the way
            std::string tail;
            for (const std::string& l : Log::Tail(40)) tail += l + "\n";
            ADD_FAILURE() << "the log ends with:\n" << tail;
        }
    }
    std::unique_ptr<Harness> h;
    Autopilot* pilot = nullptr;
};

struct LevelCase {
    const char* name;
    const char* scene;
    json legs;
    int reward;
    bool tutorialSeen = true;
};

class AutopilotLevels : public AutopilotPlay, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(AutopilotLevels, CompletesTheLevel) {
    const LevelCase& c = GetParam();
    Play(Level(c.scene, c.legs), 1, c.tutorialSeen);
    ExpectWon(static_cast<int>(c.legs.size()), c.reward);
    EXPECT_TRUE(h->Logged("Autopilot: leg 1/"));
    EXPECT_TRUE(h->Logged("Autopilot: level 1 complete"));
    EXPECT_TRUE(h->Logged("Autopilot: press HUD/InstructionPage/Close"));
}

// A slot at (0, 40) and one at (30, 40): the second is reached by a wide right turn
// and entered nose first from the far end (both sensors count either way round).
const LevelCase kLevels[] = {
    {"Parking", "LevelParking",
     json::array({Leg("first slot", {Point(0, 40, "Park")}),
                  Leg("second slot", {Point(0, 50), Point(4.4f, 60.6f), Point(15, 65),
                                      Point(25.6f, 60.6f), Point(30, 50), Point(30, 40, "Park")})}),
     100},
    {"Checkpoints", "LevelCheckpoints",
     json::array({Leg("checkpoint 1", {Point(0, 30)}), Leg("checkpoint 2", {Point(0, 60)}),
                  Leg("checkpoint 3", {Point(0, 90)})}),
     120, false},
    {"PickUpAndDrop", "LevelPickupDrop",
     json::array(
         {Leg("stop", {Point(0, 40, "Stop", 4)}), Leg("drop area", {Point(0, 100, "Stop", 4)})}),
     150},
    {"Race", "LevelRace",
     json::array({Leg("start line", {Point(0, 32)}), Leg("finish line", {Point(0, 90)})}), 150},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, AutopilotLevels, ::testing::ValuesIn(kLevels),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(AutopilotPlay, ALevelWithoutARouteIsHeldStillUntilItFails) {
    Play(Level("LevelRace", json::array()), 2);  // level 2: 5 s, no route
    EXPECT_TRUE(pilot->finished());
    EXPECT_FALSE(pilot->won());
    EXPECT_EQ(StaticVAriables::mGameState, eGAME_STATE::LevelFailed);
    EXPECT_TRUE(h->Logged("Autopilot: level 2 has no route; the bus stays where it is"));
    EXPECT_TRUE(h->Logged("Autopilot: level 2 failed"));
    EXPECT_LT(bus()->GetComponent<VehicleController>()->speed(), 1.0f);
}

TEST_F(AutopilotPlay, StopsBehindACarInItsWayAndGoesOnWhenItHasGone) {
    json doc = Level("LevelCheckpoints", json::array({Leg("checkpoint 1", {Point(0, 30)}),
                                                      Leg("checkpoint 2", {Point(0, 60)}),
                                                      Leg("checkpoint 3", {Point(0, 90)})}));
    doc["objects"].push_back({{"name", "ParkedCar"},
                              {"tag", "AICARS"},
                              {"position", {0, 1, 45}},
                              {"components", {{{"type", "BoxCollider"}, {"size", {2, 2, 4}}}}}});
    Play(doc, 1, true, 25.0f);
    EXPECT_FALSE(pilot->finished());
    EXPECT_EQ(StaticVAriables::mGameState, eGAME_STATE::GamePlay);  // no contact
    EXPECT_EQ(pilot->legsDone(), 1);
    EXPECT_LT(bus()->GetComponent<VehicleController>()->speed(), 1.0f);
    const float gap = 43.0f - (bus()->transform()->position().z + 5.0f);  // car's back, bus's front
    EXPECT_GT(gap, 1.0f);
    EXPECT_LT(gap, 9.0f);
    h->world().DestroyImmediate(h->Get("ParkedCar"));
    h->StepUntil([&] { return pilot->finished(); }, 60.0f);
    ExpectWon(3, 120);
}

TEST_F(AutopilotPlay, WaitsAtARedLight) {
    json doc =
        Level("LevelRace",
              json::array({Leg("start line", {Point(0, 32)}), Leg("finish line", {Point(0, 90)})}));
    // A light at z = 60, red for the first 30 s, its zone the 10 m before it.
    json light = ReadFixtureScene("TrafficLight")["objects"][1];
    light["position"] = {0, 0, 60};
    light["components"][0]["miLightTimer"] = 30;
    doc["objects"].push_back(light);
    h->prefs().SetInt("SelectedLevel", 1);
    h->prefs().SetInt("SelectedCar", 1);
    h->prefs().SetInt("Tutorial", 1);
    pilot = &h->world().system<Autopilot>();
    ASSERT_EQ(h->LoadSceneDoc(doc), "");
    auto vc = [&] { return bus()->GetComponent<VehicleController>(); };
    // It comes to rest in front of the line while the light is red ...
    ASSERT_TRUE(h->StepUntil(
        [&] { return bus() && bus()->transform()->position().z > 40.0f && vc()->speed() < 0.5f; },
        25.0f));
    EXPECT_LT(bus()->transform()->position().z + 5.0f, 60.0f);
    EXPECT_TRUE(h->Get("RedGreenLight/CrossLine")->activeSelf());
    // ... and drives on at green.
    h->StepUntil([&] { return pilot->finished(); }, 60.0f);
    ExpectWon(2, 150);
}

}  // namespace
}  // namespace sr::test
