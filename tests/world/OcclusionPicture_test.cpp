// The busiest levels drawn with and without leaving out what the houses hide, at moments
// along the autopilot's drive: the pictures match to the pixel, and down a town's streets
// the culling really leaves objects out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Autopilot.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/PrefKeys.h"
#include "platform/backends/GlRenderer.h"
#include "platform/backends/RenderHost.h"
#include "platform/render/RenderFixture.h"
#include "support/Harness.h"

namespace sr {
namespace {

struct Case {
    const char* scene;
    int level;
    // A renderer that left nothing out would still pass the pixel comparison, so this floor is
    // what makes the test fail when the culling stops working.
    int minHidden;  // objects left out at least, at each moment
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.scene << " level " << c.level; }

class OcclusionInLevel : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        // The skip leaves SetUp before the harness exists, yet TearDown still runs, so it must
        // cope with a null h and a window that was never opened.
        if (!test::HaveDisplay()) GTEST_SKIP() << "no display to render to";
        h = std::make_unique<test::Harness>();
        ASSERT_TRUE(test::OpenTestWindow(host_, h->world())) << "cannot open a GL 3.3 window";
        h->prefs().SetInt(PrefKeys::SelectedLevel, GetParam().level);
        h->prefs().SetInt(PrefKeys::Tutorial, 1);
        h->world().system<Autopilot>();
        ASSERT_EQ(h->LoadSceneByName(GetParam().scene), "");
    }
    void TearDown() override {
        // The window was opened on the harness's world, so it goes first.
        host_.Shutdown();
        h.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            host_.PumpEvents();
            h->Step();
            host_.Present();
        }
    }
    // Draws the world as it stands, without a Step, so two calls in a row show the same moment and
    // differ only in the culling.
    Pixels Draw(bool culling, int* hidden) {
        auto* r = host_.renderer();
        GraphicsSettings g = r->graphics();
        g.occlusionCulling = culling;
        r->setGraphics(g);
        r->DrawFrame(h->world());
        *hidden = r->stats().occluded;
        // Read before Present, because the back buffer's contents are undefined after a swap.
        Pixels p = host_.ReadPixels();
        host_.Present();
        return p;
    }

    std::unique_ptr<test::Harness> h;
    RenderHost host_;
};

TEST_P(OcclusionInLevel, SamePictureAlongTheDrive) {
    for (int moment : {90, 150}) {
        // The second pass adds 60 frames to the first 90, which makes 150.
        Frames(moment == 90 ? 90 : 60);
        int none = 0, hidden = 0;
        const Pixels all = Draw(false, &none);
        const Pixels culled = Draw(true, &hidden);
        EXPECT_EQ(none, 0);
        EXPECT_GE(hidden, GetParam().minHidden) << "frame " << moment;
        ASSERT_EQ(all.width, culled.width);
        ASSERT_EQ(all.height, culled.height);
        const int differ = test::DifferingPixels(all, culled);
        EXPECT_EQ(differ, 0) << "pixels changed by the culling at frame " << moment;
    }
}

// The scene alone names each case, and GoogleTest needs unique names, so a second case in the same
// scene would need a longer name.
INSTANTIATE_TEST_SUITE_P(Levels, OcclusionInLevel,
                         ::testing::Values(Case{"City1", 20, 100}, Case{"Village1", 20, 10}),
                         [](const auto& p) { return std::string(p.param.scene); });

}  // namespace
}  // namespace sr
