// The routes can be driven: a plain follow-the-waypoints driver (steer at the next
// point, slow for stops and bays) takes different buses through a few levels with the
// real physics and completes them. Turns too tight for a bus, a bay it cannot reach or a
// building in the way fail here. Traffic is switched off: waiting for it is the
// driver's judgement, not the route's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "gameplay/AutopilotRoute.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/vehicle/DriverInputHub.h"
#include "platform/vehicle/VehicleController.h"
#include "support/Harness.h"
#include "support/LevelCase.h"
#include "support/UiHarness.h"

namespace sr {
namespace {

using Case = test::LevelCase;

class RouteDriving : public ::testing::TestWithParam<Case> {};

TEST_P(RouteDriving, AWaypointDriverCompletesTheLevel) {
    const Case& c = GetParam();
    test::Harness h;
    ASSERT_EQ(test::OpenLevel(h, c), "");
    auto* lm = LevelManagerScript::Instance.get();
    if (Transform* traffic = lm->_goCurrentLevelObject->transform()->Find("Traffic"))
        traffic->gameObject()->SetActive(false);
    auto* route = lm->_goCurrentLevelObject->GetComponent<AutopilotRoute>();
    ASSERT_TRUE(
        h.StepUntil([] { return StaticVAriables::mGameState == eGAME_STATE::Instruction; }, 3));
    ASSERT_TRUE(test::Press(h.world(), "HUD/InstructionPage/Close"));
    auto* vc = lm->_goPlayerCar->GetComponent<VehicleController>();
    ASSERT_TRUE(h.StepUntil([&] { return vc->canControl(); }, 6.0f));

    auto& hub = h.world().system<DriverInputHub>();
    Transform* bus = lm->_goPlayerCar->transform();
    std::vector<RouteWaypoint> points;
    for (const RouteLeg& leg : route->legs)
        points.insert(points.end(), leg.points.begin(), leg.points.end());
    size_t next = 0;
    float held = 0.0f;
    const float limit = lm->_curreLevelDatas->_levelObjects.front()._iTimeforLevel;
    bool done = h.StepUntil(
        [&] {
            if (StaticVAriables::mGameState != eGAME_STATE::GamePlay) return true;
            DriverInput in;
            if (next >= points.size()) {
                in.brake = 1.0f;
                hub.Set("test", in);
                return false;
            }
            const RouteWaypoint& w = points[next];
            const Vector3 p = bus->position();
            const Vector3 f = bus->forward();
            const float dx = w.position.x - p.x, dz = w.position.z - p.z;
            const float dist = std::hypot(dx, dz);
            const bool halt = w.action == RouteAction::Stop || w.action == RouteAction::Park;
            const float radius = w.radius > 0 ? w.radius : (halt ? 1.5f : 4.0f);
            const float speed = vc->speed();
            // A halt counts from where the bus stands beside the point, not only on it:
            // once the point is level with the bus, stop there.
            const float along = f.x * dx + f.z * dz;
            const float side = std::fabs(f.z * dx - f.x * dz);
            const bool level = halt && along < 0.8f && side < radius + 0.5f && dist < radius + 3.0f;
            if (level && speed >= 1.0f) {
                in.brake = 1.0f;
                hub.Set("test", in);
                return false;
            }
            if (held > 0.0f || (dist < radius && (!halt || speed < 1.0f)) ||
                (level && speed < 1.0f)) {
                if (!halt) {
                    ++next;
                } else {
                    in.brake = 1.0f;
                    held += h.dt();
                    if (held > (w.action == RouteAction::Stop ? w.hold : 1.6f)) {
                        held = 0.0f;
                        ++next;
                    }
                }
                hub.Set("test", in);
                return false;
            }
            const float angle =
                std::atan2(f.z * dx - f.x * dz, f.x * dx + f.z * dz) * Mathf::Rad2Deg;
            in.steer = std::clamp(angle / 20.0f, -1.0f, 1.0f);
            float target = w.speed > 0 ? w.speed : route->cruiseSpeed;
            if (halt) target = std::min(target, 1.0f + dist * 0.6f);
            if (w.action == RouteAction::Follow && route->follow) {
                // Close the gap to the lead car until it is the ideal distance.
                const Vector3 lead = route->follow->transform()->position();
                const float gap = std::hypot(lead.x - p.x, lead.z - p.z);
                target = std::clamp(25.0f + (gap - route->followDistance) * 2.0f, 0.0f, 45.0f);
            }
            target =
                std::min(target, 14.0f + 40.0f * (1.0f - std::min(1.0f, std::fabs(angle) / 30.0f)));
            if (speed < target - 1.0f) in.throttle = 0.7f;
            if (speed > target + 2.0f) in.brake = std::min(1.0f, (speed - target) / 10.0f);
            hub.Set("test", in);
            return false;
        },
        limit);
    ASSERT_TRUE(done) << "stuck before waypoint " << next << " of " << points.size() << " at "
                      << bus->position().x << ", " << bus->position().z;
    ASSERT_TRUE(
        h.StepUntil([] { return StaticVAriables::mGameState == eGAME_STATE::LevelComplete; }, 6.0f))
        << "state " << static_cast<int>(StaticVAriables::mGameState) << " at waypoint " << next
        << " of " << points.size() << ", bus at " << bus->position().x << ", " << bus->position().z
        << [] {
               std::string all;
               for (const LogLine& l : Log::Captured()) all += "\n  " + l.text;
               return all;
           }();
}

std::vector<Case> AllLevels() {
    std::vector<Case> out;
    // Since 7 and 10 share no factor, ten levels in a row use all ten buses: level 1 gets bus 8,
    // level 2 bus 5, level 10 bus 1.
    for (int n = 1; n <= 25; ++n)
        out.push_back({n % 2 ? "City1" : "Village1", n, (n * 7) % 10 + 1});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Levels, RouteDriving, ::testing::ValuesIn(AllLevels()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             return i.param.scene + "_Level" + std::to_string(i.param.level) +
                                    "_Bus" + std::to_string(i.param.bus);
                         });

}  // namespace
}  // namespace sr
