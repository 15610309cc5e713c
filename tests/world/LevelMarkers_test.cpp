// Each level's markers work with the real bus and HUD: the bus is set down at the end of
// every leg of the level's route in turn (as if driven there), waits as the leg asks,
// and the level completes with its reward. A route whose end misses its marker, a
// sensor the bus cannot cover or a drop without its stop fails here. All the way, the
// minimap shows where to go next: at least one marker of this level's targets, and none
// of another level's.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "gameplay/AutopilotRoute.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "ingame/Blip.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/VehicleController.h"
#include "support/Harness.h"
#include "support/UiHarness.h"

namespace sr {
namespace {

class LevelMarkers : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override { h = std::make_unique<test::Harness>(); }
    void TearDown() override { h.reset(); }

    void SetBus(const Vector3& p, float heading) {
        GameObject* bus = LevelManagerScript::Instance->_goPlayerCar.get();
        const Quaternion rot = Quat::Euler(0, heading, 0);
        const Vector3 at{p.x, 0.05f, p.z};
        test::PlaceAt(bus, at, rot);
    }

    // The target markers the minimap shows now; each must follow an object of level n.
    int ShownTargets(int n) {
        int shown = 0;
        const std::string mine = "Levels/Level" + std::to_string(n) + "/";
        for (Blip* b : h->Get("MiniMapCanvas")->GetComponentsInChildren<Blip>()) {
            GameObject* target = b->mt_targetPosi.get();
            if (b->gameObject()->name() == "Player" || !b->shown() || !target) continue;
            EXPECT_EQ(target->path().rfind(mine, 0), 0u) << target->path() << " shown";
            ++shown;
        }
        return shown;
    }

    std::unique_ptr<test::Harness> h;
};

float HeadingTo(const Vector3& from, const Vector3& to) {
    return std::atan2(to.x - from.x, to.z - from.z) * 57.29578f;
}

TEST_P(LevelMarkers, RouteLegsCompleteTheLevel) {
    const int n = GetParam();
    h->prefs().SetInt(PrefKeys::SelectedLevel, n);
    h->prefs().SetInt(PrefKeys::SelectedCar, (n * 3) % 10 + 1);
    h->prefs().SetInt(PrefKeys::Tutorial, 1);
    ASSERT_EQ(h->LoadSceneByName(n % 2 ? "Village1" : "City1"), "");
    auto* lm = LevelManagerScript::Instance.get();
    ASSERT_NE(lm, nullptr);
    auto* route = lm->_goCurrentLevelObject->GetComponent<AutopilotRoute>();
    ASSERT_NE(route, nullptr);
    // The bus jumps from marker to marker, so traffic would be hit where a driver waits.
    if (Transform* traffic = lm->_goCurrentLevelObject->transform()->Find("Traffic"))
        traffic->gameObject()->SetActive(false);
    auto is = [](eGAME_STATE s) { return [s] { return StaticVAriables::mGameState == s; }; };
    ASSERT_TRUE(h->StepUntil(is(eGAME_STATE::Instruction), 3.0f));
    ASSERT_TRUE(test::Press(h->world(), "HUD/InstructionPage/Close"));
    ASSERT_TRUE(h->StepUntil(is(eGAME_STATE::GamePlay), 3.0f));
    auto* vc = lm->_goPlayerCar->GetComponent<VehicleController>();
    ASSERT_TRUE(h->StepUntil([&] { return vc->canControl(); }, 6.0f))
        << "the bus never gets control";

    Vector3 last = lm->_goPlayerCar->transform()->position();
    GameObject* lead = route->follow.get();
    for (const RouteLeg& leg : route->legs) {
        SCOPED_TRACE(leg.label);
        if (StaticVAriables::mGameState == eGAME_STATE::GamePlay) {
            h->Step();  // the map shows itself on the first frame of play
            EXPECT_GT(ShownTargets(n), 0) << "nothing on the minimap shows the way";
        }
        for (const RouteWaypoint& w : leg.points) {
            if (w.action == RouteAction::Follow && lead) {
                // Sit the ideal distance behind the lead car until it passes the point;
                // longer frames keep the long chases quick.
                const Vector3 goal = w.position;
                h->setDt(0.1f);
                h->StepUntil(
                    [&] {
                        const Vector3 c = lead->transform()->position();
                        const Vector3 f = lead->transform()->forward();
                        SetBus(c - f * route->followDistance, HeadingTo(c - f, c));
                        // Through a bend the bus cuts inside the lead car's path: the
                        // car passing a point is enough, but the finish must be crossed.
                        const Vector3 bus = lm->_goPlayerCar->transform()->position();
                        const Vector3 by = &w == &leg.points.back() ? bus : c;
                        return std::hypot(by.x - goal.x, by.z - goal.z) < 5.0f;
                    },
                    120.0f);
                h->setDt(1.0f / 60.0f);
                continue;
            }
            const float heading =
                w.action == RouteAction::Park ? w.heading : HeadingTo(last, w.position);
            SetBus(w.position, heading);
            last = w.position;
            if (w.action == RouteAction::Stop)
                h->StepSeconds(w.hold + 0.5f);
            else if (w.action == RouteAction::Park)
                h->StepSeconds(1.8f);
            else
                h->Step(3);
        }
    }
    ASSERT_TRUE(h->StepUntil(is(eGAME_STATE::LevelComplete), 8.0f))
        << "state " << static_cast<int>(StaticVAriables::mGameState) << ", "
        << lm->_LevelTargetsobjects.size() << " objectives open; log: " << [] {
               std::string all;
               for (const std::string& l : Log::Tail(12)) all += "\n  " + l;
               return all;
           }();
    EXPECT_GE(h->prefs().GetInt(PrefKeys::LevelsUnlocked, 0), n + 1);
    EXPECT_EQ(h->prefs().GetInt(PrefKeys::TotalMoney, 0), lm->LevelReward[n - 1]);
    // The page shows as many stars as were earned.
    int shown = 0;
    for (int i = 1; i <= 3; ++i)
        if (h->Get<Image>("HUD/LevelCompletePage/Star" + std::to_string(i))->sprite().name ==
            "icons/star")
            ++shown;
    EXPECT_EQ(shown, StaticVAriables::_iStarNo);
    EXPECT_GE(shown, 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelMarkers, ::testing::Range(1, 26),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return "Level" + std::to_string(i.param);
                         });

}  // namespace
}  // namespace sr
