// The camera views in a level with the HUD and the real bus: the camera button and the
// drive and reverse buttons switch the views in play only, and the child walking aboard
// takes the view to the passenger marker and the bus from the player; once aboard, both
// come back.
#include <gtest/gtest.h>

#include "gameplay/FixtureScenes.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "ingame/UI_handlerScript.h"
#include "ingame/camera/CamaraSettings.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Canvas.h"
#include "platform/vehicle/VehicleController.h"
#include "support/UiHarness.h"

namespace sr::test {
namespace {

using nlohmann::json;

class CameraInLevel : public GameplayTest {
  protected:
    // A level scene with the camera rig and the HUD, its camera button wired to the rig.
    void Load(const std::string& level) {
        h->prefs().SetInt(PrefKeys::SelectedLevel, 1);
        h->prefs().SetInt(PrefKeys::SelectedCar, 1);
        h->prefs().SetInt(PrefKeys::Tutorial, 1);
        json doc = ReadFixtureScene(level);
        const json rig = ReadFixtureScene("CameraRig");
        for (const auto& o : rig["objects"]) doc["objects"].push_back(o);
        doc["objects"].push_back(json::parse(R"({"prefab": "Hud", "set": [
            {"path": "HUDbuttons/Camera", "component": "Button", "field": "onClick",
             "value": [{"target": {"ref": "CamaraParent"}, "component": "CamaraSettings",
                        "method": "ChangeCamaraFunction"}]}]})"));
        ASSERT_EQ(h->LoadSceneDoc(doc), "");
        ASSERT_TRUE(WaitFor(eGAME_STATE::Instruction));
    }
    bool WaitFor(eGAME_STATE s) {
        return h->StepUntil([s] { return StaticVAriables::mGameState == s; }, 5);
    }
    void IntoPlay() {
        ASSERT_TRUE(Press(h->world(), "HUD/InstructionPage/Close"));
        ASSERT_TRUE(WaitFor(eGAME_STATE::GamePlay));
        h->StepSeconds(0.3f);  // the HUD buttons come back after the state
    }
    bool PivotAt(const std::string& marker) {
        Transform* pivot = h->Get("CamaraParent/Pivot")->transform();
        Transform* m = h->Get("CamaraParent/" + marker)->transform();
        return V3::Distance(pivot->localPosition(), m->localPosition()) < 1e-4f;
    }
    // The HUD hides its buttons outside play; show them so that a press reaches the button.
    void ShowButtons() { h->Get<UI_handlerScript>("HUD")->go_HUDbuttons->SetActive(true); }
    eCAMARA_TYPE View() const { return StaticVAriables::mCamaraState; }
};

TEST_F(CameraInLevel, ButtonsSwitchViewsInPlayOnly) {
    Load("LevelRace");
    EXPECT_EQ(View(), eCAMARA_TYPE::ThirdPerson);  // the toggle right after start
    ShowButtons();
    ASSERT_TRUE(Press(h->world(), "HUD/HUDbuttons/Camera"));  // the panel is up
    EXPECT_EQ(View(), eCAMARA_TYPE::ThirdPerson);
    IntoPlay();

    ASSERT_TRUE(Press(h->world(), "HUD/HUDbuttons/Camera"));
    EXPECT_EQ(View(), eCAMARA_TYPE::Cockpit);
    EXPECT_TRUE(PivotAt("gFPS"));
    EXPECT_EQ(h->Get<Canvas>("HUD/CarControls")->sortingOrder(), 1);
    ASSERT_TRUE(Press(h->world(), "HUD/HUDbuttons/Reverse"));  // the cockpit stays
    EXPECT_EQ(View(), eCAMARA_TYPE::Cockpit);
    ASSERT_TRUE(Press(h->world(), "HUD/HUDbuttons/Camera"));
    EXPECT_EQ(View(), eCAMARA_TYPE::ThirdPerson);
    EXPECT_EQ(h->Get<Canvas>("HUD/CarControls")->sortingOrder(), -1);
    ASSERT_TRUE(Press(h->world(), "HUD/HUDbuttons/Reverse"));
    EXPECT_EQ(View(), eCAMARA_TYPE::Reverse);
    EXPECT_TRUE(PivotAt("RVC"));
    ASSERT_TRUE(Press(h->world(), "HUD/HUDbuttons/Drive"));
    EXPECT_EQ(View(), eCAMARA_TYPE::ThirdPerson);
    EXPECT_TRUE(PivotAt("gTPS"));

    ASSERT_TRUE(Press(h->world(), "HUD/HUDbuttons/Pause"));
    ASSERT_TRUE(WaitFor(eGAME_STATE::Pause));
    ShowButtons();
    ASSERT_TRUE(Press(h->world(), "HUD/HUDbuttons/Camera"));
    EXPECT_EQ(View(), eCAMARA_TYPE::ThirdPerson);
}

TEST_F(CameraInLevel, PickUpShowsThePassengerViewAndGivesTheBusBack) {
    Load("LevelPickupDrop");
    IntoPlay();
    GameObject* bus = LevelManagerScript::Instance->_goPlayerCar.get();
    auto* vc = bus->GetComponent<VehicleController>();
    // The boarding children of the level start hand the bus over.
    ASSERT_TRUE(h->StepUntil([&] { return vc->canControl(); }, 15));

    // Drive up to the stop: the bus stands in the pick-up area.
    const Vector3 stop{0, 0.05f, 40};
    bus->transform()->setPosition(stop);
    bus->GetComponent<Rigidbody>()->setVelocity(Vector3(0.0f));
    ASSERT_TRUE(
        h->StepUntil([] { return StaticVAriables::mCamaraState == eCAMARA_TYPE::Parking; }, 10));
    EXPECT_FALSE(vc->canControl());
    EXPECT_TRUE(h->Get("CamaraParent/PPC")->activeSelf());
    Transform* pivot = h->Get("CamaraParent/Pivot")->transform();
    EXPECT_NEAR(V3::Distance(pivot->localPosition(),
                             h->Get("CamaraParent/PPC")->transform()->localPosition()),
                0.0f, 1e-4f);

    // Aboard: the driving view and the bus come back.
    ASSERT_TRUE(
        h->StepUntil([] { return StaticVAriables::mCamaraState != eCAMARA_TYPE::Parking; }, 10));
    EXPECT_EQ(StaticVAriables::mCamaraState, eCAMARA_TYPE::ThirdPerson);
    EXPECT_NEAR(V3::Distance(pivot->localPosition(),
                             h->Get("CamaraParent/gTPS")->transform()->localPosition()),
                0.0f, 1e-4f);
    EXPECT_FALSE(h->Get("CamaraParent/PPC")->activeSelf());
    EXPECT_TRUE(vc->canControl());
    EXPECT_TRUE(h->Get("HUD/CarControls")->activeSelf());
}

}  // namespace
}  // namespace sr::test
