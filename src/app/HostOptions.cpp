#include "app/HostOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <limits>
#include <regex>

#include "app/GameFolders.h"
#include "gameplay/LevelTable.h"
#include "platform/backends/Window.h"
#include "platform/core/Log.h"
#include "platform/core/SafeText.h"
#include "platform/services/ServiceKnobs.h"
#include "shared/FrontEnd.h"

namespace sr {

namespace {

// Every limit is small enough to read in a message: nobody counts 300 digits.
constexpr long long kMaxFrames = 1'000'000'000;
constexpr double kMaxSeconds = 10'000'000.0;  // about 115 days of game time
constexpr double kMinDt = 0.0001, kMaxDt = 1.0;

// Echoes what the player typed, cut short so a pasted wall of digits stays one line.
std::string Quoted(const std::string& s) { return "\"" + SafeText::Shown(s, 40) + "\""; }

// The range includes both lo and hi. out is written only on success, so a caller's default
// survives a refused value.
bool ParseWhole(const std::string& flag, const std::string& text, long long lo, long long hi,
                long long& out, std::string& error) {
    long long n = 0;
    // from_chars does not accept a leading plus, so it is stepped over here to let "+5" read as 5.
    const char* b = text.c_str() + (!text.empty() && text[0] == '+' ? 1 : 0);
    const char* e = text.c_str() + text.size();
    auto r = std::from_chars(b, e, n);
    // from_chars stops at the first character it cannot use, so r.ptr has to reach the end: "12x"
    // would otherwise pass as 12. A number too big for long long comes back as an error code, not
    // as a wrapped value.
    if (text.empty() || r.ec != std::errc() || r.ptr != e || n < lo || n > hi) {
        error = fmt::format("{} expects a whole number from {} to {}, got {}", flag, lo, hi,
                            Quoted(text));
        return false;
    }
    out = n;
    return true;
}

// Seconds: a finite decimal number in (lo, hi] when loOpen, else [lo, hi].
bool ParseSeconds(const std::string& flag, const std::string& text, double lo, double hi,
                  bool loOpen, double& out, std::string& error) {
    double v = 0;
    const char* b = text.c_str() + (!text.empty() && text[0] == '+' ? 1 : 0);
    const char* e = text.c_str() + text.size();
    auto r = std::from_chars(b, e, v);
    // from_chars also reads "inf" and "nan", which isfinite turns away. With lo 0 and loOpen set,
    // 0 is refused and 0.5 passes; with loOpen clear, lo itself passes.
    bool inRange = std::isfinite(v) && (loOpen ? v > lo : v >= lo) && v <= hi;
    if (text.empty() || r.ec != std::errc() || r.ptr != e || !inRange) {
        // The two limits are formatted differently because {:g} shows 0.0001 as it is but would
        // turn 10000000 into 1e+07.
        error = fmt::format("{} expects a number of seconds {} {:g}, up to {:.0f}, got {}", flag,
                            loOpen ? "above" : "from", lo, hi, Quoted(text));
        return false;
    }
    out = v;
    return true;
}

// A bare name such as "run.json" has an empty parent path, which would fail the folder test; "."
// makes it the current folder. "out/run.json" gives "out".
std::string ParentOf(const std::string& file) {
    std::filesystem::path p = std::filesystem::path(file).parent_path();
    return p.empty() ? "." : p.string();
}

// A file the run will read: it must be there and be a plain file.
bool CheckInputFile(const std::string& flag, const std::string& file, std::string& error) {
    // With an error_code the query does not throw; a path that cannot be looked up ends in one of
    // the messages below instead.
    std::error_code ec;
    auto st = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(st))
        error = fmt::format("{}: there is no file {}", flag, Quoted(file));
    else if (!std::filesystem::is_regular_file(st))
        error = fmt::format("{}: {} is not a file", flag, Quoted(file));
    // This relies on error being empty on entry, which holds as long as every caller stops at its
    // first failure.
    return error.empty();
}

// A file the run will write: its folder must be there and the name not a folder.
bool CheckOutputFile(const std::string& flag, const std::string& file, std::string& error) {
    std::error_code ec;
    // A file that is already there passes, as does one that is not there yet; only a folder of
    // that name is refused.
    if (std::filesystem::is_directory(file, ec))
        error = fmt::format("{}: {} is a folder, not a file", flag, Quoted(file));
    else if (!std::filesystem::is_directory(ParentOf(file), ec))
        error = fmt::format("{}: there is no folder {}", flag, Quoted(ParentOf(file)));
    return error.empty();
}

// The menu flags: the front end by name, and a level count for the autopilot that plays
// the menus (only there does it count levels).
bool CheckMenuOptions(HostOptions& o, const std::string& levels, std::string& error) {
    if (!o.frontEnd.empty() && !FrontEnd::Parse(o.frontEnd)) {
        error = "--front-end expects page-list or state-driven, got " + Quoted(o.frontEnd);
        return false;
    }
    if (o.autopilotExtraTime && !o.autopilot) {
        error = "--autopilot-extra-time needs --autopilot";
        return false;
    }
    if (levels.empty()) return true;
    long long n = 0;
    // Bounded by the table the run will play (--data is known to be a folder by now).
    const int count = LevelTable::Load(GameFolders::Data(o.dataDir)).Count();
    if (!ParseWhole("--autopilot-levels", levels, 1, count, n, error)) return false;
    if (!o.autopilot || !o.scene.empty()) {
        error = "--autopilot-levels needs --autopilot and no --scene";
        return false;
    }
    o.autopilotLevels = static_cast<int>(n);
    return true;
}

// The checks CLI11 cannot express: values, files, and flags that need or exclude others.
bool CheckOptions(HostOptions& o, const std::string& frames, const std::string& seconds,
                  const std::string& dt, const std::string& seed, const std::string& atFrame,
                  const std::string& size, const std::vector<std::string>& prefs,
                  std::string& error) {
    // n and d are scratch values that the parsers fill. An empty text means the flag was not given
    // and leaves the default in o alone.
    long long n = 0;
    double d = 0;
    if (!frames.empty()) {
        if (!ParseWhole("--frames", frames, 0, kMaxFrames, n, error)) return false;
        // kMaxFrames is below 2^31, so the cast keeps the value even where long has 32 bits.
        o.frames = static_cast<long>(n);
    }
    if (!seconds.empty()) {
        if (!ParseSeconds("--seconds", seconds, 0.0, kMaxSeconds, true, d, error)) return false;
        o.seconds = d;
    }
    if (o.frames && o.seconds) {
        error = "--frames and --seconds exclude each other";
        return false;
    }
    // o.dt is passed directly: ParseSeconds leaves it at 1/60 unless the text is good.
    if (!dt.empty() && !ParseSeconds("--dt", dt, kMinDt, kMaxDt, false, o.dt, error)) return false;
    if (!seed.empty()) {
        // ParseWhole cannot serve here, since long long ends at 2^63-1. No plus is skipped, and
        // from_chars takes no minus for an unsigned type, so "+5" and "-1" are both refused.
        uint64_t s = 0;
        const char* e = seed.c_str() + seed.size();
        auto r = std::from_chars(seed.c_str(), e, s);
        if (r.ec != std::errc() || r.ptr != e) {
            error = "--seed expects a whole number from 0 to 2^64-1, got " + Quoted(seed);
            return false;
        }
        o.seed = s;
    }
    if (!atFrame.empty()) {
        // This has to come after --frames is parsed, because that count is the upper limit: with
        // --frames 100, frame 100 is accepted and 101 refused. Without --frames the limit is
        // kMaxFrames.
        if (!ParseWhole("--at-frame", atFrame, 1, o.frames.value_or(kMaxFrames), n, error))
            return false;
        o.screenshotFrame = static_cast<long>(n);
    }
    o.sizeGiven = !size.empty();
    if (!size.empty() && !ParseWindowSize(size, o.width, o.height)) {
        error =
            fmt::format("--size expects WxH from {0}x{0} to {1}x{1}, for example 1280x720, got {2}",
                        kMinWindowSide, kMaxWindowSide, Quoted(size));
        return false;
    }
    // The parsed level is dropped; only the text in o.logLevel is carried on.
    LogLevel level;
    if (!Log::ParseLevel(o.logLevel, level)) {
        error =
            "--log-level expects trace, debug, info, warn, error or off, got " + Quoted(o.logLevel);
        return false;
    }
    if (o.fullscreen && o.windowed) {
        error = "--fullscreen and --windowed exclude each other";
        return false;
    }
    if (o.headless) {
        // Picks the first flag in conflict, so with both --screenshot and --windowed the message
        // names --screenshot.
        const char* windowFlag = !o.screenshotFile.empty() ? "--screenshot"
                                 : o.fullscreen            ? "--fullscreen"
                                 : o.windowed              ? "--windowed"
                                                           : nullptr;
        if (windowFlag) {
            error = fmt::format("{} needs a window, which --headless does not open", windowFlag);
            return false;
        }
    } else if (!dt.empty()) {
        error = "--dt needs --headless (a window run measures its own frame time)";
        return false;
    }
    if (!atFrame.empty() && o.screenshotFile.empty()) {
        error = "--at-frame needs --screenshot FILE";
        return false;
    }
    if (!o.scriptFile.empty() && !CheckInputFile("--script", o.scriptFile, error)) return false;
    if (!o.screenshotFile.empty() && !CheckOutputFile("--screenshot", o.screenshotFile, error))
        return false;
    // "-" means standard output, so there is no folder to look for.
    if (!o.dumpFile.empty() && o.dumpFile != "-" && !CheckOutputFile("--dump", o.dumpFile, error))
        return false;
    if (!o.prefsFile.empty() && !CheckOutputFile("--prefs", o.prefsFile, error)) return false;
    std::error_code ec;
    if (!o.dataDir.empty() && !std::filesystem::is_directory(o.dataDir, ec)) {
        error = "--data: there is no folder " + Quoted(o.dataDir);
        return false;
    }
    // Assignments are kept in the order they were typed, and a repeated key stays in the list
    // twice.
    for (const std::string& p : prefs) {
        PrefAssignment a;
        if (!ParsePrefAssignment(p, a, error)) return false;
        o.setPrefs.push_back(std::move(a));
    }
    return true;
}

}  // namespace

// Splits at the first '=', so "a=b=c" puts "b=c" under "a", and "a=" stores an empty string. The
// key is written before the value is checked, so out is half filled when a bad value returns
// false.
bool ParsePrefAssignment(const std::string& text, PrefAssignment& out, std::string& error) {
    size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0) {
        error = "--set-pref expects KEY=VALUE, got " + Quoted(text);
        return false;
    }
    out.key = text.substr(0, eq);
    std::string v = text.substr(eq + 1);
    // Static, so the patterns are built once, on the first call. intRe must be tried before
    // floatRe, which matches plain digits too: "12" becomes an integer, while "12." and "1e3"
    // become floats.
    static const std::regex intRe(R"(^[+-]?[0-9]+$)");
    static const std::regex floatRe(R"(^[+-]?([0-9]+\.[0-9]*|\.[0-9]+|[0-9]+)([eE][+-]?[0-9]+)?$)");
    const char* b = v.c_str() + (!v.empty() && v[0] == '+' ? 1 : 0);
    const char* e = v.c_str() + v.size();
    // The prefix is tested before the number patterns, which is what lets "s:42" store the text
    // "42" rather than the integer.
    if (v.rfind("s:", 0) == 0) {
        out.value = v.substr(2);
    } else if (std::regex_match(v, intRe)) {
        int32_t n = 0;
        auto r = std::from_chars(b, e, n);
        // The pattern already guarantees digits, so what fails here is a value outside 32 bits,
        // such as 2147483648. It is refused rather than stored as text, and the message shows how
        // to ask for text.
        if (r.ec != std::errc() || r.ptr != e) {
            error = fmt::format("--set-pref {}: integers go from {} to {}; use s:{} for text",
                                out.key, INT32_MIN, INT32_MAX, v.size() > 24 ? "TEXT" : v);
            return false;
        }
        out.value = n;
    } else if (std::regex_match(v, floatRe)) {
        float f = 0;
        auto r = std::from_chars(b, e, f);
        // A value too small for a float is refused as well: storing 0 instead would be a
        // different value from the one asked for.
        if (r.ec != std::errc() || r.ptr != e || !std::isfinite(f)) {
            error = fmt::format(
                "--set-pref {}: a decimal number must fit a 32-bit float (about 1e-38 to 3e38)",
                out.key);
            return false;
        }
        out.value = f;
    } else {
        out.value = v;
    }
    return true;
}

namespace {

bool CheckKitOptions(const HostOptions& o, std::string& error) {
    const std::string& u = o.configUrl;
    // An empty URL passes because it means the settings' own server. The comparison is by exact
    // prefix, so the scheme has to be in lower case.
    if (!u.empty() && u.rfind("http://", 0) != 0 && u.rfind("https://", 0) != 0) {
        error = "--config-url " + Quoted(u) +
                ": the configuration server is reached over http or https";
        return false;
    }
    // Tried on a copy, so a bad knob is reported now and the real ones stay untouched.
    ServiceKnobs saved = ServiceKnobs::Get();
    for (const std::string& k : o.serviceKnobs) {
        error = ServiceKnobs::Set(k);
        if (!error.empty()) {
            error = "--service " + error;
            break;
        }
    }
    // The knobs are put back after success as well as failure, so o.serviceKnobs has been checked
    // at this point but is not yet in force.
    ServiceKnobs::Get() = saved;
    return error.empty();
}

}  // namespace

int ParseCommandLine(int argc, char** argv, HostOptions& o) {
    CLI::App app{"", "schoolrun"};
    app.set_version_flag("--version", std::string("schoolrun ") + SR_VERSION);
    std::vector<std::string> prefs;
    std::string size, frames, seconds, dt, seed, atFrame, autopilotLevels;
    app.add_flag("--headless", o.headless, "run without a window, audio or input devices");
    app.add_flag("--fullscreen", o.fullscreen, "start in full screen");
    app.add_flag("--windowed", o.windowed, "start in a window");
    app.add_option("--size", size, "window or headless screen size, WxH (default 1280x720)");
    app.add_option("--scene", o.scene, "first scene by name (default: build index 0)");
    app.add_option("--frames", frames, "stop after N frames");
    app.add_option("--seconds", seconds, "stop after S seconds of frame time");
    app.add_option("--dt", dt, "frame time of a headless run in seconds (default 1/60)");
    app.add_option("--prefs", o.prefsFile, "preference store file (default: user data folder)");
    app.add_option("--set-pref", prefs, "store KEY=VALUE before the first scene (s:TEXT for text)")
        ->allow_extra_args(false);
    app.add_option("--seed", seed, "seed of the random generator");
    app.add_option("--log-level", o.logLevel,
                   "what the terminal shows: trace, debug, info, warn (default), error or off");
    app.add_option("--dump", o.dumpFile, "write the state as JSON at exit (FILE or - for stdout)");
    app.add_option("--data", o.dataDir, "the game's data folder");
    app.add_option("--script", o.scriptFile, "timed input for a headless run (JSON)");
    app.add_flag("--autopilot", o.autopilot, "let the autopilot play the running level");
    app.add_option("--autopilot-levels", autopilotLevels,
                   "with --autopilot from the first scene: stop after N levels");
    app.add_flag("--autopilot-extra-time", o.autopilotExtraTime,
                 "with --autopilot: take the extra time a level offers (watch its video)");
    app.add_option("--front-end", o.frontEnd, "menu front end: page-list or state-driven");
    app.add_option("--screenshot", o.screenshotFile, "write a PNG of the window");
    app.add_option("--at-frame", atFrame, "frame of the --screenshot (default 60)");
    app.add_option("--config-url", o.configUrl,
                   "base URL of the configuration server (http or https)");
    app.add_flag("--offline", o.offline, "run as a device without a network");
    app.add_option("--service", o.serviceKnobs,
                   "how a stand-in service behaves, KEY=VALUE (see docs/design.md)")
        ->allow_extra_args(false);
    std::string logFile = Log::DefaultFilePath();
    app.footer(
        "The whole log of each run is kept in " +
        (logFile.empty() ? std::string("no file (HOME is not set)") : logFile) +
        " (at info and up, or lower with --log-level), the last three runs' worth beside it.\n");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // Counted in the table the run would play (the flags are read by now, --data too).
        app.description(fmt::format(
            "Schoolrun: drive the school bus through {} levels in the city and the village.",
            LevelTable::Load(GameFolders::Data(o.dataDir)).Count()));
        std::cout << app.help();
        return 0;
    } catch (const CLI::CallForVersion& e) {
        std::cout << e.what() << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "schoolrun: " << SafeText::Shown(e.what(), 300) << " (see --help)\n";
        return 2;
    }
    std::string error;
    // An empty value is a mistake (a variable that expanded to nothing), not the flag left
    // out: taking it as "not given" would run something other than what was asked.
    for (const CLI::Option* opt : app.get_options()) {
        if (opt->count() == 0 || opt->get_items_expected_max() == 0) continue;
        for (const std::string& r : opt->results())
            if (r.empty() && error.empty()) error = opt->get_name() + " was given an empty value";
    }
    if (!error.empty()) {
        std::cerr << "schoolrun: " << error << "\n";
        return 2;
    }
    if (!CheckOptions(o, frames, seconds, dt, seed, atFrame, size, prefs, error) ||
        !CheckMenuOptions(o, autopilotLevels, error) || !CheckKitOptions(o, error)) {
        std::cerr << "schoolrun: " << error << "\n";
        return 2;
    }
    return -1;
}

}  // namespace sr
