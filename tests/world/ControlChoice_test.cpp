// The player's control choices in the game's own scenes: wheel or arrows chosen on the
// menu's settings page or on a first run's question, pressed as a finger would, are
// kept in the settings file, and the next level's HUD shows that control and steers the
// bus with it; the interface-size buttons grow and shrink the level's HUD.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "gameplay/GameEnums.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "menus/ControlSettings.h"
#include "platform/core/Screen.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/VehicleController.h"
#include "support/Harness.h"
#include "support/UiHarness.h"

namespace sr {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSettings = "MenuCanvas/Pages/Settings/Panel/Controls/";
constexpr const char* kQuestion = "MenuCanvas/ControlsQuestion";

class ControlChoiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        h = std::make_unique<test::Harness>();
        Screen::SetSize(1920, 1080);
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '_');
        file_ = (fs::temp_directory_path() /
                 ("schoolrun_controls_" + std::to_string(getpid()) + "_" + test + ".json"))
                    .string();
        fs::remove(file_);
    }
    void TearDown() override {
        h.reset();
        fs::remove(file_);
    }
    // The player's settings as a window run starts with them, kept in this test's file.
    void StartWith(bool chosen, const std::string& controls = "wheel") {
        PlayerSettings s;
        s.controlsChosen = chosen;
        s.onScreenControls = controls;
        PlayerSettings::SetCurrent(s, file_);
    }
    ::testing::AssertionResult Tap(const std::string& path) {
        auto r = test::Press(h->world(), path);
        h->Step();
        return r;
    }
    bool Shown(const std::string& path) { return test::IsActive(h->world(), path); }
    void OpenMenu(const std::string& scene = "Menu") {
        ASSERT_EQ(h->LoadSceneByName(scene), "");
        h->Step();
    }
    void OpenSettingsPage(const std::string& scene = "Menu") {
        if (scene == "Menu") {
            ASSERT_TRUE(Tap("MenuCanvas/Pages/MainMenu/Settings"));
            ASSERT_TRUE(Shown("MenuCanvas/Pages/Settings"));
            return;
        }
        // The state-driven menu: its pages grow in before they take presses.
        h->StepSeconds(1.0f);
        ASSERT_TRUE(Tap("MenuCanvas/MenuPage/Settings"));
        ASSERT_TRUE(h->StepUntil(
            [] { return StaticVAriables::mMenuState == eMENU_STATE::Settings; }, 5.0f));
    }
    // Level 1 in the city, played from its instruction panel until the bus is the
    // player's to drive.
    void PlayLevelOne() {
        h->prefs().SetInt(PrefKeys::SelectedLevel, 1);
        h->prefs().SetInt(PrefKeys::SelectedCar, 1);
        h->prefs().SetInt(PrefKeys::Tutorial, 1);
        ASSERT_EQ(h->LoadSceneByName("City1"), "");
        ASSERT_TRUE(h->StepUntil(
            [] { return StaticVAriables::mGameState == eGAME_STATE::Instruction; }, 5.0f));
        h->StepSeconds(0.5f);
        ASSERT_TRUE(Tap("HUD/InstructionPage/Close"));
        ASSERT_TRUE(h->StepUntil(
            [&] {
                return StaticVAriables::mGameState == eGAME_STATE::GamePlay && bus() &&
                       bus()->canControl() && Shown("HUD/CarControls");
            },
            30.0f));
        h->StepSeconds(0.3f);
    }
    VehicleController* bus() { return h->world().FindObjectOfType<VehicleController>(); }
    Vector2 CentreOf(const std::string& path) {
        return RectTransform::Of(h->Get(path))->screenCenter();
    }
    std::unique_ptr<test::Harness> h;
    std::string file_;
};

struct ChoiceCase {
    const char* name;
    const char* menu;     // the front end's menu scene
    bool firstRun;        // answered on the first run's question, else on the settings page
    const char* button;   // what the finger presses
    const char* control;  // what the settings then hold
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class ControlChoice : public ControlChoiceTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ControlChoice, IsKeptAndTheLevelSteersWithIt) {
    const ChoiceCase& c = GetParam();
    // Start from the other control, so the press is what changes it.
    const bool arrows = std::string(c.control) == "arrows";
    StartWith(!c.firstRun, arrows ? "wheel" : "arrows");
    OpenMenu(c.menu);
    ASSERT_EQ(Shown(kQuestion), c.firstRun);
    const std::string settings = std::string(c.menu) == "Menu"
                                     ? std::string(kSettings)
                                     : std::string("MenuCanvas/SettingsPage/Controls/");
    std::string group = c.firstRun ? std::string(kQuestion) + "/Controls/" : settings;
    if (!c.firstRun) {
        OpenSettingsPage(c.menu);
        // The page shows what is in force: a tick on the current control only.
        EXPECT_EQ(Shown(group + "Wheel/Chosen"), arrows);
        EXPECT_EQ(Shown(group + "Arrows/Chosen"), !arrows);
    }
    ASSERT_TRUE(Tap(group + c.button));
    EXPECT_EQ(PlayerSettings::Current().onScreenControls, c.control);
    EXPECT_TRUE(PlayerSettings::Current().controlsChosen);
    if (c.firstRun) {
        EXPECT_FALSE(Shown(kQuestion));  // answered once, gone
    } else {
        EXPECT_EQ(Shown(group + "Wheel/Chosen"), !arrows);
        EXPECT_EQ(Shown(group + "Arrows/Chosen"), arrows);
        // The chosen button itself stands out, not only its tick.
        auto colour = [&](const std::string& b) { return h->Get<Image>(group + b)->color(); };
        EXPECT_NE(colour("Wheel"), colour("Arrows"));
        EXPECT_EQ(colour(c.button),
                  h->Get<ControlSettings>(group.substr(0, group.size() - 1))->chosenColor);
    }
    PlayerSettings kept = PlayerSettings::Load(file_);
    EXPECT_EQ(kept.onScreenControls, c.control);
    EXPECT_TRUE(kept.controlsChosen);

    PlayLevelOne();
    EXPECT_EQ(Shown("HUD/CarControls/SteeringWheel"), !arrows);
    EXPECT_EQ(Shown("HUD/CarControls/Arrows"), arrows);
    // Full right with the chosen control turns the bus's front wheels right.
    auto& es = h->world().system<EventSystem>();
    if (arrows) {
        es.PointerDown(0, CentreOf("HUD/CarControls/Arrows/Right"));
    } else {
        Vector2 hub = CentreOf("HUD/CarControls/SteeringWheel/Wheel");
        es.PointerDown(0, hub + Vector2(80, 0));
        es.PointerMove(0, hub + Vector2(0, -80));
        es.PointerMove(0, hub + Vector2(-80, 0));
    }
    h->StepSeconds(1.0f);
    EXPECT_GT(bus()->steerAngle(), 5.0f);
    es.PointerUp(0, Vector2(0, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ControlChoice,
    ::testing::Values(
        ChoiceCase{"SettingsArrows", "Menu", false, "Arrows", "arrows"},
        ChoiceCase{"SettingsWheel", "Menu", false, "Wheel", "wheel"},
        ChoiceCase{"FirstRunArrows", "Menu", true, "SteerWithArrows", "arrows"},
        ChoiceCase{"FirstRunWheel", "Menu", true, "SteerWithWheel", "wheel"},
        ChoiceCase{"StateDrivenSettingsArrows", "MenuScene", false, "Arrows", "arrows"},
        ChoiceCase{"StateDrivenFirstRunArrows", "MenuScene", true, "SteerWithArrows", "arrows"}),
    [](const auto& i) { return std::string(i.param.name); });

// A switch in play is the player's choice too: the next level opens with it.
TEST_F(ControlChoiceTest, TheHudsSwitchIsKeptForTheNextLevel) {
    StartWith(true, "wheel");
    PlayLevelOne();
    ASSERT_TRUE(Tap("HUD/CarControls/ChangeControl"));
    EXPECT_TRUE(Shown("HUD/CarControls/Arrows"));
    EXPECT_EQ(PlayerSettings::Load(file_).onScreenControls, "arrows");
    PlayLevelOne();
    EXPECT_TRUE(Shown("HUD/CarControls/Arrows"));
    EXPECT_FALSE(Shown("HUD/CarControls/SteeringWheel"));
}

// The size buttons step through the sizes, say the size in force, stop at the ends, and
// the level's HUD is drawn at that size.
TEST_F(ControlChoiceTest, InterfaceSizeButtonsGrowAndShrinkTheHud) {
    StartWith(true);
    PlayLevelOne();
    const float usual = RectTransform::Of(h->Get("HUD/HUDbuttons/Pause"))->screenRect().width;
    OpenMenu();
    OpenSettingsPage();
    const std::string size = std::string(kSettings) + "Size";
    EXPECT_EQ(test::TextOf(h->world(), size), "100%");
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Tap(std::string(kSettings) + "Larger"));
    EXPECT_EQ(test::TextOf(h->world(), size), "115%");  // the largest there is
    EXPECT_FLOAT_EQ(PlayerSettings::Load(file_).uiScale, 1.15f);
    PlayLevelOne();
    EXPECT_NEAR(RectTransform::Of(h->Get("HUD/HUDbuttons/Pause"))->screenRect().width,
                usual * 1.149f, 1.0f);

    OpenMenu();
    OpenSettingsPage();
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(Tap(std::string(kSettings) + "Smaller"));
    EXPECT_EQ(test::TextOf(h->world(), size), "75%");
    PlayLevelOne();
    EXPECT_NEAR(RectTransform::Of(h->Get("HUD/HUDbuttons/Pause"))->screenRect().width,
                usual * 0.75f, 1.0f);
}

// A screen with no room to grow says so beside the size chosen.
TEST_F(ControlChoiceTest, ASizeTheScreenCannotHoldSaysTheLargestThatFits) {
    Screen::SetSize(1024, 768);
    PlayerSettings s;
    s.uiScale = 1.15f;
    PlayerSettings::SetCurrent(s, file_);
    OpenMenu();
    OpenSettingsPage();
    EXPECT_EQ(test::TextOf(h->world(), std::string(kSettings) + "Size"), "100% (largest here)");
}

}  // namespace
}  // namespace sr
