#include "platform/backends/Window.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"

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

}  // namespace
}  // namespace sr::test
