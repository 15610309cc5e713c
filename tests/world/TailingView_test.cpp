// On a level where the bus follows a car, the car stays in the player's view: while the
// autopilot keeps its distance, the car is on screen and no part of the bus's model
// stands between the camera and the middle of the car. Other levels keep the usual chase view.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/Autopilot.h"
#include "gameplay/AutopilotRoute.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "ingame/camera/TailingChaseView.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "support/Harness.h"
#include "support/LevelCase.h"
#include "support/ModelFaces.h"

namespace sr {
namespace {

using Case = test::LevelCase;

class TailingView : public ::testing::TestWithParam<Case> {};

TEST_P(TailingView, TheFollowedCarShowsOverTheBus) {
    const Case& c = GetParam();
    test::Harness h;
    h.world().system<Autopilot>();
    ASSERT_EQ(test::OpenLevel(h, c), "");
    auto* lm = LevelManagerScript::Instance.get();
    ASSERT_TRUE(TailingChaseView::FollowsACar());
    auto* route = lm->_goCurrentLevelObject->GetComponent<AutopilotRoute>();
    ASSERT_TRUE(route && route->follow);
    GameObject* car = route->follow.get();
    const auto model = test::ModelRenderers(lm->_goPlayerCar.get(), {"Model"});
    ASSERT_TRUE(
        h.StepUntil([] { return StaticVAriables::mGameState == eGAME_STATE::GamePlay; }, 10));

    int looks = 0, seen = 0;
    for (int i = 0; i < 20 && StaticVAriables::mGameState == eGAME_STATE::GamePlay; ++i) {
        h.StepSeconds(1.5f);
        Camera* cam = Camera::main();
        ASSERT_NE(cam, nullptr);
        const Vector3 eye = cam->transform()->position();
        // The middle of the car's body, not only the top of its roof.
        const Vector3 body = car->transform()->TransformPoint({0.0f, 0.9f, 0.0f});
        const Vector3 s = cam->WorldToScreenPoint(body);
        ++looks;
        const bool onScreen =
            s.z > 0 && s.x > 0 && s.x < Screen::width() && s.y > 0 && s.y < Screen::height();
        const bool behindBus =
            test::FirstOpaqueHit(model, eye, V3::Normalized(body - eye)) < V3::Distance(eye, body);
        if (onScreen && !behindBus) ++seen;
    }
    ASSERT_GE(looks, 10);
    // A corner may swing the car to the edge for a moment, never for long.
    EXPECT_GE(seen, looks - 1) << seen << " of " << looks << " looks showed the car";
}

INSTANTIATE_TEST_SUITE_P(Levels, TailingView,
                         ::testing::Values(Case{"City1", 8, 1}, Case{"Village1", 18, 8},
                                           Case{"City1", 13, 3}));

TEST(TailingViewOtherLevels, KeepTheUsualChaseView) {
    test::Harness h;
    h.prefs().SetInt(PrefKeys::SelectedLevel, 3);
    h.prefs().SetInt(PrefKeys::Tutorial, 1);
    ASSERT_EQ(h.LoadSceneByName("City1"), "");
    h.Step(2);
    EXPECT_FALSE(TailingChaseView::FollowsACar());
    const Transform* chase = h.Get("CamaraParent/gTPS")->transform();
    EXPECT_NEAR(chase->localPosition().y, 5.5f, 1e-3f);
    EXPECT_NEAR(chase->localPosition().z, -15.0f, 1e-3f);
}

}  // namespace
}  // namespace sr
