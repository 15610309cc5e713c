// What the interface costs a window frame: level 20 of the City and the Village with the
// autopilot at 1280x720, the HUD drawn alone over a cleared screen (no 3D, no world step)
// beside a clear and a swap in the same window, and the level's whole frame with its
// canvases on and off. With LP_NUM_THREADS=0 Mesa's llvmpipe rasterizes on the calling
// thread, so the process CPU time is the rasterizer's single-thread cost.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build-rel/bench/bench_hud
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "app/Autopilot.h"
#include "platform/backends/GlRenderer.h"
#include "platform/backends/UiPainter.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "support/LevelWindow.h"

namespace sr {
namespace {

constexpr int kW = 1280, kH = 720;

struct Meter {
    bench::Clock::time_point wall = bench::Clock::now();
    double cpu = bench::ProcessCpuMs();
    double WallMs() const { return bench::MsSince(wall); }
    double CpuMs() const { return bench::ProcessCpuMs() - cpu; }
};

struct Hud {
    bench::LevelWindow w;
    std::unique_ptr<UiPainter> painter;
    std::string error;
    double submitMs = 0;  // the painter's own CPU time, laying out and handing over

    explicit Hud(const std::string& scene) {
        if (!w.Open()) {
            error = w.error;
            return;
        }
        Prefs::SetInt("SelectedLevel", 20);
        w.world->system<Autopilot>();
        error = w.world->sceneManager().LoadSceneNow(scene);
        if (!error.empty()) return;
        for (int i = 0; i < 90; ++i) w.Frame();  // past the instruction panel
        // A painter of its own over the renderer's textures: the HUD without the 3D.
        painter = std::make_unique<UiPainter>(w.host.renderer()->textures());
        if (!painter->Init(false)) error = "no interface program";
    }
    ~Hud() { painter.reset(); }
    // Each kind of frame is timed whole, its swap included, before the next kind starts.
    void Frame() {
        w.Frame();
        w.host.ShowPending();
    }
    void HudOnly() {
        w.host.PumpEvents();
        glViewport(0, 0, kW, kH);
        glClearColor(0.1f, 0.1f, 0.1f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        timespec t0{}, t1{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t0);
        painter->Draw(*w.world, kW, kH);
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t1);
        submitMs += static_cast<double>(t1.tv_sec - t0.tv_sec) * 1e3 +
                    static_cast<double>(t1.tv_nsec - t0.tv_nsec) * 1e-6;
        glFinish();
        w.host.Present();
        w.host.ShowPending();
    }
    void Floor() { w.FloorMs(1); }
    void ShowCanvases(bool on) {
        for (Canvas* c : w.world->FindObjectsOfType<Canvas>()) c->setEnabled(on);
    }
};

Hud* Session(const std::string& scene, std::string& error) {
    static std::unique_ptr<Hud> session;
    static std::string loaded;
    if (session && loaded == scene) return session.get();
    session.reset();
    auto h = std::make_unique<Hud>(scene);
    if (!h->error.empty()) {
        error = h->error;
        return nullptr;
    }
    session = std::move(h);
    loaded = scene;
    return session.get();
}

template <class F>
void Time(Hud& h, int frames, F&& f, double& wallMs, double& cpuMs) {
    Meter m;
    for (int i = 0; i < frames; ++i) f(h);
    wallMs = m.WallMs() / frames;
    cpuMs = m.CpuMs() / frames;
}

benchmark::IterationCount Frames() {
    const char* n = std::getenv("SR_BENCH_FRAMES");
    long v = n ? std::strtol(n, nullptr, 10) : 0;
    return v > 0 ? v : 200;
}

// One iteration is one round of each kind of frame, so a busy machine slows them alike.
void Level(benchmark::State& state, const char* scene) {
    std::string error;
    Hud* h = Session(scene, error);
    if (!h) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 5; ++i) h->HudOnly();  // the painter's own text and programs
    double sum[8] = {};
    h->submitMs = 0;
    for (auto _ : state) {
        double w = 0, c = 0;
        Time(
            *h, 1, [](Hud& x) { x.Floor(); }, w, c);
        sum[0] += w;
        sum[1] += c;
        Time(
            *h, 1, [](Hud& x) { x.HudOnly(); }, w, c);
        sum[2] += w;
        sum[3] += c;
        Time(
            *h, 1, [](Hud& x) { x.Frame(); }, w, c);
        sum[4] += w;
        sum[5] += c;
        h->ShowCanvases(false);
        Time(
            *h, 1, [](Hud& x) { x.Frame(); }, w, c);
        h->ShowCanvases(true);
        sum[6] += w;
        sum[7] += c;
    }
    const double n = static_cast<double>(state.iterations() > 0 ? state.iterations() : 1);
    const UiStats& s = h->painter->stats();
    state.counters["floor_ms"] = sum[0] / n;
    state.counters["hud_ms"] = (sum[2] - sum[0]) / n;
    state.counters["hud_cpu_ms"] = (sum[3] - sum[1]) / n;
    state.counters["hud_submit_ms"] = h->submitMs / n;
    state.counters["frame_ms"] = sum[4] / n;
    state.counters["frame_cpu_ms"] = sum[5] / n;
    state.counters["no_hud_frame_ms"] = sum[6] / n;
    state.counters["no_hud_frame_cpu_ms"] = sum[7] / n;
    state.counters["hud_draw_calls"] = s.drawCalls;
    state.counters["hud_binds"] = s.textureBinds;
    state.counters["hud_quads"] = s.quads;
    state.counters["hud_kpixels"] = s.pixels / 1000.0;
    state.counters["atlas_pages"] = h->painter->atlas().pages();
}

void BM_City1Hud(benchmark::State& s) { Level(s, "City1"); }
void BM_Village1Hud(benchmark::State& s) { Level(s, "Village1"); }
BENCHMARK(BM_City1Hud)->Unit(benchmark::kMillisecond)->Iterations(Frames());
BENCHMARK(BM_Village1Hud)->Unit(benchmark::kMillisecond)->Iterations(Frames());

}  // namespace
}  // namespace sr
