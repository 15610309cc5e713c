#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/HostOptions.h"

namespace sr::test {
namespace {

// key and value count only when ok is true; refused rows carry filler there.
struct PrefCase {
    const char* text;
    bool ok;
    const char* key;
    PrefValue value;
};

TEST(SetPref, TypesFollowTheLiteral) {
    // The literal picks the type: 3 is an integer, 0.5 and 1e3 are floats, the rest is text, and a
    // leading s: forces text, so s:42 gives "42". Only the first equals sign splits, so A=b=c
    // keeps "b=c". A number out of range is refused, not turned into another type. INT32_MIN is
    // used because a plain -2147483648 is no int in C++: the minus applies to 2147483648, which
    // does not fit one.
    const PrefCase cases[] = {
        {"SelectedLevel=3", true, "SelectedLevel", 3},
        {"Money=-12", true, "Money", -12},
        {"Volume=0.5", true, "Volume", 0.5f},
        {"Big=1e3", true, "Big", 1000.0f},
        {"IsRated=true", true, "IsRated", std::string("true")},
        {"c1=Unlock", true, "c1", std::string("Unlock")},
        {"Code=s:42", true, "Code", std::string("42")},
        {"Empty=", true, "Empty", std::string("")},
        {"A=b=c", true, "A", std::string("b=c")},
        {"=3", false, "", 0},
        {"NoValue", false, "", 0},
        {"Huge=99999999999", false, "", 0},
        {"Max=2147483647", true, "Max", 2147483647},
        {"Min=-2147483648", true, "Min", INT32_MIN},
        {"HugeFloat=1e99", false, "", 0},
        {"HugeNegative=-1e99", false, "", 0},
        {"TooSmall=1e-99", false, "", 0},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so an error text left by an earlier row cannot satisfy a later one.
        PrefAssignment a;
        std::string err;
        EXPECT_EQ(ParsePrefAssignment(c.text, a, err), c.ok) << c.text;
        // A refusal must give a reason; what it leaves in the assignment is not checked.
        if (!c.ok) {
            EXPECT_FALSE(err.empty()) << c.text;
            continue;
        }
        EXPECT_EQ(a.key, c.key) << c.text;
        EXPECT_EQ(a.value, c.value) << c.text;
    }
}

// What a finished run gave back. Its standard error is not here but in the file that ReadErr
// reads.
struct RunResult {
    int code;
    std::string out;
};

// Each test binary run of ctest is its own process: one error file per process.
std::string ErrFile() {
    return (std::filesystem::temp_directory_path() /
            ("schoolrun_cli_err_" + std::to_string(getpid()) + ".txt"))
        .string();
}

// `env` is put before the command as `env` arguments, e.g. "-u DISPLAY".
RunResult RunGame(const std::string& args, const std::string& env = "") {
    // The shell splits args and env into words, so one string can carry several flags. With env
    // "-u DISPLAY" the line reads env -u DISPLAY, the binary, the flags and the redirection. The
    // redirection empties the error file first, so nothing from an earlier run remains.
    std::string cmd =
        (env.empty() ? "" : "env " + env + " ") + SR_BINARY + " " + args + " 2>" + ErrFile();
    RunResult r{0, {}};
    // The pipe carries standard output only. It is read to its end before pclose, since closing it
    // early could kill a game that is still writing.
    FILE* p = popen(cmd.c_str(), "r");
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    int status = pclose(p);
    // Exit statuses run from 0 to 255, so -1 cannot be mistaken for one: it means the command did
    // not exit normally.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Gives the errors of the latest RunGame. Reading does not change the file, so a check and its
// failure message can both call it.
std::string ReadErr() {
    std::ifstream in(ErrFile());
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// args is a std::string, unlike the other texts, because some rows build it from k400Digits.
struct MistakeCase {
    const char* name;
    std::string args;
    const char* says;  // a piece of the one line that tells the player what is wrong
};

// Shows the flags themselves in a failure, ready to be tried by hand.
void PrintTo(const MistakeCase& c, std::ostream* os) { *os << c.args; }

class CommandLineMistake : public ::testing::TestWithParam<MistakeCase> {};

// Each mistake ends the run before it starts: code 2 and one short line naming the flag.
TEST_P(CommandLineMistake, ExitsTwoWithOneShortLine) {
    const MistakeCase& c = GetParam();
    RunResult r = RunGame(c.args);
    EXPECT_EQ(r.code, 2) << c.args;
    std::string err = ReadErr();
    // Exactly one newline means that the message is there, ends its line and has no usage text
    // after it.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_LT(err.size(), 160u) << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
}

// Too long for any integer type and, at about 7.8e399, also past the largest double, near 1.8e308.
// Code that reads the number into a wider type first still has to notice the overflow.
const std::string k400Digits(400, '7');

INSTANTIATE_TEST_SUITE_P(
    Flags, CommandLineMistake,
    ::testing::Values(
        MistakeCase{"UnknownFlag", "--headless --bogus", "--bogus"},
        MistakeCase{"NegativeFrames", "--headless --frames -3", "--frames"},
        MistakeCase{"WordFrames", "--headless --frames lots", "--frames"},
        MistakeCase{"FramesPastRange", "--headless --frames 99999999999999", "--frames"},
        MistakeCase{"FramesAndSeconds", "--headless --frames 2 --seconds 2", "exclude"},
        MistakeCase{"SecondsZero", "--headless --seconds 0", "--seconds"},
        MistakeCase{"SecondsNan", "--headless --seconds nan", "--seconds"},
        MistakeCase{"SecondsInfinite", "--headless --seconds inf", "--seconds"},
        MistakeCase{"DtZero", "--headless --dt 0", "--dt"},
        MistakeCase{"DtNan", "--headless --dt nan", "--dt"},
        MistakeCase{"DtInAWindow", "--dt 0.02", "--dt needs --headless"},
        MistakeCase{"SeedPastRange", "--headless --seed 18446744073709551616", "--seed"},
        MistakeCase{"SeedNegative", "--headless --seed -1", "--seed"},
        MistakeCase{"SizeWords", "--headless --size 12by4", "--size"},
        MistakeCase{"SizeWrapsAround", "--headless --size 4294967360x720", "--size"},
        MistakeCase{"SizeTooSmall", "--headless --size 10x10", "--size"},
        MistakeCase{"LogLevel", "--headless --log-level loud", "--log-level"},
        MistakeCase{"PrefNoKey", "--headless --set-pref =1", "--set-pref"},
        MistakeCase{"PrefHugeFloat", "--headless --set-pref k=1e99", "32-bit float"},
        MistakeCase{"PrefHugeNegativeFloat", "--headless --set-pref k=-1e99", "32-bit float"},
        MistakeCase{"PrefTinyFloat", "--headless --set-pref k=1e-99", "32-bit float"},
        MistakeCase{"Pref400Digits", "--headless --set-pref k=" + k400Digits, "integers go"},
        MistakeCase{"Pref400DigitFloat", "--headless --set-pref k=" + k400Digits + ".5",
                    "32-bit float"},
        MistakeCase{"FullscreenAndWindowed", "--fullscreen --windowed", "exclude"},
        MistakeCase{"ScreenshotHeadless", "--headless --screenshot shot.png", "--screenshot"},
        MistakeCase{"FullscreenHeadless", "--headless --fullscreen", "--fullscreen"},
        MistakeCase{"AtFrameWithoutScreenshot", "--headless --at-frame 3", "--screenshot"},
        MistakeCase{"AtFrameZero", "--windowed --screenshot shot.png --at-frame 0", "--at-frame"},
        MistakeCase{"AtFramePastFrames", "--windowed --frames 5 --screenshot shot.png --at-frame 6",
                    "--at-frame"},
        MistakeCase{"ScriptMissing", "--headless --script /nonexistent/script.json", "--script"},
        MistakeCase{"ScriptIsAFolder", "--headless --script /tmp", "not a file"},
        MistakeCase{"DataMissing", "--headless --data /nonexistent/data", "--data"},
        MistakeCase{"DumpInAMissingFolder", "--headless --dump /nonexistent/d.json", "--dump"},
        MistakeCase{"ScreenshotInAMissingFolder", "--windowed --screenshot /nonexistent/s.png",
                    "--screenshot"},
        MistakeCase{"PrefsIsAFolder", "--headless --prefs /tmp", "--prefs"},
        MistakeCase{"SizeEmpty", "--headless --size ''", "--size was given an empty value"},
        MistakeCase{"DumpEmpty", "--headless --dump ''", "--dump was given an empty value"},
        MistakeCase{"AtFrameEmpty", "--windowed --screenshot shot.png --at-frame ''",
                    "--at-frame was given an empty value"},
        MistakeCase{"FramesEmpty", "--headless --frames ''", "--frames was given an empty value"},
        MistakeCase{"ServiceKnownKeyBadValue", "--headless --service adSeconds=-1",
                    "--service adSeconds takes seconds from 0 to 3600, got \"-1\""},
        MistakeCase{"ServiceChoiceBadValue", "--headless --service network2.video=maybe",
                    "network2.video takes complete, skip or fail"},
        MistakeCase{"ServiceUnknownKey", "--headless --service adMinutes=1",
                    "unknown service setting \"adMinutes\""}),
    [](const ::testing::TestParamInfo<MistakeCase>& p) { return std::string(p.param.name); });

// A pasted wall of digits is echoed cut short, so the line stays readable.
TEST(CommandLine, LongValuesAreEchoedShort) {
    RunResult r = RunGame("--headless --frames " + k400Digits);
    EXPECT_EQ(r.code, 2);
    std::string err = ReadErr();
    EXPECT_LT(err.size(), 160u) << err;
    // The value given is all sevens, so these digits can only come from the message's own wording,
    // not from the echo.
    EXPECT_NE(err.find("1000000000"), std::string::npos) << err;
}

// A value with terminal escapes (a window title, a bell) is echoed with the escapes
// shown, not obeyed.
TEST(CommandLine, ControlCharactersAreEchoedAsEscapes) {
    RunResult r = RunGame("--headless --frames \"$(printf 'x\\033]0;owned\\007')\"");
    EXPECT_EQ(r.code, 2);
    std::string err = ReadErr();
    EXPECT_EQ(err.find('\x1b'), std::string::npos) << err;
    EXPECT_EQ(err.find('\a'), std::string::npos) << err;
    EXPECT_NE(err.find("x\\x1b]0;owned\\x07"), std::string::npos) << err;
    // The same in an argument the parser does not know.
    r = RunGame("--headless \"$(printf 'y\\033[2J\\007')\"");
    EXPECT_EQ(r.code, 2);
    err = ReadErr();
    EXPECT_EQ(err.find('\x1b'), std::string::npos) << err;
    EXPECT_NE(err.find("y\\x1b[2J\\x07"), std::string::npos) << err;
}

TEST(CommandLine, HelpAndVersion) {
    RunResult help = RunGame("--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--set-pref"), std::string::npos);
    RunResult version = RunGame("--version");
    EXPECT_EQ(version.code, 0);
    // rfind with position 0 matches only at the very start, so this is a prefix test; the version
    // number after it is left open.
    EXPECT_EQ(version.out.rfind("schoolrun ", 0), 0u);
}

// The help counts the levels of the table the run would play: the shipped one, or that of
// the folder --data or SCHOOLRUN_DATA names (here the shipped table with five more).
TEST(CommandLine, HelpCountsTheLevelsOfTheTableItPlays) {
    nlohmann::json table =
        nlohmann::json::parse(std::ifstream(std::string(SR_DATA_DIR) + "/levels.json"));
    const size_t shipped = table["levels"].size();
    ASSERT_GT(shipped, 0u);
    for (size_t n = shipped + 1; n <= shipped + 5; ++n) {
        nlohmann::json level = table["levels"].back();
        level["number"] = n;
        table["levels"].push_back(level);
    }
    const auto dir = std::filesystem::temp_directory_path() /
                     ("schoolrun_cli_levels_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "levels.json") << table.dump();
    auto says = [](size_t n) {
        return "drive the school bus through " + std::to_string(n) + " levels";
    };
    struct Case {
        std::string args, env;
        size_t levels;
    };
    for (const Case& c : {Case{"--help", "-u SCHOOLRUN_DATA", shipped},
                          Case{"--data '" + dir.string() + "' --help", "", shipped + 5},
                          Case{"--help", "SCHOOLRUN_DATA='" + dir.string() + "'", shipped + 5}}) {
        RunResult r = RunGame(c.args, c.env);
        EXPECT_EQ(r.code, 0) << c.args;
        EXPECT_NE(r.out.find(says(c.levels)), std::string::npos) << c.args << " " << c.env << "\n"
                                                                 << r.out;
    }
    // --autopilot-levels is bounded by the same table.
    auto parse = [&](const std::string& data) {
        const std::string levels = std::to_string(shipped + 3);
        const char* argv[] = {"schoolrun",    "--headless", "--autopilot", "--autopilot-levels",
                              levels.c_str(), "--data",     data.c_str()};
        HostOptions o;
        return ParseCommandLine(7, const_cast<char**>(argv), o);
    };
    EXPECT_EQ(parse(dir.string()), -1);  // go on and run
    EXPECT_EQ(parse(SR_DATA_DIR), 2);
    std::filesystem::remove_all(dir);
}

// The first run stores two prefs in a file; the second names the same file without --set-pref, so
// the values it dumps can only have come from there.
TEST(CommandLine, DumpHasTheStateAndPrefsAndPrefsPersistAcrossRuns) {
    auto dir =
        std::filesystem::temp_directory_path() / ("schoolrun_cli_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string prefs = (dir / "prefs.db").string();
    RunResult first = RunGame("--headless --frames 3 --prefs " + prefs +
                              " --set-pref TotalMoney=250 --set-pref IsRated=true --dump -");
    ASSERT_EQ(first.code, 0) << ReadErr();
    // --dump - writes to standard output, so any other text printed there would make this parse
    // throw.
    auto d = nlohmann::json::parse(first.out);
    EXPECT_EQ(d["frames"], 3);
    EXPECT_EQ(d["scene"], "KitStart");  // build index 0
    // Three frames of 1/60 s each make 0.05 s.
    EXPECT_NEAR(d["time"].get<double>(), 0.05, 1e-6);
    EXPECT_TRUE(d["log"].is_array());
    EXPECT_EQ(d["prefs"]["TotalMoney"], 250);

    RunResult second = RunGame("--headless --frames 1 --prefs " + prefs + " --dump -");
    ASSERT_EQ(second.code, 0);
    auto d2 = nlohmann::json::parse(second.out);
    EXPECT_EQ(d2["prefs"]["TotalMoney"], 250);
    // Still the text "true" and not a JSON boolean, as the literal rules in SetPref have it.
    EXPECT_EQ(d2["prefs"]["IsRated"], "true");
    std::filesystem::remove_all(dir);
}

TEST(CommandLine, UnreadableScriptExitsTwo) {
    auto file = std::filesystem::temp_directory_path() /
                ("schoolrun_cli_script_" + std::to_string(getpid()) + ".json");
    // The JSON breaks off after a key. The temporary stream closes at the end of this statement,
    // so the text is on disk before the game opens it.
    std::ofstream(file) << "[{\"time\": 1, \"press\": ";
    RunResult r = RunGame("--headless --frames 1 --script " + file.string());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(ReadErr().find("not valid JSON"), std::string::npos) << ReadErr();
    std::filesystem::remove(file);
}

// Screenshot runs open a real window: they need the display the test runner provides.
class ScreenshotRun : public ::testing::Test {
  protected:
    // A skip in SetUp keeps the test body from running, so no window is tried without a display.
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    }
};

TEST_F(ScreenshotRun, EndsWithItsPicture) {
    auto file = std::filesystem::temp_directory_path() /
                ("schoolrun_cli_shot_" + std::to_string(getpid()) + ".png");
    // No --frames is given: the picture itself has to end the run, or RunGame would not return.
    RunResult r = RunGame("--windowed --size 320x240 --screenshot " + file.string() +
                          " --at-frame 1 --prefs :memory:");
    EXPECT_EQ(r.code, 0) << ReadErr();
    // file_size throws when the file is missing, which also fails the test; the lower bound rules
    // out an empty picture.
    EXPECT_GT(std::filesystem::file_size(file), 100u);
    std::filesystem::remove(file);
}

TEST_F(ScreenshotRun, APictureThatCannotBeWrittenFailsTheRun) {
    // The folder exists, but nobody may create files in it.
    RunResult r = RunGame(
        "--windowed --size 320x240 --screenshot /proc/shot.png --at-frame 1 --prefs :memory:");
    // Code 1, not 2: the folder exists, so the flags pass the check that stops a missing folder,
    // and the failure shows only on writing.
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(ReadErr().find("/proc/shot.png"), std::string::npos) << ReadErr();
}

// A window run with nowhere to show its window stops at once instead of drawing into
// nothing for ever.
TEST(CommandLine, AWindowRunWithoutADisplayExitsOneWithOneLine) {
    // SDL_VIDEODRIVER goes too, since it could choose a driver that needs no display. The frame
    // limit keeps the run short should a window open after all.
    RunResult r =
        RunGame("--prefs :memory: --frames 5", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(r.code, 1);
    std::string err = ReadErr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // The one line must also point the player to the flag that works without a display.
    EXPECT_NE(err.find("--headless"), std::string::npos) << err;
}

// Line ends are dropped, and empty text gives no lines, so a check over each line passes when
// nothing was printed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// A file that cannot be opened reads as empty text, so a missing log fails the caller's search and
// does not throw.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The terminal of a normal run shows warnings and errors only; the game's chatter is in
// the log file under the state folder, and --log-level brings it back to the terminal.
TEST(CommandLine, TheTerminalShowsWarningsOnlyAndTheLogFileKeepsTheRest) {
    auto state = std::filesystem::temp_directory_path() /
                 ("schoolrun_cli_state_" + std::to_string(getpid()));
    // Clears what an earlier process with the same id may have left; an old log could otherwise
    // satisfy the search below.
    std::filesystem::remove_all(state);
    // Both runs share these flags, so --log-level alone accounts for the difference on the
    // terminal.
    const std::string level =
        "--headless --scene City1 --frames 30 --prefs :memory: --set-pref SelectedLevel=1 "
        "--set-pref SelectedCar=1";
    RunResult quiet = RunGame(level, "XDG_STATE_HOME=" + state.string());
    ASSERT_EQ(quiet.code, 0) << ReadErr();
    for (const std::string& l : Lines(ReadErr()))
        EXPECT_TRUE(l.rfind("[warning] ", 0) == 0 || l.rfind("[error] ", 0) == 0) << l;
    std::string log = ReadFile(state / "schoolrun" / "schoolrun.log");
    EXPECT_NE(log.find("[info] Scene loaded: City1"), std::string::npos) << log;

    RunResult chatty = RunGame(level + " --log-level info", "XDG_STATE_HOME=" + state.string());
    ASSERT_EQ(chatty.code, 0);
    // The error file was overwritten by the second run, so this line cannot stem from the quiet
    // one.
    EXPECT_NE(ReadErr().find("[info] Scene loaded: City1"), std::string::npos);
    std::filesystem::remove_all(state);
}

// Under a display the window run is as quiet: no driver or sound-library noise.
TEST_F(ScreenshotRun, AWindowRunPrintsNoLibraryNoise) {
    auto file = std::filesystem::temp_directory_path() /
                ("schoolrun_cli_quiet_" + std::to_string(getpid()) + ".png");
    // SDL_AUDIODRIVER is removed so that a driver chosen by the test environment does not hide
    // messages from the normal choice of sound driver.
    RunResult r = RunGame("--windowed --size 320x240 --scene City1 --screenshot " + file.string() +
                              " --at-frame 3 --prefs :memory: --set-pref SelectedLevel=1 "
                              "--set-pref SelectedCar=1",
                          "-u SDL_AUDIODRIVER");
    EXPECT_EQ(r.code, 0) << ReadErr();
    for (const std::string& l : Lines(ReadErr()))
        EXPECT_TRUE(l.rfind("[warning] ", 0) == 0 || l.rfind("[error] ", 0) == 0) << l;
    std::filesystem::remove(file);
}

TEST(CommandLine, UnknownSceneExitsOne) {
    RunResult r = RunGame("--headless --frames 1 --scene NoSuchScene");
    // The flag is well formed and only the scene is unknown, hence 1 and not the 2 of a
    // command-line mistake.
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(ReadErr().find("NoSuchScene"), std::string::npos);
}

}  // namespace
}  // namespace sr::test

namespace sr::test {
namespace {

// A run killed with SIGKILL after its start-up writes keeps them for the next run.
TEST(CommandLine, PrefsSurviveAKilledRun) {
    auto dir =
        std::filesystem::temp_directory_path() / ("schoolrun_kill_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string prefs = (dir / "prefs.db").string();
    int errPipe[2];
    // Carries the child's standard error to the test, which needs to see the game's progress while
    // it is still running; RunGame returns only after the end.
    ASSERT_EQ(pipe(errPipe), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Done before execl, because the new program inherits descriptor 2 as it stands.
        dup2(errPipe[1], 2);
        close(errPipe[0]);
        // The huge --seconds is there to keep the game running until it is killed. --log-level
        // info is needed because the awaited scene line is not shown on the terminal by default.
        // The cast gives the closing null the pointer type that a variadic call cannot supply.
        execl(SR_BINARY, SR_BINARY, "--headless", "--seconds", "100000", "--prefs", prefs.c_str(),
              "--set-pref", "TotalMoney=777", "--set-pref", "c2=Unlock", "--log-level", "info",
              static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit leaves without running the exit handlers or flushing
        // the buffers copied from the test process.
        _exit(127);
    }
    // While the parent held this write end open, read would never report the end of the pipe, and
    // a child that died early would hang the test.
    close(errPipe[1]);
    // The scene line comes after the --set-pref writes returned.
    std::string seen;
    char buf[256];
    // A read can stop in the middle of a line, for example at "Scene lo", so the pieces are joined
    // and the whole text is searched each time.
    while (seen.find("Scene loaded") == std::string::npos) {
        ssize_t n = read(errPipe[0], buf, sizeof buf);
        // Zero means the child has closed its end, below zero is an error. Either way the test
        // goes on, and the signal check below fails if the child had already exited.
        if (n <= 0) break;
        seen.append(buf, static_cast<size_t>(n));
    }
    // SIGKILL cannot be caught, so the game gets no chance to save anything on its way out.
    kill(pid, SIGKILL);
    int status = 0;
    // Waits until the process is really gone, so that the next run does not share the prefs file
    // with it.
    waitpid(pid, &status, 0);
    close(errPipe[0]);
    // Proves that the signal ended the run; after a normal exit the test would say nothing about a
    // kill.
    ASSERT_TRUE(WIFSIGNALED(status)) << seen;

    // No --set-pref this time: both values must come from what the killed run had stored.
    RunResult next = RunGame("--headless --frames 1 --prefs " + prefs + " --dump -");
    ASSERT_EQ(next.code, 0) << ReadErr();
    auto d = nlohmann::json::parse(next.out);
    EXPECT_EQ(d["prefs"]["TotalMoney"], 777);
    EXPECT_EQ(d["prefs"]["c2"], "Unlock");
    EXPECT_TRUE(d["StaticVAriables"].contains("mGameState"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sr::test
