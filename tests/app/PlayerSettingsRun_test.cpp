// The player's settings file, from the file to play, through the real binary in a
// window: keys bound anew steer the bus at the sensitivity the file names (and the keys
// they replaced do nothing), and the level's HUD shows the on-screen control the file
// chose. Headless runs keep the defaults whatever the file says.
//
//   XDG_CONFIG_HOME=DIR schoolrun --scene City1 --script KEYS --frames N --dump FILE
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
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

struct DamagedCase {
    const char* name;
    void (*make)(const fs::path& file);
    const char* says;  // in the one warning on the terminal
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

class DamagedSettingsRun : public ::testing::TestWithParam<DamagedCase> {};

// A settings file gone wrong never stops a window from opening: the run plays with one
// warning naming what was wrong, and the file is still there as the player left it.
TEST_P(DamagedSettingsRun, TheWindowOpensWithOneWarning) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    const DamagedCase& c = GetParam();
    const fs::path dir = fs::temp_directory_path() / ("schoolrun_damaged_" + std::string(c.name) +
                                                      "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "config/schoolrun");
    const fs::path file = dir / "config/schoolrun/settings.json";
    c.make(file);
    const fs::path err = dir / "err.txt";
    const std::string cmd = "XDG_CONFIG_HOME='" + (dir / "config").string() + "' XDG_STATE_HOME='" +
                            (dir / "state").string() + "' timeout -k 5 120 '" + SR_BINARY +
                            "' --windowed --size 320x240 --prefs :memory: --frames 3 > /dev/null"
                            " 2>'" +
                            err.string() + "'";
    const int status = std::system(cmd.c_str());
    std::ifstream in(err);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << text;
    int settingsLines = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        settingsLines += line.find("Settings " + file.string()) != std::string::npos;
    EXPECT_EQ(settingsLines, 1) << text;
    EXPECT_NE(text.find(c.says), std::string::npos) << text;
    EXPECT_TRUE(fs::exists(fs::symlink_status(file)));
    fs::remove_all(dir);
}

const DamagedCase kDamaged[] = {
    {"ControlsChosenText", [](const fs::path& f) { WriteText(f, R"({"controlsChosen": "yes"})"); },
     "\"controlsChosen\" should be true or false; using true"},
    {"FullScreenNumber",
     [](const fs::path& f) {
         WriteText(f, R"({"window": {"x": 0, "y": 0, "width": 640, "height": 480,
                          "fullScreen": 1}})");
     },
     "\"window.fullScreen\" should be true or false; using false"},
    {"Folder", [](const fs::path& f) { fs::create_directory(f); }, "not a regular file"},
    {"Fifo", [](const fs::path& f) { mkfifo(f.c_str(), 0600); }, "not a regular file"},
    {"DeepNesting",
     [](const fs::path& f) {
         WriteText(f, "{\"uiScale\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
     },
     "\"uiScale\" should be a number"},
};

INSTANTIATE_TEST_SUITE_P(Files, DamagedSettingsRun, ::testing::ValuesIn(kDamaged),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace sr::test
