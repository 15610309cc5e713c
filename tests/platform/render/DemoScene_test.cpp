#include <cstdlib>

#include "RenderFixture.h"
#include "platform/render/Camera.h"

namespace sr::test {
namespace {

// Where a world point lands in the picture, in fractions from the top-left corner.
Vector2 Project(const Vector3& p) {
    Vector3 s = Camera::main()->WorldToScreenPoint(p);
    return {s.x / static_cast<float>(Screen::width()),
            1.0f - s.y / static_cast<float>(Screen::height())};
}

TEST_F(RenderFixture, DemoSceneShowsSkyRoadAndBus) {
    ASSERT_EQ(world_->sceneManager().LoadSceneNow("Demo"), "");
    Pixels px = Frames(3);
    ASSERT_GT(px.width, 0);
    if (const char* out = std::getenv("SR_RENDER_SHOTS"))
        SavePng(px, std::string(out) + "/demo.png");
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
    ASSERT_NE(Camera::main(), nullptr);

    Rgb sky = At(px, 0.5f, 0.03f);
    EXPECT_TRUE(sky.b > sky.r + 30 && sky.b > 150) << "sky " << RgbText(sky);

    GameObject* bus = world_->Find("SchoolBus");
    ASSERT_NE(bus, nullptr);
    Vector3 b = bus->transform()->position();
    Vector2 body = Project(b + Vector3(0, 1.3f, -5.6f));  // the rear, below the window
    Rgb yellow = At(px, body.x, body.y);
    EXPECT_TRUE(yellow.r > 150 && yellow.g > 100 && yellow.b < 80) << "bus " << RgbText(yellow);

    Vector2 road = Project(b + Vector3(-1.0f, 0.0f, -9.0f));  // the lane behind the bus
    Rgb asphalt = At(px, road.x, road.y);
    EXPECT_TRUE(std::abs(asphalt.r - asphalt.b) < 20 && asphalt.r < 110 && asphalt.r > 20)
        << "road " << RgbText(asphalt);
}

}  // namespace
}  // namespace sr::test
