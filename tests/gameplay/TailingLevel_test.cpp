// A Tailing level played through: the HUD shows the gauge once play starts, the car ahead
// drives off, and the needle reaching the end of the bar stops time under the add-life
// popup, once; a watched video gives time and play back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "FixtureScenes.h"
#include "gameplay/AI_Followrscript.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "ingame/UI_handlerScript.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/PathMover.h"
#include "platform/ui/RectTransform.h"
#include "support/UiHarness.h"

namespace sr::test {
namespace {

class TailingLevel : public GameplayTest {
  protected:
    void Play(const nlohmann::json& doc = ReadFixtureScene("Tailing")) {
        h->prefs().SetInt(PrefKeys::SelectedLevel, 1);
        h->prefs().SetInt(PrefKeys::SelectedCar, 1);
        h->prefs().SetInt(PrefKeys::Tutorial, 1);
        ASSERT_EQ(h->LoadSceneDoc(doc, "Tailing"), "");
        ASSERT_TRUE(h->StepUntil(
            [] { return StaticVAriables::mGameState == eGAME_STATE::Instruction; }, 5));
        ASSERT_TRUE(Press(h->world(), "HUD/InstructionPage/Close"));
        ASSERT_TRUE(
            h->StepUntil([] { return StaticVAriables::mGameState == eGAME_STATE::GamePlay; }, 5));
        h->StepSeconds(0.3f);  // the HUD groups come back after the state
        bus = LevelManagerScript::Instance->_goPlayerCar.get();
        ASSERT_NE(bus, nullptr);
        gauge = bus->GetComponent<AI_Followrscript>();
        ASSERT_NE(gauge, nullptr);
    }
    float Needle() {
        return RectTransform::Of(h->Get("HUD/NeedleBar/Needle"))->anchoredPosition().x;
    }
    bool Popup() { return h->Get("HUD/AddLifePopup")->activeSelf(); }

    GameObject* bus = nullptr;
    AI_Followrscript* gauge = nullptr;
};

TEST_F(TailingLevel, GaugeIsSetUpWhenPlayStarts) {
    Play();
    EXPECT_EQ(StaticVAriables::mLevelstate, eLEVEL_TYPE::Tailing);
    EXPECT_TRUE(h->Get("HUD/NeedleBar")->activeSelf());
    EXPECT_EQ(gauge->T_targetAI.get(), h->Get("Levels/Level1/FollowAI/AiCar"));
    EXPECT_EQ(gauge->Needle.get(), h->Get("HUD/NeedleBar/Needle"));
    EXPECT_FLOAT_EQ(gauge->TotalMoveArea, 300.0f);
    EXPECT_TRUE(h->Get<PathMover>("Levels/Level1/FollowAI/AiCar")->isPlaying());
}

TEST_F(TailingLevel, FallingBehindStopsTimeOnceAndAVideoGivesPlayBack) {
    Play();
    // The bus waits; the car ahead pulls away at 5 units a second from about 30 units.
    ASSERT_TRUE(h->StepUntil([&] { return Popup(); }, 10));
    EXPECT_GE(gauge->mfTotalDIstance, 59.5f);
    EXPECT_GT(Needle(), 200.0f);  // well on its way to the right end (300)
    auto* hud = UI_handlerScript::Instance.get();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->IsInvoking("StopTime"));
    ASSERT_TRUE(h->StepUntil([] { return Time::timeScale() == 0.0f; }, 1));
    const float clock = LevelManagerScript::GamePlayTimer;
    h->StepSeconds(3);  // everything on game time stands
    EXPECT_FALSE(hud->IsInvoking("StopTime"));
    EXPECT_EQ(LevelManagerScript::GamePlayTimer, clock);

    // The video was watched: the bus is put back and the car ahead is close again.
    hud->Respawn();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(Popup());
    GameObject* ai = h->Get("Levels/Level1/FollowAI/AiCar");
    Vector3 p = ai->transform()->position();
    bus->transform()->setPosition({p.x, 0.05f, p.z - 30.0f});
    h->StepSeconds(0.5f);
    // Play goes on: no stale time stop freezes the game again.
    h->StepSeconds(2);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(Popup());
    EXPECT_LT(LevelManagerScript::GamePlayTimer, clock);
}

TEST_F(TailingLevel, FollowingOverTheFinishLineCompletesTheLevel) {
    Play();
    auto* target = h->Get("Levels/Level1/FollowAI/AiCar");
    auto* path = target->GetComponent<PathMover>();
    auto place = [&](float busZ) {
        // The bus 30 units behind the car ahead: the needle rests in the middle.
        path->Pause();
        target->transform()->setPosition({0, 0.6f, busZ + 30.0f});
        bus->transform()->setPosition({0, 0.05f, busZ});
        bus->GetComponent<Rigidbody>()->setVelocity(Vector3(0.0f));
    };
    place(8);  // over the start line
    h->StepSeconds(0.3f);
    place(450);  // over the finish line
    ASSERT_TRUE(
        h->StepUntil([] { return StaticVAriables::mGameState == eGAME_STATE::LevelComplete; }, 6));
    EXPECT_FALSE(Popup());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_NEAR(gauge->NeedleX, 0.0f, 1.0f);
}

// What happens in the two seconds between the last count and the level-complete page,
// while the bus rolls to a stop.
enum class Upset { CarPullsAway, CarBackedInto, TrafficTouch, PausePressed, PanelPressed };

struct LateUpset {
    const char* name;
    Upset upset;
};

void PrintTo(const LateUpset& c, std::ostream* os) { *os << c.name; }

class WonLevel : public TailingLevel, public ::testing::WithParamInterface<LateUpset> {};

TEST_P(WonLevel, StaysWonWhateverHappensBeforeItsPage) {
    nlohmann::json doc = ReadFixtureScene("Tailing");
    for (nlohmann::json& o : doc["objects"])
        if (o.value("name", "") == "Levels")
            o["children"][0]["children"].push_back(
                {{"name", "Taxi"},
                 {"tag", "AICARS"},
                 {"position", {20, 1, 300}},
                 {"components",
                  {{{"type", "BoxCollider"}, {"size", {2, 2, 4}}, {"isTrigger", true}}}}});
    Play(doc);
    h->prefs().SetInt(PrefKeys::TotalMoney, 40);
    auto* target = h->Get("Levels/Level1/FollowAI/AiCar");
    target->GetComponent<PathMover>()->Pause();
    auto follow = [&](float busZ) {
        target->transform()->setPosition({0, 0.6f, busZ + 30.0f});
        PlaceAt(bus, {0, 0.05f, busZ});
    };
    follow(8);  // over the start line
    h->StepSeconds(0.3f);
    follow(450);  // over the finish line: the level end starts
    ASSERT_TRUE(h->StepUntil([] { return LevelManagerScript::Instance->levelEndStarted(); }, 2));
    ASSERT_EQ(StaticVAriables::mGameState, eGAME_STATE::GamePlay);

    switch (GetParam().upset) {
        case Upset::CarPullsAway:
            target->transform()->setPosition({0, 0.6f, 900.0f});
            break;
        case Upset::CarBackedInto:
            target->transform()->setPosition(bus->transform()->position());
            break;
        case Upset::TrafficTouch:
            PlaceAt(bus, {20, 0.05f, 300});
            break;
        case Upset::PausePressed:
            ASSERT_TRUE(Press(h->world(), "HUD/HUDbuttons/Pause"));
            break;
        case Upset::PanelPressed:
            ASSERT_TRUE(Press(h->world(), "HUD/HUDbuttons/Instruction"));
            break;
    }
    // A player offered extra time at this point would most likely decline it.
    bool offered = false;
    ASSERT_TRUE(h->StepUntil(
        [&] {
            if (Popup() && !offered) {
                offered = true;
                EXPECT_TRUE(Press(h->world(), "HUD/AddLifePopup/Close"));
            }
            return StaticVAriables::mGameState == eGAME_STATE::LevelComplete;
        },
        6))
        << "the won level ends in state " << static_cast<int>(StaticVAriables::mGameState);
    EXPECT_FALSE(offered) << "extra time offered in a won level";
    h->StepSeconds(1.0f);
    EXPECT_EQ(StaticVAriables::mGameState, eGAME_STATE::LevelComplete);
    EXPECT_TRUE(h->Get("HUD/LevelCompletePage")->activeSelf());
    EXPECT_FALSE(h->Get("HUD/LevelFailedPage")->activeSelf());
    EXPECT_FALSE(h->Get("HUD/PausePage")->activeSelf());
    EXPECT_FALSE(h->Get("HUD/InstructionPage")->activeSelf());
    EXPECT_EQ(StaticVAriables::LevelfailedCount, 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(h->prefs().GetInt(PrefKeys::TotalMoney), 40 + 250);
    EXPECT_FALSE(h->Logged("Level failed"));
}

INSTANTIATE_TEST_SUITE_P(Upsets, WonLevel,
                         ::testing::Values(LateUpset{"CarPullsAway", Upset::CarPullsAway},
                                           LateUpset{"CarBackedInto", Upset::CarBackedInto},
                                           LateUpset{"TrafficTouch", Upset::TrafficTouch},
                                           LateUpset{"PausePressed", Upset::PausePressed},
                                           LateUpset{"PanelPressed", Upset::PanelPressed}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace sr::test
