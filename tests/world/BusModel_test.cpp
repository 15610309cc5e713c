// Every bus as a player sees it: no two differently coloured faces of its model share a
// plane (they fight for the depth buffer and show as stripes, worst on large screens), and
// from the driver's seat the road ahead is clear while the dashboard and the cab's panels
// close the view below the windows. The model is read as the game builds it, from the bus
// prefab, so the check sees the same world poses as the renderer.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ingame/camera/CockpitSeat.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "support/Harness.h"
#include "support/ModelFaces.h"

namespace sr {
namespace {

class BusModel : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        h = std::make_unique<test::Harness>();
        const std::string name = fmt::format("Bus{:02d}", GetParam());
        ASSERT_EQ(h->LoadSceneDoc({{"objects", {{{"prefab", name}}}}}), "");
        bus = h->Get(name);
        ASSERT_NE(bus, nullptr);
        // The body and the wheels; the children waiting by the door are figures of their own.
        renderers = test::ModelRenderers(bus, {"Model", "Wheels"});
        ASSERT_GT(renderers.size(), 40u);
    }
    std::unique_ptr<test::Harness> h;
    GameObject* bus = nullptr;
    std::vector<MeshRenderer*> renderers;
};

TEST_P(BusModel, NoTwoDifferentFacesShareAPlane) {
    for (const test::FaceFight& f : test::FacesThatFight(renderers))
        ADD_FAILURE() << f.a << " and " << f.b << " share a plane facing (" << f.normal.x << ", "
                      << f.normal.y << ", " << f.normal.z << ")";
}

TEST_P(BusModel, DriverSeesTheRoadAheadAndACabClosedBelowTheWindows) {
    auto seats = bus->GetComponentsInChildren<CockpitSeat>(true);
    ASSERT_EQ(seats.size(), 1u);
    const Transform* bt = bus->transform();
    const Vector3 eye = seats[0]->transform()->position();
    auto look = [&](float azimuth, float elevation) {
        const float az = glm::radians(azimuth), el = glm::radians(elevation);
        const Vector3 local(std::sin(az) * std::cos(el), std::sin(el), std::cos(az) * std::cos(el));
        return test::FirstOpaqueHit(renderers, eye, bt->TransformDirection(local));
    };
    // Through the windscreen, level and a little down: nothing of the bus in the way
    // (its nose ends a few metres ahead), so the middle of the view is the road.
    for (float az : {-15.0f, 0.0f, 15.0f})
        for (float el : {-10.0f, 0.0f, 10.0f})
            EXPECT_TRUE(std::isinf(look(az, el)))
                << "blocked at azimuth " << az << ", elevation " << el;
    // Below the sills, ahead and to both sides: the dashboard, the panels and the floor
    // of the cab, close by, never the street through an open side.
    for (float az = -80.0f; az <= 80.0f; az += 10.0f)
        for (float el : {-50.0f, -60.0f, -75.0f})
            EXPECT_LT(look(az, el), 2.5f) << "open at azimuth " << az << ", elevation " << el;
    // The dashboard ahead reaches no higher than a third of the way up to the horizon.
    for (float az : {-30.0f, 0.0f, 30.0f}) EXPECT_LT(look(az, -35.0f), 1.2f) << az;
    // Straight up: a ceiling over the driver.
    EXPECT_LT(look(0.0f, 80.0f), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(EveryBus, BusModel, ::testing::Range(1, 11),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return fmt::format("Bus{:02d}", i.param);
                         });

}  // namespace
}  // namespace sr
