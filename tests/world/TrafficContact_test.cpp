// A traffic car that touches the bus during play ends the level in the real scenes: the
// level-failed page, or the add-life popup with time stopped where the level offers a
// respawn point.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "gameplay/LevelManagerScript.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/vehicle/VehicleController.h"
#include "support/Harness.h"
#include "support/UiHarness.h"

namespace sr {
namespace {

struct ContactCase {
    std::string scene;
    int level;
    bool respawn;  // the level offers extra time
};

void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.scene << " level " << c.level; }

class TrafficContact : public ::testing::TestWithParam<ContactCase> {};

TEST_P(TrafficContact, EndsTheLevelThroughTheHud) {
    const ContactCase& c = GetParam();
    test::Harness h;
    h.prefs().SetInt(PrefKeys::SelectedLevel, c.level);
    h.prefs().SetInt(PrefKeys::SelectedCar, 1);
    h.prefs().SetInt(PrefKeys::Tutorial, 1);
    ASSERT_EQ(h.LoadSceneByName(c.scene), "");
    auto* lm = LevelManagerScript::Instance.get();
    ASSERT_TRUE(
        h.StepUntil([] { return StaticVAriables::mGameState == eGAME_STATE::Instruction; }, 3));
    ASSERT_TRUE(test::Press(h.world(), "HUD/InstructionPage/Close"));
    auto* vc = lm->_goPlayerCar->GetComponent<VehicleController>();
    ASSERT_TRUE(h.StepUntil([&] { return vc->canControl(); }, 6.0f));
    ASSERT_EQ(StaticVAriables::mGameState, eGAME_STATE::GamePlay);
    EXPECT_EQ(static_cast<bool>(lm->RespawnRef), c.respawn);

    Transform* traffic = lm->_goCurrentLevelObject->transform()->Find("Traffic");
    ASSERT_NE(traffic, nullptr);
    ASSERT_GT(traffic->childCount(), 0);
    // The first car cuts straight into the bus.
    traffic->GetChild(0)->setPosition(lm->_goPlayerCar->transform()->position());
    h.StepSeconds(2.0f);
    EXPECT_TRUE(h.Logged("Jittt"));
    if (c.respawn) {
        EXPECT_TRUE(test::IsActive(h.world(), "HUD/AddLifePopup"));
        EXPECT_EQ(Time::timeScale(), 0.0f);
    } else {
        EXPECT_EQ(StaticVAriables::mGameState, eGAME_STATE::LevelFailed);
        EXPECT_TRUE(test::IsActive(h.world(), "HUD/LevelFailedPage"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, TrafficContact,
    ::testing::Values(ContactCase{"City1", 2, false}, ContactCase{"Village1", 10, false},
                      ContactCase{"City1", 13, true}, ContactCase{"Village1", 17, true}),
    [](const auto& p) { return p.param.scene + "_Level" + std::to_string(p.param.level); });

}  // namespace
}  // namespace sr
