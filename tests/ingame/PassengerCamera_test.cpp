// The camera views in a level with a stop: the child walking aboard takes the view to the
// passenger marker and the bus from the player; once aboard, both come back.
#include <gtest/gtest.h>

#include "core/FixtureScenes.h"
#include "core/LevelManagerScript.h"
#include "core/PrefKeys.h"
#include "core/StaticVAriables.h"
#include "ingame/CamaraSettings.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "support/UiHarness.h"

namespace sr::test {
namespace {

using PassengerCamera = GameplayTest;

TEST_F(PassengerCamera, PickUpShowsThePassengerViewAndGivesTheBusBack) {
    h->prefs().SetInt(PrefKeys::SelectedLevel, 1);
    h->prefs().SetInt(PrefKeys::SelectedCar, 1);
    h->prefs().SetInt(PrefKeys::Tutorial, 1);
    auto doc = ReadFixtureScene("LevelPickupDrop");
    const auto rig = ReadFixtureScene("CameraRig");
    for (const auto& o : rig["objects"]) doc["objects"].push_back(o);
    doc["objects"].push_back({{"prefab", "Hud"}});
    ASSERT_EQ(h->LoadSceneDoc(doc), "");
    ASSERT_TRUE(
        h->StepUntil([] { return StaticVAriables::mGameState == eGAME_STATE::Instruction; }, 5));
    EXPECT_EQ(StaticVAriables::mCamaraState, eCAMARA_TYPE::ThirdPerson);
    ASSERT_TRUE(Press(h->world(), "HUD/InstructionPage/Close"));
    ASSERT_TRUE(
        h->StepUntil([] { return StaticVAriables::mGameState == eGAME_STATE::GamePlay; }, 5));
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
