// Traffic lights: the red-green cycle with its cross line, the flashing yellow, and how
// both follow the game clock.
#include "gameplay/TrafficSignalController.h"

#include <gtest/gtest.h>

#include "FixtureScenes.h"
#include "gameplay/StaticVAriables.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace sr::test {
namespace {

struct Lamps {
    bool red, yellow, green, crossLine;
};

Lamps LampsOf(Harness& h, const std::string& light) {
    return {h.Get(light + "/Pole/Red")->activeSelf(), h.Get(light + "/Pole/Yellow")->activeSelf(),
            h.Get(light + "/Pole/Green")->activeSelf(), h.Get(light + "/CrossLine")->activeSelf()};
}

using TrafficLights = GameplayTest;

TEST_F(TrafficLights, RedGreenCycleOfTenSecondPhases) {
    ASSERT_EQ(h->LoadSceneByName("TrafficLight"), "");
    auto* light = h->Get<TrafficSignalController>("RedGreenLight");
    ASSERT_NE(light, nullptr);
    struct Row {
        float t;
        bool red;
    };
    // Red (cross line shown) from 0 to 10 s and from 20 to 30 s, green between.
    const Row rows[] = {{0.05f, true},  {5, true},     {9.9f, true},  {10.1f, false}, {15, false},
                        {19.9f, false}, {20.1f, true}, {29.9f, true}, {30.1f, false}};
    for (const Row& r : rows) {
        StepToTime(r.t);
        SCOPED_TRACE(testing::Message() << "at " << r.t << " s");
        Lamps l = LampsOf(*h, "RedGreenLight");
        EXPECT_EQ(light->Mypos, r.red ? 1 : 0);
        EXPECT_EQ(l.red, r.red);
        EXPECT_EQ(l.green, !r.red);
        EXPECT_EQ(l.crossLine, r.red);
        EXPECT_FALSE(l.yellow);
    }
}

TEST_F(TrafficLights, StartingPhaseComesFromMypos) {
    for (int mypos : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "Mypos " << mypos);
        TearDown();  // a fresh world for each start phase
        SetUp();
        auto doc = ReadFixtureScene("TrafficLight");
        doc["objects"][1]["components"][0]["Mypos"] = mypos;
        ASSERT_EQ(h->LoadSceneDoc(doc), "");
        h->Step();
        const bool red = mypos == 0;
        Lamps l = LampsOf(*h, "RedGreenLight");
        EXPECT_EQ(l.red, red);
        EXPECT_EQ(l.green, !red);
        EXPECT_EQ(l.crossLine, red);
        EXPECT_EQ(h->Get<TrafficSignalController>("RedGreenLight")->Mypos, red ? 1 : 0);
    }
}

TEST_F(TrafficLights, CrossLineIsSolidToRaysOnlyWhileShown) {
    ASSERT_EQ(h->LoadSceneByName("TrafficLight"), "");
    // Along the road towards the stop line, starting past the light's zone.
    auto lineAhead = [] {
        RaycastHit hit;
        return Physics::Raycast({0, 0.5f, 8}, Vec3::forward, &hit, 3.0f, kDefaultRaycastLayers,
                                QueryTriggerInteraction::Ignore) &&
               hit.collider->name() == "CrossLine";
    };
    StepToTime(1);
    EXPECT_TRUE(lineAhead());
    StepToTime(11);
    EXPECT_FALSE(lineAhead());
    StepToTime(21);
    EXPECT_TRUE(lineAhead());
}

TEST_F(TrafficLights, FlashingLightBlinksYellowAndKeepsItsPhase) {
    ASSERT_EQ(h->LoadSceneByName("TrafficLight"), "");
    struct Row {
        float t;
        Lamps lamps;
    };
    // The scene's lamps for the first half second, then dark and yellow in turn.
    const Row rows[] = {{0.25f, {true, false, true, false}},  {0.75f, {false, false, false, false}},
                        {1.25f, {false, true, false, false}}, {1.75f, {false, false, false, false}},
                        {2.25f, {false, true, false, false}}, {9.75f, {false, false, false, false}},
                        {10.25f, {false, true, false, false}}};
    for (const Row& r : rows) {
        StepToTime(r.t);
        SCOPED_TRACE(testing::Message() << "at " << r.t << " s");
        Lamps l = LampsOf(*h, "FlashingLight");
        EXPECT_EQ(l.red, r.lamps.red);
        EXPECT_EQ(l.yellow, r.lamps.yellow);
        EXPECT_EQ(l.green, r.lamps.green);
        EXPECT_FALSE(l.crossLine);
        // The bus reads this phase: a flashing light stays at its scene value.
        EXPECT_EQ(h->Get<TrafficSignalController>("FlashingLight")->Mypos, 1);
    }
}

TEST_F(TrafficLights, StandStillAtTimeScaleZeroButNotWhenPaused) {
    ASSERT_EQ(h->LoadSceneByName("TrafficLight"), "");
    auto* light = h->Get<TrafficSignalController>("RedGreenLight");
    StepToTime(5);
    Time::setTimeScale(0.0f);  // the add-life popup
    h->StepSeconds(20);
    EXPECT_EQ(light->Mypos, 1);
    Time::setTimeScale(1.0f);
    StaticVAriables::mGameState = eGAME_STATE::Pause;  // pausing leaves the clock running
    StepToTime(10.1f);
    EXPECT_EQ(light->Mypos, 0);
    EXPECT_TRUE(h->Get("RedGreenLight/Pole/Green")->activeSelf());
}

TEST_F(TrafficLights, PhaseLengthNotAboveZeroIsOneWarningAndTenSeconds) {
    auto doc = ReadFixtureScene("TrafficLight");
    doc["objects"][1]["components"][0]["miLightTimer"] = 0;
    ASSERT_EQ(h->LoadSceneDoc(doc), "");
    StepToTime(9.9f);
    EXPECT_EQ(h->Get<TrafficSignalController>("RedGreenLight")->Mypos, 1);
    StepToTime(10.1f);
    EXPECT_EQ(h->Get<TrafficSignalController>("RedGreenLight")->Mypos, 0);
    EXPECT_TRUE(h->Logged("miLightTimer 0 is not above 0; using 10"));
    EXPECT_EQ(h->CountLogged(LogLevel::Warning), 1);
}

TEST_F(TrafficLights, LightWithoutLampsStillCycles) {
    ASSERT_EQ(h->LoadScene(R"({"objects": [{"name": "Bare", "components": [
        {"type": "TrafficSignalController", "Mypos": 0, "miLightTimer": 2}]}]})"),
              "");
    auto* light = h->Get<TrafficSignalController>("Bare");
    StepToTime(1);
    EXPECT_EQ(light->Mypos, 1);
    StepToTime(3);
    EXPECT_EQ(light->Mypos, 0);
    EXPECT_EQ(h->CountLogged(LogLevel::Error), 0);
}

}  // namespace
}  // namespace sr::test
