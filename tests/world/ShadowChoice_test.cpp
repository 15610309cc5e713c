// The shadows choice on both front ends' settings pages, pressed as a finger would: the
// pressed choice alone carries the tick, it is kept in the settings file, and the
// window's renderer draws the next frame with it (under the game's own setting).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/GameEnums.h"
#include "core/StaticVAriables.h"
#include "platform/backends/GlRenderer.h"
#include "platform/backends/RenderHost.h"
#include "platform/core/PlayerSettings.h"
#include "platform/render/GraphicsSettings.h"
#include "support/Harness.h"
#include "support/UiHarness.h"

namespace sr {
namespace {

namespace fs = std::filesystem;

struct ShadowCase {
    const char* name;
    const char* menu;    // the front end's menu scene
    const char* start;   // the player's choice before the press
    const char* button;  // what the finger presses
    const char* kept;    // what the settings then hold
    LightShadows drawn;  // what the renderer is told
};

void PrintTo(const ShadowCase& c, std::ostream* os) { *os << c.name; }

class ShadowChoice : public ::testing::TestWithParam<ShadowCase> {
  protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no display to render to";
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        h = std::make_unique<test::Harness>();
        file_ = (fs::temp_directory_path() / ("schoolrun_shadows_" + std::to_string(getpid()) +
                                              "_" + GetParam().name + ".json"))
                    .string();
        fs::remove(file_);
        PlayerSettings s;
        s.shadows = GetParam().start;
        PlayerSettings::SetCurrent(s, file_);
        WindowOptions wo;
        wo.width = 1280;
        wo.height = 720;
        wo.vsync = false;
        ASSERT_TRUE(host_.StartWindowed(h->world(), wo)) << "cannot open a GL 3.3 window";
    }
    void TearDown() override {
        host_.Shutdown();
        h.reset();
        fs::remove(file_);
    }
    // One frame as the window's loop runs it: events (and the player's choices) first.
    void Frame() {
        host_.PumpEvents();
        h->Step();
        host_.Present();
    }
    ::testing::AssertionResult Tap(const std::string& path) {
        auto r = test::Press(h->world(), path);
        Frame();
        return r;
    }
    bool Shown(const std::string& path) { return test::IsActive(h->world(), path); }
    LightShadows Drawn() const { return host_.renderer()->graphics().shadows; }

    std::unique_ptr<test::Harness> h;
    RenderHost host_;
    std::string file_;
};

TEST_P(ShadowChoice, IsTickedKeptAndDrawnFromTheNextFrame) {
    const ShadowCase& c = GetParam();
    ASSERT_EQ(h->LoadSceneByName(c.menu), "");
    Frame();
    std::string group;
    if (std::string(c.menu) == "Menu") {
        ASSERT_TRUE(Tap("MenuCanvas/Pages/MainMenu/Settings"));
        group = "MenuCanvas/Pages/Settings/Panel/Controls/";
    } else {
        // The state-driven menu: its pages grow in before they take presses.
        for (int i = 0; i < 60; ++i) Frame();
        ASSERT_TRUE(Tap("MenuCanvas/MenuPage/Settings"));
        for (int i = 0; i < 300 && StaticVAriables::mMenuState != eMENU_STATE::Settings; ++i)
            Frame();
        ASSERT_EQ(StaticVAriables::mMenuState, eMENU_STATE::Settings);
        group = "MenuCanvas/SettingsPage/Controls/";
    }
    const std::string kinds[] = {"None", "Hard", "Soft"};
    for (const std::string& k : kinds)
        EXPECT_EQ(Shown(group + "Shadows" + k + "/Chosen"), k == c.start) << k;

    ASSERT_TRUE(Tap(group + c.button));
    EXPECT_EQ(PlayerSettings::Current().shadows, c.kept);
    EXPECT_EQ(PlayerSettings::Load(file_).shadows, c.kept);
    for (const std::string& k : kinds)
        EXPECT_EQ(Shown(group + "Shadows" + k + "/Chosen"), k == c.kept) << k;
    Frame();
    EXPECT_EQ(Drawn(), c.drawn);
}

// The game ships with "Soft", its finest, so each choice is drawn as chosen.
INSTANTIATE_TEST_SUITE_P(Choices, ShadowChoice,
                         ::testing::Values(ShadowCase{"MenuOff", "Menu", "Soft", "ShadowsNone",
                                                      "None", LightShadows::None},
                                           ShadowCase{"MenuHard", "Menu", "None", "ShadowsHard",
                                                      "Hard", LightShadows::Hard},
                                           ShadowCase{"MenuSoft", "Menu", "Hard", "ShadowsSoft",
                                                      "Soft", LightShadows::Soft},
                                           ShadowCase{"StateDrivenOff", "MenuScene", "Hard",
                                                      "ShadowsNone", "None", LightShadows::None},
                                           ShadowCase{"StateDrivenSoft", "MenuScene", "None",
                                                      "ShadowsSoft", "Soft", LightShadows::Soft}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace sr
