// The window frame of a real level, as a player sees it: 1280x720, level 20 of the City
// and the Village scene with the HUD, driven by the autopilot, under whatever GL the
// display offers (Xvfb + Mesa's llvmpipe on the reference machine). Beside it, in the
// same window and the same run, the floor every frame pays: a clear and a swap. Each
// level reports its frame, the floor and their ratio.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build-rel/bench/bench_window
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "app/Autopilot.h"
#include "gameplay/LevelManagerScript.h"
#include "platform/backends/GlRenderer.h"
#include "platform/backends/RenderHost.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Statics.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "support/LevelWindow.h"

namespace sr {
namespace {

using bench::Clock;
using bench::LevelWindow;
using bench::MsSince;
using bench::ProcessCpuMs;

// Google Benchmark calls a benchmark several times while it settles on an iteration
// count; the window and the level are built once and kept for the next call.
LevelWindow* Session(const std::string& scene, std::string& error) {
    static std::unique_ptr<LevelWindow> session;
    static std::string loaded;
    if (session && loaded == scene) return session.get();
    session.reset();
    loaded.clear();
    auto w = std::make_unique<LevelWindow>();
    if (!w->Open()) {
        error = w->error;
        return nullptr;
    }
    if (!scene.empty()) {
        Prefs::SetInt("SelectedLevel", 20);
        w->world->system<Autopilot>();
        error = w->world->sceneManager().LoadSceneNow(scene);
        if (!error.empty()) return nullptr;
        // Past the instruction panel and the first upload of textures and text.
        // SR_BENCH_OCCLUSION=0 sends everything in view, to compare against.
        // SR_BENCH_MAPLAYER=0 draws the whole map inset every frame.
        auto off = [](const char* name) {
            const char* v = std::getenv(name);
            return v && std::string(v) == "0";
        };
        if (auto* r = w->host.renderer();
            r && (off("SR_BENCH_OCCLUSION") || off("SR_BENCH_MAPLAYER"))) {
            GraphicsSettings g = r->graphics();
            g.occlusionCulling = !off("SR_BENCH_OCCLUSION");
            g.mapStillLayer = !off("SR_BENCH_MAPLAYER");
            r->setGraphics(g);
        }
        for (int i = 0; i < 90; ++i) w->Frame();
    }
    session = std::move(w);
    loaded = scene;
    return session.get();
}

void BM_ClearAndSwap(benchmark::State& state) {
    std::string error;
    LevelWindow* w = Session("", error);
    if (!w) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) w->FloorMs(1);
}
BENCHMARK(BM_ClearAndSwap)->Unit(benchmark::kMillisecond);

void LevelFrame(benchmark::State& state, const char* scene) {
    std::string error;
    LevelWindow* w = Session(scene, error);
    if (!w) {
        state.SkipWithError(error.c_str());
        return;
    }
    double floorCpu = 0;
    const double floor = w->FloorMs(30, &floorCpu);
    double total = 0, cpu = 0;
    int stillRedraws = 0, mapRedraws = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        double c0 = ProcessCpuMs();
        w->Frame();
        total += MsSince(t0);
        cpu += ProcessCpuMs() - c0;
        stillRedraws += w->host.renderer()->stats().stillShadowsDrawn ? 1 : 0;
        mapRedraws += w->host.renderer()->stats().mapLayerDrawn ? 1 : 0;
    }
    const double n =
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const double frame = total / n, frameCpu = cpu / n;
    const RenderStats& s = w->host.renderer()->stats();
    state.counters["frame_ms"] = frame;
    state.counters["floor_ms"] = floor;
    state.counters["x_floor"] = floor > 0 ? frame / floor : 0;
    state.counters["frame_cpu_ms"] = frameCpu;
    state.counters["floor_cpu_ms"] = floorCpu;
    state.counters["x_floor_cpu"] = floorCpu > 0 ? frameCpu / floorCpu : 0;
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["objects_drawn"] = s.instances;
    state.counters["occluded"] = s.occluded;
    state.counters["shadow_casters"] = s.shadowCasters;
    state.counters["moving_casters"] = s.movingCasters;
    // How often the still casters' shadow map had to be drawn again.
    state.counters["still_redraw_share"] = stillRedraws / n;
    state.counters["map_layer_redraws"] = mapRedraws;
    // SR_BENCH_SHOTS=folder keeps the last frame measured, to set beside another build's.
    if (const char* dir = std::getenv("SR_BENCH_SHOTS"); dir && *dir)
        w->host.SaveScreenshot(std::string(dir) + "/" + scene + "-level20.png");
}

// The same stretch of the drive every run (the game clock is fixed, so frame N shows
// the same picture): SR_BENCH_FRAMES frames after the warm-up, 300 unless set.
benchmark::IterationCount LevelFrames() {
    const char* n = std::getenv("SR_BENCH_FRAMES");
    long v = n ? std::strtol(n, nullptr, 10) : 0;
    return v > 0 ? v : 300;
}

void BM_City1Level20(benchmark::State& s) { LevelFrame(s, "City1"); }
void BM_Village1Level20(benchmark::State& s) { LevelFrame(s, "Village1"); }
BENCHMARK(BM_City1Level20)->Unit(benchmark::kMillisecond)->Iterations(LevelFrames());
BENCHMARK(BM_Village1Level20)->Unit(benchmark::kMillisecond)->Iterations(LevelFrames());

}  // namespace
}  // namespace sr
