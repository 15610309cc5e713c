// The player's settings file, from the file to play, through the real binary in a
// window: keys bound anew steer the bus at the sensitivity the file names (and the keys
// they replaced do nothing), and the level's HUD shows the on-screen control the file
// chose. Headless runs keep the defaults whatever the file says.
//
//   XDG_CONFIG_HOME=DIR schoolrun --scene City1 --script KEYS --frames N --dump FILE
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace sr::test {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

struct KeyCase {
    const char* name;
    const char* key;  // held from the start
    bool headless;
    float steer;       // the keyboard's steering after a second
    bool arrowsShown;  // the HUD's on-screen control
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class PlayerSettingsRun : public ::testing::TestWithParam<KeyCase> {
  protected:
    void SetUp() override {
        if (!GetParam().headless && !std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        dir_ =
            fs::temp_directory_path() / ("schoolrun_settingsrun_" + std::string(GetParam().name) +
                                         "_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "config/schoolrun");
        // Right is J alone; a full press turns the wheel half way; arrows on screen.
        std::ofstream(dir_ / "config/schoolrun/settings.json") << R"({
            "controlsChosen": true, "onScreenControls": "arrows", "steeringSensitivity": 0.5,
            "keys": {"right": ["J"]}})";
    }
    void TearDown() override {
        if (!dir_.empty()) fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_P(PlayerSettingsRun, KeysSensitivityAndControlsReachPlay) {
    const KeyCase& c = GetParam();
    const std::string script = (dir_ / "keys.json").string(), dump = (dir_ / "dump.json").string();
    std::ofstream(script) << json::array({{{"frame", 1}, {"hold", c.key}}}).dump();
    std::string cmd = "XDG_CONFIG_HOME='" + (dir_ / "config").string() + "' XDG_STATE_HOME='" +
                      (dir_ / "state").string() + "' '" + SR_BINARY + "' " +
                      (c.headless ? "--headless" : "--windowed --size 320x240") +
                      " --scene City1 --prefs :memory: --set-pref SelectedLevel=1"
                      " --set-pref SelectedCar=1 --set-pref Tutorial=1 --script '" +
                      script + "' --frames 60 --dump '" + dump + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(dump);
    json d = json::parse(in, nullptr, false);
    ASSERT_TRUE(d.is_object()) << cmd;
    const json& keyboard = d["level"]["driving"]["keyboard"];
    ASSERT_TRUE(keyboard.is_object()) << d["level"].dump();
    EXPECT_NEAR(keyboard.value("steer", -9.0f), c.steer, 1e-4f);
    EXPECT_EQ(d["level"]["driving"].value("onScreen", ""), c.arrowsShown ? "arrows" : "wheel");
}

const KeyCase kKeys[] = {
    {"BoundKeyAtHalf", "J", false, 0.5f, true},
    {"ReplacedKeyDoesNothing", "RightArrow", false, 0.0f, true},
    {"HeadlessKeepsTheDefaults", "RightArrow", true, 1.0f, false},
};

INSTANTIATE_TEST_SUITE_P(Keys, PlayerSettingsRun, ::testing::ValuesIn(kKeys),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace sr::test
