// On a fresh store both front ends' settings pages show the same sound state: on.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Screen.h"
#include "platform/ui/Image.h"
#include "support/Harness.h"
#include "support/UiHarness.h"

namespace sr {
namespace {

struct FrontEndCase {
    const char* name;
    const char* scene;
    const char* settingsButton;
    const char* soundIcon;
};
void PrintTo(const FrontEndCase& c, std::ostream* os) { *os << c.name; }

class FreshSoundIcon : public ::testing::TestWithParam<FrontEndCase> {};

TEST_P(FreshSoundIcon, SaysSoundIsOn) {
    const FrontEndCase& c = GetParam();
    test::Harness h;
    Screen::SetSize(1920, 1080);
    ASSERT_EQ(h.LoadSceneByName(c.scene), "");
    h.StepSeconds(2.0f);
    ASSERT_TRUE(test::Press(h.world(), c.settingsButton));
    h.StepSeconds(2.0f);
    auto* icon = h.Get<Image>(c.soundIcon);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->sprite().name, "icons/sound_on");
}

INSTANTIATE_TEST_SUITE_P(
    FrontEnds, FreshSoundIcon,
    ::testing::Values(FrontEndCase{"PageList", "Menu", "MenuCanvas/Pages/MainMenu/Settings",
                                   "MenuCanvas/Pages/Settings/Panel/Sound"},
                      FrontEndCase{"StateDriven", "MenuScene", "MenuCanvas/MenuPage/Settings",
                                   "MenuCanvas/SettingsPage/SoundOn"}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace sr
