#pragma once
// A 1280x720 window over a fresh world for the window benchmarks, with the clocks they
// read: a frame's wall time and the CPU time of every thread of the process.
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "platform/backends/RenderHost.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/settings/PlayerSettings.h"

namespace sr::bench {

using Clock = std::chrono::steady_clock;

inline double MsSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// CPU time of every thread of the process, the rasterizer's included: the work a frame
// costs, which a busy machine stretches less than it stretches the wall clock.
inline double ProcessCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

struct LevelWindow {
    std::unique_ptr<PrefStore> prefs = PrefStore::Open(":memory:");
    std::unique_ptr<World> world;
    RenderHost host;
    std::string error;

    bool Open() {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) return Fail("no display");
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        Log::SetConsoleEnabled(false);
        Statics::ResetAll();
        Prefs::SetStore(prefs.get());
        // SR_BENCH_SHADOWS=Auto|None|Hard|Soft plays with that choice of the player's.
        if (const char* sh = std::getenv("SR_BENCH_SHADOWS"); sh && *sh)
            PlayerSettings::Current().shadows = sh;
        world = std::make_unique<World>();
        World::setCurrent(world.get());
        WindowOptions wo;
        wo.width = 1280;
        wo.height = 720;
        wo.vsync = false;
        if (!host.StartWindowed(*world, wo)) return Fail("no OpenGL 3.3");
        return true;
    }
    bool Fail(std::string why) {
        error = std::move(why);
        return false;
    }
    // A clear of colour and depth and a swap: what a frame costs with nothing in it.
    double FloorMs(int frames, double* cpuMs = nullptr) {
        auto t0 = Clock::now();
        double c0 = ProcessCpuMs();
        for (int i = 0; i < frames; ++i) {
            host.PumpEvents();
            glClearColor(0.1f, 0.1f, 0.1f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glFinish();
            host.Present();
            host.ShowPending();
        }
        if (cpuMs) *cpuMs = (ProcessCpuMs() - c0) / frames;
        return MsSince(t0) / frames;
    }
    // One frame as the game's loop runs it: the rasterizer finishes it while the next
    // one steps, so a run of frames times what the player sees.
    void Frame() {
        host.PumpEvents();
        world->Step(1.0f / 60.0f);
        host.Present();
    }
    ~LevelWindow() {
        host.Shutdown();
        world.reset();
        World::setCurrent(nullptr);
        Prefs::SetStore(nullptr);
    }
};

}  // namespace sr::bench
