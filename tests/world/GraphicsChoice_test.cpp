// The picture-versus-speed choices on both front ends' settings pages, pressed as a
// finger would: the pressed choice alone carries the tick, it is kept in the settings
// file, and the window's renderer draws the next frame with it (under the game's own
// setting).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "gameplay/GameEnums.h"
#include "gameplay/StaticVAriables.h"
#include "platform/backends/GlRenderer.h"
#include "platform/backends/RenderHost.h"
#include "platform/core/EnumTable.h"
#include "platform/render/AutoShadows.h"
#include "platform/render/GraphicsSettings.h"
#include "platform/settings/PlayerSettings.h"
#include "support/Harness.h"
#include "support/UiHarness.h"

namespace sr {
namespace {

namespace fs = std::filesystem;

// Opens a front end's settings page in a real window with the player's settings kept in
// a file of its own. `gameDrawDistance` above 0 plays with a copy of the game's data
// whose "graphics" section says so.
class SettingsPageWindow {
  public:
    void Open(const std::string& name, const PlayerSettings& player, float gameDrawDistance = 0) {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no display to render to";
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        const fs::path scratch = fs::temp_directory_path() /
                                 ("schoolrun_graphics_" + std::to_string(getpid()) + "_" + name);
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        scratch_ = scratch.string();
        file_ = (scratch / "player.json").string();
        test::HarnessOptions o;
        if (gameDrawDistance > 0) o.dataDir = GameDataWith(scratch / "data", gameDrawDistance);
        h = std::make_unique<test::Harness>(o);
        PlayerSettings::SetCurrent(player, file_);
        WindowOptions wo;
        wo.width = 1280;
        wo.height = 720;
        wo.vsync = false;
        ASSERT_TRUE(host_.StartWindowed(h->world(), wo)) << "cannot open a GL 3.3 window";
    }
    ~SettingsPageWindow() {
        host_.Shutdown();
        h.reset();
        if (!scratch_.empty()) fs::remove_all(scratch_);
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
    const GraphicsSettings& Drawn() const { return host_.renderer()->graphics(); }
    const std::string& file() const { return file_; }

    // Goes to the settings page of `menu`; returns the path of its choices' group.
    std::string GoToSettings(const std::string& menu) {
        EXPECT_EQ(h->LoadSceneByName(menu), "");
        Frame();
        if (menu == "Menu") {
            EXPECT_TRUE(Tap("MenuCanvas/Pages/MainMenu/Settings"));
            return "MenuCanvas/Pages/Settings/Panel/Controls/";
        }
        // The state-driven menu: its pages grow in before they take presses.
        for (int i = 0; i < 60; ++i) Frame();
        EXPECT_TRUE(Tap("MenuCanvas/MenuPage/Settings"));
        for (int i = 0; i < 300 && StaticVAriables::mMenuState != eMENU_STATE::Settings; ++i)
            Frame();
        EXPECT_EQ(StaticVAriables::mMenuState, eMENU_STATE::Settings);
        return "MenuCanvas/SettingsPage/Controls/";
    }

    std::unique_ptr<test::Harness> h;

  private:
    // The game's data folder seen through links, but for its settings file.
    static std::string GameDataWith(const fs::path& dir, float drawDistance) {
        const fs::path real = fs::absolute(test::Harness().world().dataDir());
        fs::create_directories(dir);
        for (const auto& e : fs::directory_iterator(real))
            if (e.path().filename() != "settings.json")
                fs::create_symlink(e.path(), dir / e.path().filename());
        std::ifstream in(real / "settings.json");
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false, true);
        doc["graphics"]["drawDistance"] = drawDistance;
        std::ofstream(dir / "settings.json") << doc.dump(2);
        return dir.string();
    }

    RenderHost host_;
    std::string file_, scratch_;
};

struct ShadowCase {
    const char* name;
    const char* menu;    // the front end's menu scene
    const char* start;   // the player's choice before the press
    const char* button;  // what the finger presses
    const char* kept;    // what the settings then hold
};

// What the renderer is told for a choice. The game ships with "Soft", its finest, so
// each is drawn as chosen; the tests draw with Mesa's software rasterizer
// (LIBGL_ALWAYS_SOFTWARE), for which "Auto" stands for its one-tap kind.
LightShadows Drawn(const std::string& choice) {
    if (choice == "Auto") return AutoShadows::kSoftwarePick;
    return static_cast<LightShadows>(*EnumTableFor<LightShadows>().ValueOf(choice));
}

void PrintTo(const ShadowCase& c, std::ostream* os) { *os << c.name; }

class ShadowChoice : public ::testing::TestWithParam<ShadowCase> {
  protected:
    void SetUp() override {
        PlayerSettings s;
        s.shadows = GetParam().start;
        w.Open(GetParam().name, s);
    }
    SettingsPageWindow w;
};

TEST_P(ShadowChoice, IsTickedKeptAndDrawnFromTheNextFrame) {
    const ShadowCase& c = GetParam();
    const std::string group = w.GoToSettings(c.menu);
    ASSERT_FALSE(HasFailure());
    const std::string kinds[] = {"Auto", "None", "Hard", "Soft"};
    for (const std::string& k : kinds)
        EXPECT_EQ(w.Shown(group + "Shadows" + k + "/Chosen"), k == c.start) << k;
    EXPECT_EQ(w.Drawn().shadows, Drawn(c.start));

    ASSERT_TRUE(w.Tap(group + c.button));
    EXPECT_EQ(PlayerSettings::Current().shadows, c.kept);
    EXPECT_EQ(PlayerSettings::Load(w.file()).shadows, c.kept);
    for (const std::string& k : kinds)
        EXPECT_EQ(w.Shown(group + "Shadows" + k + "/Chosen"), k == c.kept) << k;
    w.Frame();
    EXPECT_EQ(w.Drawn().shadows, Drawn(c.kept));
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ShadowChoice,
    ::testing::Values(ShadowCase{"MenuOff", "Menu", "Soft", "ShadowsNone", "None"},
                      ShadowCase{"MenuHard", "Menu", "None", "ShadowsHard", "Hard"},
                      ShadowCase{"MenuSoft", "Menu", "Hard", "ShadowsSoft", "Soft"},
                      // The first run's "Auto" overridden, and chosen back.
                      ShadowCase{"MenuFromAuto", "Menu", "Auto", "ShadowsSoft", "Soft"},
                      ShadowCase{"MenuAuto", "Menu", "Soft", "ShadowsAuto", "Auto"},
                      ShadowCase{"StateDrivenOff", "MenuScene", "Hard", "ShadowsNone", "None"},
                      ShadowCase{"StateDrivenSoft", "MenuScene", "None", "ShadowsSoft", "Soft"},
                      ShadowCase{"StateDrivenFromAuto", "MenuScene", "Auto", "ShadowsNone", "None"},
                      ShadowCase{"StateDrivenAuto", "MenuScene", "Soft", "ShadowsAuto", "Auto"}),
    [](const auto& i) { return std::string(i.param.name); });

struct DistanceCase {
    const char* name;
    const char* menu;
    float game;      // the game's own "drawDistance" (0: each camera's far plane)
    float drawn[3];  // metres the renderer is told for Near, Middle and Far
};

void PrintTo(const DistanceCase& c, std::ostream* os) { *os << c.name; }

class DrawDistanceChoice : public ::testing::TestWithParam<DistanceCase> {
  protected:
    void SetUp() override { w.Open(GetParam().name, PlayerSettings(), GetParam().game); }
    SettingsPageWindow w;
};

// Each button in turn on one page, from the first run's "Far".
TEST_P(DrawDistanceChoice, IsTickedKeptAndDrawnFromTheNextFrame) {
    const DistanceCase& c = GetParam();
    const std::string group = w.GoToSettings(c.menu);
    ASSERT_FALSE(HasFailure());
    const std::string kinds[] = {"Near", "Middle", "Far"};
    auto ticked = [&](const std::string& chosen) {
        for (const std::string& k : kinds)
            EXPECT_EQ(w.Shown(group + "Draw" + k + "/Chosen"), k == chosen) << k;
    };
    ticked("Far");
    EXPECT_FLOAT_EQ(w.Drawn().drawDistance, c.drawn[2]);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kinds[i]);
        const float before = w.Drawn().drawDistance;
        // Pressed between frames: ticked and kept at once, drawn from the next frame.
        ASSERT_TRUE(test::Press(w.h->world(), group + "Draw" + kinds[i]));
        EXPECT_EQ(PlayerSettings::Current().drawDistance, kinds[i]);
        EXPECT_EQ(PlayerSettings::Load(w.file()).drawDistance, kinds[i]);
        ticked(kinds[i]);
        EXPECT_FLOAT_EQ(w.Drawn().drawDistance, before);
        w.Frame();
        EXPECT_FLOAT_EQ(w.Drawn().drawDistance, c.drawn[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Choices, DrawDistanceChoice,
    ::testing::Values(DistanceCase{"Menu", "Menu", 0, {80, 150, 0}},
                      DistanceCase{"StateDriven", "MenuScene", 0, {80, 150, 0}},
                      // A game that ships drawing to 100 m: a nearer choice is kept, a
                      // farther one gets its 100.
                      DistanceCase{"MenuUnderTheGamesCap", "Menu", 100, {80, 100, 100}}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace sr
