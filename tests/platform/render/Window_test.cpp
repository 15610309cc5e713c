#include "platform/backends/Window.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/render/Camera.h"

namespace sr::test {
namespace {

TEST(WindowSize, ParsesWidthByHeight) {
    struct Case {
        const char* text;
        bool ok;
        int w, h;
    } cases[] = {
        {"1920x1080", true, 1920, 1080}, {"640X360", true, 640, 360}, {"1280", false, 0, 0},
        {"1280x", false, 0, 0},          {"x720", false, 0, 0},       {"1280x720x3", false, 0, 0},
        {"12x720", false, 0, 0},         {"-5x720", false, 0, 0},     {"1280*720", false, 0, 0},
        {"99999x720", false, 0, 0},      {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        int w = -1, h = -1;
        EXPECT_EQ(ParseWindowSize(c.text, w, h), c.ok) << c.text;
        EXPECT_EQ(w, c.ok ? c.w : -1) << c.text;  // untouched on failure
        EXPECT_EQ(h, c.ok ? c.h : -1) << c.text;
    }
}

// Opening the window leaves the environment as it found it: programs the game starts
// later (a browser for a prompt) keep the player's compose keys.
TEST(WindowEnvironment, ComposeTableSettingIsAsBefore) {
    if (!test::HaveDisplay()) GTEST_SKIP() << "no display to render to";
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    for (const char* before : {static_cast<const char*>(nullptr), "/home/player/.XCompose"}) {
        if (before)
            setenv("XCOMPOSEFILE", before, 1);
        else
            unsetenv("XCOMPOSEFILE");
        Window w;
        WindowOptions wo;
        wo.width = 320;
        wo.height = 180;
        wo.hidden = true;
        ASSERT_TRUE(w.Open(wo));
        const char* after = std::getenv("XCOMPOSEFILE");
        if (before)
            EXPECT_STREQ(after, before);
        else
            EXPECT_EQ(after, nullptr) << after;
        w.Close();
    }
    unsetenv("XCOMPOSEFILE");
    Application::setHeadless(true);
}

// The window keeps Screen in step and closes on a quit request.
TEST_F(RenderFixture, ScreenFollowsTheWindow) {
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_FALSE(Application::isHeadless());
    EXPECT_TRUE(host_.PumpEvents());
    // The size change is queued as an event by the call itself: one pump takes it in.
    SDL_SetWindowSize(host_.window().handle(), 800, 600);
    EXPECT_TRUE(host_.PumpEvents());
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    Application::Quit();
    EXPECT_FALSE(host_.PumpEvents());
}

// A frame handed over goes on screen as the next starts drawing (the rasterizer finishes
// it meanwhile): each frame is shown once, before the next is drawn over it, and a
// Present with nothing drawn since shows the last one.
TEST_F(RenderFixture, EachFrameShowsOnceAsTheNextStartsDrawing) {
    LoadJson(R"({"objects": [{"name": "Cam", "tag": "MainCamera",
        "components": [{"type": "Camera", "clearColor": "#ff0000"}]}]})");
    const long before = host_.window().framesShown();
    for (int i = 0; i < 3; ++i) {
        host_.PumpEvents();
        world_->Step(1.0f / 60.0f);
        EXPECT_EQ(host_.window().framesShown() - before, i) << "frame " << i << " drawn";
        host_.Present();
        EXPECT_EQ(host_.window().framesShown() - before, i) << "frame " << i << " handed over";
    }
    host_.Present();
    EXPECT_EQ(host_.window().framesShown() - before, 3);
    // The screenshot of a frame is its own picture, not the one before.
    Camera* cam = world_->Find("Cam")->GetComponent<Camera>();
    cam->clearColor = Color(0, 0, 1, 1);
    world_->Step(1.0f / 60.0f);
    Rgb now = At(host_.ReadPixels(), 0.5f, 0.5f);
    EXPECT_TRUE(Near(now, (Rgb{0, 0, 255}), 2)) << RgbText(now);
}

}  // namespace
}  // namespace sr::test
