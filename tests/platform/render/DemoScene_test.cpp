#include <cstdlib>

#include "RenderFixture.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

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

    Rgb sky = At(px, 0.3f, 0.03f);  // between the buildings, clear of the HUD's timer
    EXPECT_TRUE(sky.b > sky.r + 30 && sky.b > 150) << "sky " << RgbText(sky);

    GameObject* bus = world_->Find("SchoolBus");
    ASSERT_NE(bus, nullptr);
    Vector3 b = bus->transform()->position();
    Vector2 body = Project(b + Vector3(0, 1.3f, -5.6f));  // the rear, below the window
    Rgb yellow = At(px, body.x, body.y);
    EXPECT_TRUE(yellow.r > 150 && yellow.g > 100 && yellow.b < 80) << "bus " << RgbText(yellow);

    Vector2 road = Project(b + Vector3(0.0f, 0.0f, -6.5f));  // the road just behind the bus
    Rgb asphalt = At(px, road.x, road.y);
    EXPECT_TRUE(std::abs(asphalt.r - asphalt.b) < 20 && asphalt.r < 110 && asphalt.r > 20)
        << "road " << RgbText(asphalt);

    // The hint text: white pixels where it stands, gone without it.
    GameObject* hint = world_->Find("HUD/Hint");
    ASSERT_NE(hint, nullptr);
    UiRect box = RectTransform::Of(hint)->screenRect();
    auto whiteIn = [&](const Pixels& p) {
        int n = 0;
        for (int y = p.height - static_cast<int>(box.yMax()); y < p.height - box.yMin(); ++y)
            for (int x = static_cast<int>(box.xMin()); x < box.xMax(); ++x) {
                uint8_t c[4];
                p.At(x, y, c);
                n += c[0] > 235 && c[1] > 235 && c[2] > 235;
            }
        return n;
    };
    int withText = whiteIn(px);
    EXPECT_GT(withText, 400);
    hint->SetActive(false);
    EXPECT_LT(whiteIn(Frames(1)), withText / 4);
}

}  // namespace
}  // namespace sr::test
