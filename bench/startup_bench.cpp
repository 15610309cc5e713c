// Start to first frame, as a player meets it: the real binary started as a new process
// that runs one frame and leaves (--frames 1), timed from the spawn to its end, wall and
// CPU (the child's user and system time, every thread). The first scene is what a
// player sees first; City1 level 20 is the heaviest level to build. Window runs need a
// display (xvfb-run) and are skipped without one.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
    double wallMs = 0, cpuMs = 0;
    int status = -1;
};

// Keeps the run's save file and log out of the user's folders.
Run Spawn(const std::vector<std::string>& args, const fs::path& home) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        if (v.rfind("XDG_STATE_HOME=", 0) != 0 && v.rfind("XDG_DATA_HOME=", 0) != 0 &&
            v.rfind("XDG_CONFIG_HOME=", 0) != 0)
            env.push_back(v);
    }
    for (const char* k : {"XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        env.push_back(std::string(k) + "=" + (home / k).string());
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    Run r;
    auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), envp.data()) != 0) {
        posix_spawn_file_actions_destroy(&quiet);
        return r;
    }
    struct rusage use {};
    wait4(pid, &r.status, 0, &use);
    r.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    r.cpuMs = ms(use.ru_utime) + ms(use.ru_stime);
    posix_spawn_file_actions_destroy(&quiet);
    return r;
}

void StartToFirstFrame(benchmark::State& state, bool window, bool level) {
    if (window && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    const fs::path home =
        fs::temp_directory_path() / ("schoolrun_bench_start_" + std::to_string(getpid()));
    fs::create_directories(home);
    std::vector<std::string> args = {SR_BINARY, "--frames", "1", "--prefs",
                                     (home / "prefs.db").string()};
    if (window) {
        args.insert(args.end(), {"--windowed", "--size", "1280x720"});
    } else {
        args.push_back("--headless");
    }
    if (level) args.insert(args.end(), {"--scene", "City1", "--set-pref", "SelectedLevel=20"});
    // The first run also writes the player's files and any cache: not a start the
    // player makes every time.
    Spawn(args, home);
    double wall = 0, cpu = 0;
    long runs = 0;
    for (auto _ : state) {
        Run r = Spawn(args, home);
        if (!WIFEXITED(r.status) || WEXITSTATUS(r.status) != 0) {
            state.SkipWithError("the game did not run to its first frame");
            break;
        }
        state.SetIterationTime(r.wallMs / 1e3);
        wall += r.wallMs;
        cpu += r.cpuMs;
        ++runs;
    }
    if (runs) {
        state.counters["wall_ms"] = wall / static_cast<double>(runs);
        state.counters["cpu_ms"] = cpu / static_cast<double>(runs);
    }
    std::error_code ec;
    fs::remove_all(home, ec);
}

void BM_StartHeadlessFirstScene(benchmark::State& s) { StartToFirstFrame(s, false, false); }
void BM_StartHeadlessCityLevel20(benchmark::State& s) { StartToFirstFrame(s, false, true); }
void BM_StartWindowFirstScene(benchmark::State& s) { StartToFirstFrame(s, true, false); }
void BM_StartWindowCityLevel20(benchmark::State& s) { StartToFirstFrame(s, true, true); }
BENCHMARK(BM_StartHeadlessFirstScene)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartHeadlessCityLevel20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartWindowFirstScene)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartWindowCityLevel20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
