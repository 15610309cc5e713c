// The tailing gauge: the needle follows the distance to the car ahead, and either end of
// the bar offers the add-life popup once, with one time stop.
#include "gameplay/AI_Followrscript.h"

#include <gtest/gtest.h>

#include "FixtureScenes.h"
#include "gameplay/StaticVAriables.h"
#include "ingame/UI_handlerScript.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace sr::test {
namespace {

// The gauge on its own: the car to follow, a stand-in bus with the gauge, the bar.
const char* kGauge = R"({"objects": [
  {"name": "FollowAI", "children": [
    {"name": "AiCar", "position": [0, 0.6, 30]}]},
  {"name": "Bus", "position": [0, 0.6, 0], "components": [
    {"type": "AI_Followrscript", "mfMaxDistance": 30}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "AIfollowBar", "tag": "NeedleBar", "components": [
      {"type": "RectTransform", "sizeDelta": [400, 40], "anchoredPosition": [0, -400]}],
     "children": [
      {"name": "Needle", "components": [
        {"type": "RectTransform", "sizeDelta": [8, 48], "anchoredPosition": [0, 0]}]}]}]}
]})";

// The HUD's add-life popup, with the HUD behaviour held still (no instruction panel).
const char* kHud = R"({"name": "HUD", "components": [
    {"type": "UI_handlerScript", "enabled": false, "mg_LifeObj": {"ref": "HUD/AddLife"}}],
   "children": [{"name": "AddLife", "active": false}]})";

class Tailing : public GameplayTest {
  protected:
    void Load(bool withHud = true) {
        auto extra = nlohmann::json::array();
        if (withHud) extra.push_back(nlohmann::json::parse(kHud));
        auto doc = nlohmann::json::parse(kGauge);
        for (auto& o : extra) doc["objects"].push_back(o);
        ASSERT_EQ(h->LoadSceneDoc(doc), "");
        h->Step();
        if (withHud) UI_handlerScript::Instance.Take(h->Get<UI_handlerScript>("HUD"));
        gauge = h->Get<AI_Followrscript>("Bus");
        ASSERT_NE(gauge, nullptr);
        // As the HUD does when it shows the bar after the instruction panel.
        gauge->InitializeItems();
        StaticVAriables::mGameState = eGAME_STATE::GamePlay;
    }
    void PlaceTarget(const Vector3& p) { h->Get("FollowAI/AiCar")->transform()->setPosition(p); }
    float NeedleAt() {
        return RectTransform::Of(h->Get("Canvas/AIfollowBar/Needle"))->anchoredPosition().x;
    }
    bool PopupUp() { return h->Get("HUD/AddLife")->activeSelf(); }

    AI_Followrscript* gauge = nullptr;
};

TEST_F(Tailing, SetUpFindsTargetBarAndNeedle) {
    Load();
    EXPECT_EQ(gauge->T_targetAI.get(), h->Get("FollowAI/AiCar"));
    EXPECT_EQ(gauge->_goNeedleBar.get(), h->Get("Canvas/AIfollowBar"));
    EXPECT_EQ(gauge->Needle.get(), h->Get("Canvas/AIfollowBar/Needle"));
    EXPECT_FLOAT_EQ(gauge->TotalMoveArea, 200.0f);
    EXPECT_EQ(gauge->mvNeedlePOs, Vector3(0.0f));
}

struct GaugeCase {
    const char* name;
    Vector3 target;       // the bus stands at (0, 0.6, 0) facing +z
    float idealDistance;  // after the angle correction
    float v;              // -1 on top of the target, 0 ideal, 1 at twice the ideal or more
    bool popup;
};

class TailingGauge : public Tailing, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(TailingGauge, NeedleAndPopup) {
    const GaugeCase& c = GetParam();
    Load();
    PlaceTarget(c.target);
    h->Step();
    EXPECT_FLOAT_EQ(gauge->mfmydistace, c.idealDistance);
    EXPECT_NEAR(gauge->NeedleX, c.v * 200.0f, 0.05f);
    // The needle eases there at 5 x frame time a frame.
    EXPECT_NEAR(NeedleAt(), c.v * 200.0f * 5.0f / 60.0f, 0.05f);
    h->StepSeconds(0.3f);
    EXPECT_EQ(PopupUp(), c.popup);
    if (!c.popup) {
        h->StepSeconds(3);
        EXPECT_NEAR(NeedleAt(), c.v * 200.0f, 0.05f);
        EXPECT_EQ(Time::timeScale(), 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Distances, TailingGauge,
    ::testing::Values(GaugeCase{"Ideal", {0, 0.6f, 30}, 30, 0.0f, false},
                      GaugeCase{"Closer", {0, 0.6f, 15}, 30, -0.5f, false},
                      GaugeCase{"NearlyTwice", {0, 0.6f, 59}, 30, 29.0f / 30.0f, false},
                      GaugeCase{"Twice", {0, 0.6f, 60}, 30, 1.0f, true},
                      GaugeCase{"FarAway", {0, 0.6f, 300}, 30, 1.0f, true},
                      GaugeCase{"OnTop", {0, 0.6f, 0.2f}, 30, 0.2f / 30.0f - 1.0f, true},
                      // 51 units off to the side reads as more than twice the shrunk ideal
                      GaugeCase{"SideFar", {50, 0.6f, 10}, 25, 1.0f, true},
                      GaugeCase{"SideNear", {40, 0.6f, 20}, 25, 44.72136f / 25.0f - 1.0f, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Tailing, AtAnEndOnePopupOneTimeStopAndNoFreezeAfterContinue) {
    Load();
    PlaceTarget({0, 0.6f, 80});
    h->Step();
    EXPECT_TRUE(PopupUp());
    auto* hud = h->Get<UI_handlerScript>("HUD");
    EXPECT_TRUE(hud->IsInvoking("StopTime"));
    const size_t pending = h->world().pendingInvokeCount();
    h->StepSeconds(0.3f);  // the needle stays at the end: nothing more is queued
    EXPECT_EQ(h->world().pendingInvokeCount(), pending);
    h->StepSeconds(0.3f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    h->StepSeconds(2);
    EXPECT_FALSE(hud->IsInvoking("StopTime"));

    // "Continue" and a watched video: the popup goes, time runs, the bus catches up.
    hud->ResetAfterVidoe();
    Time::setTimeScale(1.0f);
    PlaceTarget({0, 0.6f, 30});
    h->StepSeconds(3);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(PopupUp());
}

TEST_F(Tailing, NothingMovesOutsidePlay) {
    Load();
    StaticVAriables::mGameState = eGAME_STATE::Pause;
    PlaceTarget({0, 0.6f, 100});
    h->StepSeconds(1);
    EXPECT_EQ(NeedleAt(), 0.0f);
    EXPECT_FALSE(PopupUp());
}

TEST_F(Tailing, WithoutTargetWarnsOnceAndNeedleStays) {
    Load();
    h->Get("FollowAI")->SetActive(false);
    gauge->T_targetAI = nullptr;
    gauge->InitializeItems();  // finds no active "FollowAI/AiCar"
    EXPECT_FALSE(gauge->T_targetAI);
    h->StepSeconds(1);
    EXPECT_TRUE(h->Logged("Assign One Target Object  for"));
    EXPECT_TRUE(gauge->mbwarning);
    EXPECT_EQ(h->CountLogged(LogLevel::Warning), 1);
    EXPECT_EQ(NeedleAt(), 0.0f);
    EXPECT_FALSE(PopupUp());
}

TEST_F(Tailing, WithoutHudTheGaugeStillRuns) {
    Load(false);
    PlaceTarget({0, 0.6f, 90});
    h->StepSeconds(1);
    EXPECT_NEAR(gauge->NeedleX, 200.0f, 1e-3f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(Tailing, WithoutTheBarOneWarningAndThePopupStillComes) {
    Load();
    h->Get("Canvas/AIfollowBar")->SetActive(false);
    gauge->InitializeItems();
    gauge->InitializeItems();  // the HUD sets the gauge up again after every resume
    EXPECT_FALSE(gauge->Needle);
    EXPECT_EQ(h->CountLogged(LogLevel::Warning), 1);
    EXPECT_TRUE(h->Logged("no active object tagged \"NeedleBar\""));
    PlaceTarget({0, 0.6f, 80});
    h->Step();
    EXPECT_TRUE(PopupUp());
}

TEST_F(Tailing, IdealDistanceNotAboveZeroIsOneWarning) {
    Load();
    gauge->mfMaxDistance = 0.0f;
    h->StepSeconds(1);
    EXPECT_TRUE(h->Logged("the gauge stays still"));
    EXPECT_EQ(h->CountLogged(LogLevel::Warning), 1);
    EXPECT_EQ(NeedleAt(), 0.0f);
    EXPECT_FALSE(PopupUp());
}

}  // namespace
}  // namespace sr::test
