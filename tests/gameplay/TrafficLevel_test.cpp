// Traffic in a level played through the HUD with the real bus: the car waits at red and
// behind the bus, the level manager holds it while the game is paused, and a traffic car
// touching the bus in play fails the level; the bus waiting at a light sees its colour.
#include <gtest/gtest.h>

#include "FixtureScenes.h"
#include "gameplay/AI_behaviourCar.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/PathMover.h"
#include "support/UiHarness.h"

namespace sr::test {
namespace {

using nlohmann::json;

// The ground level of the fixtures with the light and the traffic car of TrafficCar.json in
// its level object, the HUD, and the bus started at `busZ` on the car's road.
// References of the moved objects now start below the level object.
void Rebase(json& j, const std::string& prefix) {
    if (j.is_object()) {
        if (j.contains("ref") && j["ref"].is_string())
            j["ref"] = prefix + j["ref"].get<std::string>();
        for (auto& [k, v] : j.items()) Rebase(v, prefix);
    } else if (j.is_array()) {
        for (auto& v : j) Rebase(v, prefix);
    }
}

json TrafficLevel(float busZ) {
    json doc = ReadFixtureScene("Ground");
    json traffic = ReadFixtureScene("TrafficCar");
    json& level = doc["objects"][2]["children"][0];
    for (size_t i = 1; i < traffic["objects"].size(); ++i) {
        json o = traffic["objects"][i];
        Rebase(o, "Levels/Level1/");
        level["children"].push_back(o);
    }
    level["children"][0]["position"] = {0, 0.05, busZ};
    doc["objects"].push_back({{"prefab", "Hud"}});
    return doc;
}

class TrafficInLevel : public GameplayTest {
  protected:
    void Play(float busZ) {
        h->prefs().SetInt(PrefKeys::SelectedLevel, 1);
        h->prefs().SetInt(PrefKeys::SelectedCar, 1);
        h->prefs().SetInt(PrefKeys::Tutorial, 1);
        ASSERT_EQ(h->LoadSceneDoc(TrafficLevel(busZ)), "");
        ASSERT_TRUE(h->StepUntil(
            [] { return StaticVAriables::mGameState == eGAME_STATE::Instruction; }, 5));
        ASSERT_TRUE(Press(h->world(), "HUD/InstructionPage/Close"));
        ASSERT_TRUE(
            h->StepUntil([] { return StaticVAriables::mGameState == eGAME_STATE::GamePlay; }, 5));
        bus = LevelManagerScript::Instance->_goPlayerCar.get();
        ASSERT_NE(bus, nullptr);
        car = h->Get<AI_behaviourCar>("Levels/Level1/TrafficCar");
        mover = h->Get<PathMover>("Levels/Level1/TrafficCar");
        ASSERT_TRUE(car && mover);
    }
    float CarFront() {
        return h->Get("Levels/Level1/TrafficCar/Origin")->transform()->position().z;
    }
    // Puts the bus down standing still, its rear `gap` ahead of the traffic car's front.
    void BusAheadOfCar(float gap) {
        Vector3 p{0, 0.05f, CarFront() + gap + 5.0f};
        bus->transform()->setPosition(p);
        auto* rb = bus->GetComponent<Rigidbody>();
        rb->MovePosition(p);
        rb->setVelocity(Vector3(0.0f));
    }

    GameObject* bus = nullptr;
    AI_behaviourCar* car = nullptr;
    PathMover* mover = nullptr;
};

TEST_F(TrafficInLevel, CarWaitsAtRedThenBehindTheBusWithoutTouchingIt) {
    Play(45);  // the bus stands on the road past the light (rear at z 40)
    StepToTime(9.5f);
    EXPECT_TRUE(car->mbPause);
    EXPECT_LT(CarFront(), 19.9f);  // at the red line
    ASSERT_TRUE(h->StepUntil([&] { return CarFront() > 30.0f && car->mbPause; }, 10));
    h->StepSeconds(2);
    EXPECT_TRUE(car->mbPause);
    EXPECT_GT(CarFront(), 40.0f - 3.2f);
    EXPECT_LT(CarFront(), 40.0f);
    EXPECT_EQ(StaticVAriables::mGameState, eGAME_STATE::GamePlay);
    EXPECT_FALSE(h->Logged("Jittt"));
}

TEST_F(TrafficInLevel, PauseHoldsTheCarAndItsTouchIsHarmless) {
    Play(120);  // the bus is far ahead
    StepToTime(5);
    ASSERT_TRUE(Press(h->world(), "HUD/HUDbuttons/Pause"));
    ASSERT_TRUE(h->StepUntil([] { return StaticVAriables::mGameState == eGAME_STATE::Pause; }, 3));
    EXPECT_TRUE(mover->isPaused());
    const float at = CarFront();
    BusAheadOfCar(-0.3f);  // the bus backs onto the held car
    h->StepSeconds(1);
    EXPECT_EQ(CarFront(), at);
    EXPECT_EQ(StaticVAriables::mGameState, eGAME_STATE::Pause);
    EXPECT_FALSE(h->Logged("Jittt"));
}

TEST_F(TrafficInLevel, TouchInPlayFailsTheLevel) {
    Play(120);
    StepToTime(5);
    BusAheadOfCar(-0.3f);
    ASSERT_TRUE(h->StepUntil([&] { return h->Logged("JitttTouch"); }, 1));
    ASSERT_TRUE(
        h->StepUntil([] { return StaticVAriables::mGameState == eGAME_STATE::LevelFailed; }, 5));
    EXPECT_TRUE(h->Get("HUD/LevelFailedPage")->activeSelf());
    EXPECT_TRUE(mover->isPaused());  // the traffic stops with the game
}

TEST_F(TrafficInLevel, BusWaitingAtTheLightSeesItTurnGreen) {
    Play(12);  // the bus stands in the light's zone (z 9 to 19)
    h->StepSeconds(0.5f);
    EXPECT_TRUE(h->Get("HUD/HUDbuttons/RedSignal")->activeSelf());
    EXPECT_FALSE(h->Get("HUD/HUDbuttons/Greensignal")->activeSelf());
    StepToTime(10.5f);
    EXPECT_FALSE(h->Get("HUD/HUDbuttons/RedSignal")->activeSelf());
    EXPECT_TRUE(h->Get("HUD/HUDbuttons/Greensignal")->activeSelf());
    // Out of the zone: the indicator goes a tenth of a second later.
    bus->transform()->setPosition({0, 0.05f, 70});
    h->StepSeconds(0.3f);
    EXPECT_FALSE(h->Get("HUD/HUDbuttons/RedSignal")->activeSelf());
    EXPECT_FALSE(h->Get("HUD/HUDbuttons/Greensignal")->activeSelf());
}

}  // namespace
}  // namespace sr::test
