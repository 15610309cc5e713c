#include "HudTestSupport.h"

#include "gameplay/FixtureScenes.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "ingame/UI_handlerScript.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "support/TestTypes.h"
#include "support/UiHarness.h"

namespace sr::test {

using nlohmann::json;

// Registration lets the scene JSON below name the probe by its type string.
SR_REGISTER_TEST_COMPONENT(StepInProbe)

void StepInProbe::Describe(TypeInfo<StepInProbe>& t) {
    // The methods are registered under their string names, so that a message sent by name finds
    // them.
    t.method("StepInAnim", &StepInProbe::StepInAnim)
        .method("StepInAnim1", &StepInProbe::StepInAnim1);
}

void HudTest::SetUp() {
    HarnessOptions o;
    o.dataDir = GameplayFixtureDir();
    h = std::make_unique<Harness>(o);
}

void HudTest::Boot(const HudSetup& s) {
    h->prefs().SetInt(PrefKeys::SelectedLevel, s.level);
    if (s.tutorialSeen) h->prefs().SetInt(PrefKeys::Tutorial, 1);
    json level = {{"name", "Level"},
                  {"components", json::array({{{"type", "LevelManagerScript"}}})}};
    if (s.respawnPoint) level["components"][0]["RespawnRef"] = {{"ref", "RespawnPoint"}};
    json doc = {
        {"objects",
         json::array({
             {{"prefab", "Hud"}},
             level,
             {{"name", "RespawnPoint"}, {"position", {40, 0, 12}}, {"rotation", {0, 90, 0}}},
             {{"name", "Bus"},
              {"position", {0, 0, 0}},
              {"components", json::array({{{"type", "Rigidbody"}, {"useGravity", false}},
                                          {{"type", "BoxCollider"}},
                                          {{"type", "VehicleController"}},
                                          {{"type", "StepInProbe"}}})},
              {"children", json::array({{{"name", "WheelFL"}, {"position", {-1, 0.5, 2}}},
                                        {{"name", "WheelFR"}, {"position", {1, 0.5, 2}}},
                                        {{"name", "WheelRL"}, {"position", {-1, 0.5, -2}}},
                                        {{"name", "WheelRR"}, {"position", {1, 0.5, -2}}}})}},
         })}};
    ASSERT_EQ(h->LoadSceneDoc(doc), "");
    // The level manager builds the bus from its level data; here the bus is placed in
    // the scene, so it is handed over before the first frame.
    auto* lm = h->Get<LevelManagerScript>("Level");
    ASSERT_NE(lm, nullptr);
    LevelManagerScript::Instance.Take(lm);
    lm->_goPlayerCar = h->Get("Bus");
    h->Step();
}

// Returns void because the ASSERT macros leave the function they stand in with a plain return.
void HudTest::BootIntoPlay(const HudSetup& s) {
    Boot(s);
    ASSERT_TRUE(WaitForState(eGAME_STATE::Instruction));
    ASSERT_TRUE(Press("HUD/InstructionPage/Close"));
    ASSERT_TRUE(WaitForState(eGAME_STATE::GamePlay));
    h->StepSeconds(0.3f);  // the HUD groups come back 0.2 s after the state
}

// Gives false when the state has not come up within maxSeconds, so callers must check the result.
bool HudTest::WaitForState(eGAME_STATE s, float maxSeconds) {
    return h->StepUntil([&] { return StaticVAriables::mGameState == s; }, maxSeconds);
}

::testing::AssertionResult HudTest::Press(const std::string& nameOrPath) {
    return test::Press(h->world(), nameOrPath);
}

UI_handlerScript* HudTest::hud() const { return h->Get<UI_handlerScript>("HUD"); }
VehicleController* HudTest::bus() const { return h->Get<VehicleController>("Bus"); }
StepInProbe* HudTest::probe() const { return h->Get<StepInProbe>("Bus"); }

// A path that finds nothing is recorded as a failure as well as giving false. Without that, a
// mistyped path would satisfy a test that expects the object to be hidden.
bool HudTest::Active(const std::string& path) const {
    GameObject* go = h->Get(path);
    EXPECT_NE(go, nullptr) << path;
    return go && go->activeInHierarchy();
}

// A missing Text fails the test but yields an empty string, so the test can run on without a null
// access.
std::string HudTest::TextAt(const std::string& path) const {
    auto* t = h->Get<Text>(path);
    EXPECT_NE(t, nullptr) << path;
    return t ? t->text() : std::string();
}

std::string HudTest::SpriteAt(const std::string& path) const {
    auto* i = h->Get<Image>(path);
    EXPECT_NE(i, nullptr) << path;
    return i ? i->sprite().name : std::string();
}

}  // namespace sr::test
