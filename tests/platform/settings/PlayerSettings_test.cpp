#include "platform/settings/PlayerSettings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"

namespace sr {
namespace {

namespace fs = std::filesystem;

class PlayerSettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("schoolrun_settings_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        path_ = (dir_ / "schoolrun" / "settings.json").string();
        Log::ClearCaptured();
    }
    void TearDown() override { fs::remove_all(dir_); }
    void Write(const std::string& text) {
        fs::create_directories(fs::path(path_).parent_path());
        std::ofstream(path_) << text;
    }
    std::string Read() {
        std::ifstream in(path_);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir_;
    std::string path_;
};

TEST_F(PlayerSettingsFile, AFirstRunWritesTheDefaultsForThePlayerToFind) {
    PlayerSettings s = PlayerSettings::Load(path_);
    EXPECT_EQ(s.onScreenControls, "wheel");
    // Asked once: the defaults say no choice was made, until the player makes one.
    EXPECT_FALSE(s.controlsChosen);
    EXPECT_FALSE(PlayerSettings::Load(path_).controlsChosen);
    s.controlsChosen = true;
    ASSERT_TRUE(s.Save(path_));
    EXPECT_TRUE(PlayerSettings::Load(path_).controlsChosen);
    EXPECT_EQ(s.Keys(DriveAction::Left), (std::vector<KeyCode>{KeyCode::LeftArrow, KeyCode::A}));
    std::string text = Read();
    EXPECT_NE(text.find("\"steeringSensitivity\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"LeftArrow\""), std::string::npos) << text;
    // A first run lets the machine choose its shadows.
    EXPECT_NE(text.find("\"shadows\": \"Auto\""), std::string::npos) << text;
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0);
}

TEST_F(PlayerSettingsFile, WhatWasSavedComesBack) {
    PlayerSettings s;
    s.onScreenControls = "arrows";
    s.steeringSensitivity = 1.5f;
    s.uiScale = 1.25f;
    s.shadows = "None";
    s.drawDistance = "Middle";
    s.Bind(DriveAction::Brake, {KeyCode::K, KeyCode::Space});
    s.window = WindowPlace{40, 60, 1600, 900, true};
    ASSERT_TRUE(s.Save(path_));
    PlayerSettings back = PlayerSettings::Load(path_);
    EXPECT_EQ(back.onScreenControls, "arrows");
    EXPECT_FLOAT_EQ(back.steeringSensitivity, 1.5f);
    EXPECT_FLOAT_EQ(back.uiScale, 1.25f);
    EXPECT_EQ(back.shadows, "None");
    EXPECT_EQ(back.drawDistance, "Middle");
    EXPECT_EQ(back.Keys(DriveAction::Brake), (std::vector<KeyCode>{KeyCode::K, KeyCode::Space}));
    ASSERT_TRUE(back.window);
    EXPECT_EQ(back.window->x, 40);
    EXPECT_EQ(back.window->width, 1600);
    EXPECT_TRUE(back.window->fullScreen);
    EXPECT_FALSE(fs::exists(path_ + ".new"));
}

struct BadCase {
    const char* name;
    const char* text;
};

class BadPlayerSettings : public PlayerSettingsFile,
                          public ::testing::WithParamInterface<BadCase> {};

// A hand edit gone wrong costs that one value, says so once, and the file stays as the
// player left it so their other edits are not lost.
TEST_P(BadPlayerSettings, OneWarningDefaultsAndTheFileIsLeftAlone) {
    Write(GetParam().text);
    PlayerSettings s = PlayerSettings::Load(path_);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    EXPECT_FLOAT_EQ(s.steeringSensitivity, 1.0f);
    EXPECT_EQ(s.shadows, "Auto");
    EXPECT_EQ(s.drawDistance, "Far");
    EXPECT_EQ(s.Keys(DriveAction::Left), (std::vector<KeyCode>{KeyCode::LeftArrow, KeyCode::A}));
    EXPECT_FALSE(s.writable());
    EXPECT_FALSE(s.Save(path_));
    EXPECT_EQ(Read(), GetParam().text);
    // No answer could be kept, so the steering question is not asked run after run.
    EXPECT_TRUE(s.controlsChosen);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadPlayerSettings,
    ::testing::Values(BadCase{"NotJson", "{\"uiScale\": "}, BadCase{"NotAnObject", "[1, 2]"},
                      BadCase{"SensitivityTooHigh", "{\"steeringSensitivity\": 1e30}"},
                      BadCase{"SensitivityText", "{\"steeringSensitivity\": \"fast\"}"},
                      BadCase{"UnknownKey", "{\"keys\": {\"left\": [\"Banana\"]}}"},
                      BadCase{"EmptyKeyList", "{\"keys\": {\"left\": []}}"},
                      BadCase{"ControlsUnknown", "{\"onScreenControls\": \"joystick\"}"},
                      BadCase{"ShadowsUnknown", "{\"shadows\": \"Ultra\"}"},
                      BadCase{"ShadowsLowerCase", "{\"shadows\": \"soft\"}"},
                      BadCase{"ShadowsAutoLowerCase", "{\"shadows\": \"auto\"}"},
                      BadCase{"DrawDistanceUnknown", "{\"drawDistance\": \"Horizon\"}"},
                      BadCase{"DrawDistanceLowerCase", "{\"drawDistance\": \"near\"}"},
                      BadCase{"DrawDistanceMetres", "{\"drawDistance\": 80}"},
                      BadCase{"ControlsChosenText", "{\"controlsChosen\": \"yes\"}"},
                      BadCase{"FullScreenText",
                              "{\"window\": {\"x\": 0, \"y\": 0, \"width\": 800, "
                              "\"height\": 600, \"fullScreen\": \"yes\"}}"},
                      BadCase{"WindowNotAnObject", "{\"window\": [800, 600]}"},
                      BadCase{"WindowSizeText",
                              "{\"window\": {\"x\": 0, \"y\": 0, "
                              "\"width\": \"wide\", \"height\": 600}}"},
                      BadCase{"KeysNotAnObject", "{\"keys\": \"arrows\"}"},
                      BadCase{"KeyNotText", "{\"keys\": {\"left\": [{\"key\": 1}]}}"},
                      BadCase{
                          "SensitivityNestedDeep",
                          "{\"steeringSensitivity\": [[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]}"}),
    [](const ::testing::TestParamInfo<BadCase>& p) { return std::string(p.param.name); });

// One bad field costs that field only: the rest of the file still counts.
TEST_F(PlayerSettingsFile, ABadFieldKeepsTheRestOfTheFile) {
    const std::string text = R"({"controlsChosen": 1, "onScreenControls": "arrows",
        "steeringSensitivity": 0.5, "window": {"x": 5, "y": 6, "width": 800, "height": 600,
        "fullScreen": null}})";
    Write(text);
    PlayerSettings s = PlayerSettings::Load(path_);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 2);
    EXPECT_TRUE(Log::Contains("\"controlsChosen\""));
    EXPECT_TRUE(Log::Contains("window.fullScreen"));
    EXPECT_EQ(s.onScreenControls, "arrows");
    EXPECT_FLOAT_EQ(s.steeringSensitivity, 0.5f);
    ASSERT_TRUE(s.window);
    EXPECT_EQ(s.window->width, 800);
    EXPECT_FALSE(s.window->fullScreen);
    EXPECT_EQ(Read(), text);
}

struct NotAFileCase {
    const char* name;
    void (*make)(const std::string& path);
    const char* says;
};

class SettingsNotAFile : public PlayerSettingsFile,
                         public ::testing::WithParamInterface<NotAFileCase> {};

// Whatever sits where the file should be is never read into memory whole, never blocks
// the start, and is not written over.
TEST_P(SettingsNotAFile, TheDefaultsWithOneWarningAndNothingReplaced) {
    fs::create_directories(fs::path(path_).parent_path());
    GetParam().make(path_);
    PlayerSettings s = PlayerSettings::Load(path_);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    EXPECT_TRUE(Log::Contains(GetParam().says));
    EXPECT_TRUE(Log::Contains("using the default settings"));
    EXPECT_EQ(s.onScreenControls, "wheel");
    EXPECT_FALSE(s.writable());
    EXPECT_FALSE(s.Save(path_));
    EXPECT_TRUE(fs::exists(fs::symlink_status(path_)));
}

INSTANTIATE_TEST_SUITE_P(
    Things, SettingsNotAFile,
    ::testing::Values(
        NotAFileCase{"Folder", [](const std::string& p) { fs::create_directory(p); },
                     "not a regular file"},
        NotAFileCase{"Fifo", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
                     "not a regular file"},
        NotAFileCase{"LinkToADevice",
                     [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
                     "not a regular file"},
        NotAFileCase{"Huge",
                     [](const std::string& p) {
                         std::ofstream out(p);
                         out << "{\"uiScale\": 1, \"pad\": \"" << std::string(2 << 20, 'x')
                             << "\"}";
                     },
                     "bytes, more than the 1048576 allowed"}),
    [](const ::testing::TestParamInfo<NotAFileCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace sr
