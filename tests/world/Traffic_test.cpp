// Traffic in the theme scenes: the cars drive their loops round the blocks, the lights
// hold some of them at the stop lines, and a bus that waits at its start is never run
// into.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "gameplay/AI_behaviourCar.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "platform/core/Transform.h"
#include "platform/vehicle/VehicleController.h"
#include "support/Harness.h"
#include "support/LevelCase.h"
#include "support/UiHarness.h"

namespace sr {
namespace {

using Case = test::LevelCase;

class TrafficInScene : public ::testing::TestWithParam<Case> {};

TEST_P(TrafficInScene, CarsDriveTheirLoopsAndLeaveAWaitingBusAlone) {
    test::Harness h;
    ASSERT_EQ(test::OpenLevel(h, GetParam()), "");
    auto* lm = LevelManagerScript::Instance.get();
    Transform* traffic = lm->_goCurrentLevelObject->transform()->Find("Traffic");
    ASSERT_NE(traffic, nullptr);
    ASSERT_TRUE(
        h.StepUntil([] { return StaticVAriables::mGameState == eGAME_STATE::Instruction; }, 3));
    ASSERT_TRUE(test::Press(h.world(), "HUD/InstructionPage/Close"));
    auto* vc = lm->_goPlayerCar->GetComponent<VehicleController>();
    ASSERT_TRUE(h.StepUntil([&] { return vc->canControl(); }, 6.0f));

    std::map<Transform*, Vector3> start;
    std::map<Transform*, float> travelled;
    for (Transform* car : traffic->children()) start[car] = car->position();
    int held = 0;
    h.setDt(0.05f);
    for (int frame = 0; frame < 800; ++frame) {  // 40 s
        h.Step();
        for (auto& [car, at] : start) {
            const Vector3 now = car->position();
            travelled[car] += glm::length(now - at);
            at = now;
            if (car->gameObject()->GetComponent<AI_behaviourCar>()->mbPause) ++held;
        }
        ASSERT_EQ(StaticVAriables::mGameState, eGAME_STATE::GamePlay)
            << "at " << frame * 0.05f << " s";
    }
    for (const auto& [car, d] : travelled) EXPECT_GT(d, 60.0f) << car->gameObject()->name();
    if (GetParam().scene == "City1") {
        EXPECT_GT(held, 0) << "no car ever waited at a light";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, TrafficInScene,
                         ::testing::Values(Case{"City1", 6}, Case{"City1", 15}, Case{"City1", 20},
                                           Case{"Village1", 11}, Case{"Village1", 23},
                                           Case{"Village1", 25}),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             // Test names must be unique and free of spaces, hence "City1_Level6".
                             return i.param.scene + "_Level" + std::to_string(i.param.level);
                         });

}  // namespace
}  // namespace sr
