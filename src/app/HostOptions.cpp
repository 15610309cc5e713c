#include "app/HostOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <regex>

#include "platform/render/Window.h"

namespace sr {

bool ParsePrefAssignment(const std::string& text, PrefAssignment& out, std::string& error) {
    size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0) {
        error = "--set-pref expects KEY=VALUE, got \"" + text + "\"";
        return false;
    }
    out.key = text.substr(0, eq);
    std::string v = text.substr(eq + 1);
    static const std::regex intRe(R"(^[+-]?[0-9]+$)");
    static const std::regex floatRe(R"(^[+-]?([0-9]+\.[0-9]*|\.[0-9]+|[0-9]+)([eE][+-]?[0-9]+)?$)");
    if (v.rfind("s:", 0) == 0) {
        out.value = v.substr(2);
    } else if (std::regex_match(v, intRe)) {
        long long n = 0;
        const char* b = v.c_str() + (v[0] == '+' ? 1 : 0);
        auto r = std::from_chars(b, v.c_str() + v.size(), n);
        if (r.ec != std::errc() || n < INT32_MIN || n > INT32_MAX) {
            error = "--set-pref " + out.key + ": " + v + " does not fit a 32-bit integer";
            return false;
        }
        out.value = static_cast<int>(n);
    } else if (std::regex_match(v, floatRe)) {
        out.value = std::stof(v);
    } else {
        out.value = v;
    }
    return true;
}

int ParseCommandLine(int argc, char** argv, HostOptions& o) {
    CLI::App app{"Schoolrun: drive the school bus through 25 levels in the city and the village.",
                 "schoolrun"};
    app.set_version_flag("--version", std::string("schoolrun ") + SR_VERSION);
    std::vector<std::string> prefs;
    std::string size;
    long frames = -1;
    double seconds = -1;
    long long seed = -1;
    int autopilotLevels = -1;
    app.add_flag("--headless", o.headless, "run without a window, audio or input devices");
    app.add_flag("--fullscreen", o.fullscreen, "start in full screen");
    app.add_flag("--windowed", o.windowed, "start in a window");
    app.add_option("--size", size, "window or headless screen size, WxH (default 1280x720)");
    app.add_option("--scene", o.scene, "first scene by name (default: build index 0)");
    app.add_option("--frames", frames, "stop after N frames")->check(CLI::NonNegativeNumber);
    app.add_option("--seconds", seconds, "stop after S seconds of frame time")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--dt", o.dt, "frame time of a headless run in seconds (default 1/60)")
        ->check(CLI::Range(1e-4, 1.0));
    app.add_option("--prefs", o.prefsFile, "preference store file (default: user data folder)");
    app.add_option("--set-pref", prefs, "store KEY=VALUE before the first scene (s:TEXT for text)")
        ->allow_extra_args(false);
    app.add_option("--seed", seed, "seed of the random generator")->check(CLI::NonNegativeNumber);
    app.add_option("--log-level", o.logLevel, "trace, debug, info, warn, error or off")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "warning", "error", "off"}));
    app.add_option("--dump", o.dumpFile, "write the state as JSON at exit (FILE or - for stdout)");
    app.add_option("--data", o.dataDir, "the game's data folder");
    app.add_option("--script", o.scriptFile, "timed input for a headless run (JSON)");
    app.add_flag("--autopilot", o.autopilot, "let the autopilot play the running level");
    app.add_option("--autopilot-levels", autopilotLevels,
                   "with --autopilot from the first scene: stop after N levels")
        ->check(CLI::PositiveNumber);
    app.add_option("--front-end", o.frontEnd, "menu front end: page-list or state-driven")
        ->check(CLI::IsMember({"page-list", "state-driven"}));
    app.add_option("--screenshot", o.screenshotFile, "write a PNG of the window");
    app.add_option("--at-frame", o.screenshotFrame, "frame of the --screenshot (default 60)")
        ->check(CLI::NonNegativeNumber);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::CallForVersion& e) {
        std::cout << e.what() << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "schoolrun: " << e.what() << " (see --help)\n";
        return 2;
    }
    if (frames >= 0) o.frames = frames;
    if (seconds >= 0) o.seconds = seconds;
    if (autopilotLevels > 0) o.autopilotLevels = autopilotLevels;
    if (seed >= 0) o.seed = static_cast<unsigned long long>(seed);
    if (!size.empty() && !ParseWindowSize(size, o.width, o.height)) {
        std::cerr << "schoolrun: --size expects WxH, for example 1280x720, got \"" << size
                  << "\"\n";
        return 2;
    }
    if (o.fullscreen && o.windowed) {
        std::cerr << "schoolrun: --fullscreen and --windowed exclude each other\n";
        return 2;
    }
    for (const std::string& p : prefs) {
        PrefAssignment a;
        std::string err;
        if (!ParsePrefAssignment(p, a, err)) {
            std::cerr << "schoolrun: " << err << "\n";
            return 2;
        }
        o.setPrefs.push_back(std::move(a));
    }
    return -1;
}

}  // namespace sr
