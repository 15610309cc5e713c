// The real binary: --script presses a button by name and --dump shows the interface.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// The process id keeps the files of test processes running side by side apart.
fs::path Temp(const std::string& name) {
    return fs::temp_directory_path() / ("schoolrun_ui_" + std::to_string(getpid()) + "_" + name);
}

// Runs the program once and returns its dump. A missing or unreadable dump yields a discarded JSON
// value instead of an exception.
nlohmann::json RunWithScript(const std::string& script) {
    fs::path scriptFile = Temp("script.json"), dumpFile = Temp("dump.json"),
             prefs = Temp("prefs.db");
    // The unnamed stream is closed at the end of this statement, so the script is on disk before
    // the program starts.
    std::ofstream(scriptFile) << script;
    std::string cmd =
        std::string(SR_BINARY) + " --headless --data " + SR_TEST_DIR +
        "/platform/ui/data --scene ScriptedMenu --frames 40 --log-level off --prefs " +
        prefs.string() + " --script " + scriptFile.string() + " --dump " + dumpFile.string();
    int status = std::system(cmd.c_str());
    // std::system returns a wait status, which must be checked for a normal exit before the exit
    // code can be read.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    std::ifstream in(dumpFile);
    nlohmann::json d = nlohmann::json::parse(in, nullptr, false);
    for (const fs::path& p : {scriptFile, dumpFile, prefs}) fs::remove(p);
    // SQLite can leave these two companion files beside a database in write-ahead mode.
    fs::remove(prefs.string() + "-wal");
    fs::remove(prefs.string() + "-shm");
    return d;
}

TEST(HostScript, PressesAButtonByNameAndDumpsTheInterface) {
    nlohmann::json d = RunWithScript(R"([{"time": 0.25, "press": "Play"}])");
    ASSERT_TRUE(d.contains("ui")) << d.dump();
    EXPECT_EQ(d["ui"]["texts"]["Canvas/Status"], "Pressed");
    EXPECT_EQ(d["ui"]["texts"]["Canvas/Play/Caption"], "Play");
    EXPECT_EQ(d["ui"]["buttons"], nlohmann::json::array({"Canvas/Play"}));
}

TEST(HostScript, WithoutThePressNothingChanges) {
    nlohmann::json d = RunWithScript(R"([{"time": 0.25, "press": "NoSuchButton"}])");
    EXPECT_EQ(d["ui"]["texts"]["Canvas/Status"], "Waiting");
    bool logged = false;
    // The failed press leaves the exit code at 0 and shows up in the dump's log, even though the
    // run uses --log-level off.
    for (auto& line : d["log"])
        if (line.get<std::string>().find("cannot press \"NoSuchButton\"") != std::string::npos)
            logged = true;
    EXPECT_TRUE(logged) << d["log"].dump();
}

}  // namespace
