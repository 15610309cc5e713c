#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace sr::test {
namespace {

namespace fs = std::filesystem;

bool Have(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

int Shell(const std::string& cmd) {
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What `cmake --install` lays down is a game that runs from where it was put: its data
// found beside its binary, not in the source tree, and a menu entry, icons and a
// software-centre description that the desktop's own checkers accept.
class InstalledGame : public ::testing::Test {
  protected:
    void SetUp() override {
        prefix_ = fs::temp_directory_path() / ("schoolrun_install_" + std::to_string(getpid()));
        fs::remove_all(prefix_);
        std::string build = fs::path(SR_BINARY).parent_path().string();
        ASSERT_EQ(Shell("cmake --install '" + build + "' --prefix '" + prefix_.string() +
                        "' > /dev/null"),
                  0);
    }
    void TearDown() override { fs::remove_all(prefix_); }
    fs::path prefix_;
};

TEST_F(InstalledGame, HasItsMenuEntryIconsAndDescription) {
    fs::path share = prefix_ / "share";
    EXPECT_TRUE(fs::is_regular_file(prefix_ / "bin" / "schoolrun"));
    EXPECT_TRUE(fs::is_regular_file(share / "schoolrun" / "build.json"));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        std::string s = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_TRUE(
            fs::is_regular_file(share / "icons/hicolor" / s / "apps/com.schoolrun.game.png"))
            << s;
    }
    fs::path entry = share / "applications/com.schoolrun.game.desktop";
    fs::path meta = share / "metainfo/com.schoolrun.game.metainfo.xml";
    ASSERT_TRUE(fs::is_regular_file(entry));
    ASSERT_TRUE(fs::is_regular_file(meta));
    std::ifstream in(entry);
    std::string text(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(text.find("\nCategories=Game;\n"), std::string::npos) << text;
    if (Have("desktop-file-validate")) {
        EXPECT_EQ(Shell("desktop-file-validate '" + entry.string() + "'"), 0);
    }
    if (Have("appstreamcli")) {
        EXPECT_EQ(Shell("appstreamcli validate --no-net '" + meta.string() + "' > /dev/null"), 0);
    }
    // Its terms travel with it, and it points nowhere that does not exist.
    fs::path terms = share / "doc/schoolrun/copyright";
    ASSERT_TRUE(fs::is_regular_file(terms));
    std::ifstream t(terms);
    std::string termsText(std::istreambuf_iterator<char>(t), {});
    EXPECT_NE(termsText.find("All rights reserved"), std::string::npos);
    std::ifstream m(meta);
    std::string metaText(std::istreambuf_iterator<char>(m), {});
    EXPECT_NE(metaText.find("<project_license>LicenseRef-proprietary</project_license>"),
              std::string::npos);
    EXPECT_EQ(metaText.find("example."), std::string::npos);
    // Its level count is the installed level table's.
    std::ifstream levels(share / "schoolrun" / "levels.json");
    const auto count = nlohmann::json::parse(levels)["levels"].size();
    EXPECT_NE(metaText.find("through " + std::to_string(count) + " levels"), std::string::npos)
        << metaText;
    EXPECT_EQ(metaText.find('@'), std::string::npos) << metaText;
}

TEST_F(InstalledGame, RunsOnTheDataBesideItsBinary) {
    // A scene only the installed copy has: found only if the game reads that copy.
    fs::path data = prefix_ / "share" / "schoolrun";
    fs::copy_file(data / "scenes" / "Demo.json", data / "scenes" / "OnlyInstalled.json");
    fs::path dump = prefix_ / "dump.json";
    int rc = Shell("cd / && env -u SCHOOLRUN_DATA '" + (prefix_ / "bin" / "schoolrun").string() +
                   "' --headless --frames 2 --scene OnlyInstalled --prefs :memory: --dump '" +
                   dump.string() + "'");
    EXPECT_EQ(rc, 0);
    std::ifstream in(dump);
    std::string text(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(text.find("\"scene\": \"OnlyInstalled\""), std::string::npos) << text;
}

}  // namespace
}  // namespace sr::test
