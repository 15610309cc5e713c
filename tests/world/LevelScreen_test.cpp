// The level screen in a real level: the parking bay's paint turns green while the bus
// stands over both its sensors, and the cockpit view sits at this bus's own driver's seat
// with the free look on, the mirror shown and the speed on the dashboard.
#include <gtest/gtest.h>

#include "gameplay/LevelManagerScript.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "ingame/ParkingBayPaint.h"
#include "ingame/Speedometer.h"
#include "ingame/camera/CamaraSettings.h"
#include "ingame/camera/CockpitSeat.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"
#include "support/UiHarness.h"

namespace sr {
namespace {

class LevelScreen : public ::testing::Test {
  protected:
    void Open(int level, int bus) {
        h = std::make_unique<test::Harness>();
        h->prefs().SetInt(PrefKeys::SelectedLevel, level);
        h->prefs().SetInt(PrefKeys::SelectedCar, bus);
        h->prefs().SetInt(PrefKeys::Tutorial, 1);
        ASSERT_EQ(h->LoadSceneByName("City1"), "");
        auto is = [](eGAME_STATE s) { return [s] { return StaticVAriables::mGameState == s; }; };
        ASSERT_TRUE(h->StepUntil(is(eGAME_STATE::Instruction), 3.0f));
        ASSERT_TRUE(test::Press(h->world(), "HUD/InstructionPage/Close"));
        ASSERT_TRUE(h->StepUntil(is(eGAME_STATE::GamePlay), 3.0f));
        lm = LevelManagerScript::Instance.get();
        ASSERT_NE(lm, nullptr);
    }
    void TearDown() override { h.reset(); }
    std::unique_ptr<test::Harness> h;
    LevelManagerScript* lm = nullptr;
};

// Green paint and, for whoever cannot tell green, a tick above the bay.
TEST_F(LevelScreen, BayPaintTurnsGreenWhileTheBusStandsInIt) {
    Open(1, 3);  // the longest bus but one, in the school yard's bay
    GameObject* slot = lm->_goCurrentLevelObject->transform()->Find("Slot1")->gameObject();
    auto* paint = slot->GetComponent<ParkingBayPaint>();
    ASSERT_NE(paint, nullptr);
    MeshRenderer* fill =
        slot->transform()->Find("Fill")->gameObject()->GetComponent<MeshRenderer>();
    const Color rest = fill->material.color;
    EXPECT_FALSE(paint->busInside());
    ASSERT_TRUE(paint->inPlaceMark);
    auto tickShown = [&] { return paint->inPlaceMark->activeInHierarchy(); };
    EXPECT_FALSE(tickShown());
    // Half in: the back sensor is still free.
    const Transform* st = slot->transform();
    test::PlaceAt(lm->_goPlayerCar.get(), st->TransformPoint({0, 0.05f, 9.0f}), st->rotation());
    h->Step(3);
    EXPECT_FALSE(paint->busInside());
    EXPECT_FALSE(tickShown());
    test::PlaceAt(lm->_goPlayerCar.get(), st->TransformPoint({0, 0.05f, 0}), st->rotation());
    h->Step(3);
    EXPECT_TRUE(paint->busInside());
    EXPECT_EQ(fill->material.color, paint->insideColor);
    EXPECT_TRUE(tickShown());
    test::PlaceAt(lm->_goPlayerCar.get(), st->TransformPoint({12, 0.05f, 0}), st->rotation());
    h->Step(3);
    EXPECT_FALSE(paint->busInside());
    EXPECT_EQ(fill->material.color, rest);
    EXPECT_FALSE(tickShown());
}

TEST_F(LevelScreen, CockpitSitsAtThisBusesSeatWithMirrorFreeLookAndSpeed) {
    Open(21, 8);  // the longest bus; no children board on level 21
    ASSERT_TRUE(h->StepUntil(
        [&] { return StaticVAriables::mCamaraState == eCAMARA_TYPE::ThirdPerson; }, 1));
    Text* speed = h->Get<Text>("CockpitCanvas/CockpitView/Speed");
    h->Step();
    EXPECT_FALSE(speed->enabled()) << "no dashboard in the third-person view";
    CamaraSettings::Instance->ChangeCamaraFunction();
    ASSERT_EQ(StaticVAriables::mCamaraState, eCAMARA_TYPE::Cockpit);
    h->Step(2);
    GameObject* bus = lm->_goPlayerCar.get();
    auto seats = bus->GetComponentsInChildren<CockpitSeat>(true);
    ASSERT_EQ(seats.size(), 1u);
    const Vector3 seat = bus->transform()->InverseTransformPoint(seats[0]->transform()->position());
    Transform* pivot = h->Get("CamaraParent/Pivot")->transform();
    EXPECT_LT(V3::Distance(pivot->localPosition(), seat), 0.05f);
    auto* look =
        dynamic_cast<Behaviour*>(pivot->gameObject()->GetComponent("CameraTouchMovementControl"));
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->enabled());
    EXPECT_TRUE(h->Get("CockpitCanvas/Mirror")->activeInHierarchy());
    EXPECT_TRUE(h->Get<Camera>("CamaraParent/MirrorCamera")->enabled());
    EXPECT_TRUE(speed->enabled());
    EXPECT_EQ(speed->text(), "0 km/h");
    EXPECT_EQ(Speedometer::Format(41.6f), "42 km/h");
    EXPECT_EQ(Speedometer::Format(-0.2f), "0 km/h");
    // Back to third person: no free look, no mirror.
    CamaraSettings::Instance->ChangeCamaraFunction();
    h->Step(2);
    EXPECT_FALSE(look->enabled());
    EXPECT_FALSE(h->Get("CockpitCanvas/Mirror")->activeInHierarchy());
    EXPECT_FALSE(h->Get<Camera>("CamaraParent/MirrorCamera")->enabled());
    EXPECT_FALSE(speed->enabled());
}

}  // namespace
}  // namespace sr
