// One 1280x720 frame of a city block: 2,000 static boxes, 30 moving cars, the bus and
// a HUD, under whatever GL the display offers (Xvfb + Mesa's llvmpipe in CI). Reports
// draw calls, CPU submit time and the whole frame time (glFinish included).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/backends/GlRenderer.h"
#include "platform/backends/RenderHost.h"
#include "platform/core/Application.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Statics.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderQueue.h"

namespace sr {
namespace {

// Assembles worlds out of coloured mesh parts and times two workloads on them: whole GL frames of
// a city, and the CPU-side gathering of render items with no window at all. City does its setup in
// its constructor, window first, then scene, then one untimed step, and raises ok only when all of
// that succeeded, so the frame benchmark must test ok before using it. Both benchmarks make their
// own world the current one and clear that global pointer again before the world is destroyed.
GameObject* Part(World& w, const char* name, Transform* parent, Vector3 pos, Vector3 scale,
                 Color color, MeshKind mesh = MeshKind::Box) {
    // Position and scale are local, so a part given a parent rides along when the parent moves,
    // while a null parent places it directly in the world.
    GameObject* go = w.CreateGameObject(name, parent);
    go->transform()->setLocalPosition(pos);
    go->transform()->setLocalScale(scale);
    auto* mr = go->AddComponent<MeshRenderer>();
    mr->mesh = mesh;
    mr->material.color = color;
    return go;
}

// The world owns the objects, so cars holds plain pointers that are valid only as long as world
// lives. Because host is declared after world, it is also destroyed before it.
struct City {
    std::unique_ptr<World> world;
    RenderHost host;
    std::vector<GameObject*> cars;
    bool ok = false;

    // Each early return leaves ok false. The object still counts as constructed, so the destructor
    // runs and calls Shutdown even on a host that was never started.
    City() {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) return;
        // The final 0 keeps a value already in the environment, so a run can choose another
        // setting by exporting it. It has to be set before the window creates its GL context.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        Statics::ResetAll();
        world = std::make_unique<World>();
        World::setCurrent(world.get());
        WindowOptions wo;
        wo.width = 1280;
        wo.height = 720;
        // With vsync on, the swap would wait for the display's refresh and hide the real cost of a
        // frame.
        wo.vsync = false;
        if (!host.StartWindowed(*world, wo)) return;
        World& w = *world;
        // The demo scene's HUD and on-screen controls over the city.
        nlohmann::json city = {{"objects", nlohmann::json::array()}};
        // A missing or malformed file does not throw: parse returns a discarded value, is_object
        // is false, and the city is built without the HUD.
        std::ifstream demo(w.dataDir() + "/scenes/Demo.json");
        auto doc = nlohmann::json::parse(demo, nullptr, false);
        if (doc.is_object())
            for (auto& o : doc["objects"])
                if (o.value("name", "") == "HUD" || o.value("name", "") == "CarControls")
                    city["objects"].push_back(o);
        if (!w.sceneManager().LoadSceneFromJson(city, "City").empty()) return;

        GameObject* cam = w.CreateGameObject("Camera");
        cam->setTag("MainCamera");
        cam->transform()->setLocalPosition({0, 6, -16});
        cam->transform()->setLocalEulerAngles({12, 0, 0});
        auto* c = cam->AddComponent<Camera>();
        // The block rows run on to z = 99 * 14 - 20 = 1366, so a far plane at 600 leaves the more
        // distant ones out of the camera's reach.
        c->farClipPlane = 600;
        GameObject* sun = w.CreateGameObject("Sun");
        sun->transform()->setLocalEulerAngles({50, -30, 0});
        auto* light = sun->AddComponent<Light>();
        // SR_BENCH_SHADOWS=None|Hard|Soft compares the costs of the shadow kinds.
        if (const char* s = std::getenv("SR_BENCH_SHADOWS"))
            light->shadows = std::string(s) == "None"   ? LightShadows::None
                             : std::string(s) == "Hard" ? LightShadows::Hard
                                                        : LightShadows::Soft;

        // The ground takes shadows but casts none, as in the game's scenes.
        Part(w, "Ground", nullptr, {0, -0.05f, 150}, {600, 0.1f, 600}, {0.4f, 0.65f, 0.3f})
            ->GetComponent<MeshRenderer>()
            ->castShadows = false;
        // 2,000 boxes: blocks of buildings on a grid either side of the avenue.
        int n = 0;
        // Only n ends the outer loop. A row holds 20 boxes, 21 columns less the avenue, so 2,000
        // boxes take 100 rows, gz 0 to 99.
        for (int gz = 0; n < 2000; ++gz)
            for (int gx = -10; gx <= 10 && n < 2000; ++gx) {
                // Column 0 is the avenue. It is skipped without counting, so it does not reduce
                // the total.
                if (gx == 0) continue;
                float h = 6.0f + static_cast<float>((gx * 7 + gz * 13) % 5) * 4.0f;
                Part(w, "Block", nullptr, {gx * 14.0f, h * 0.5f, gz * 14.0f - 20.0f}, {10, h, 10},
                     {0.6f + 0.05f * static_cast<float>(gx % 4), 0.55f, 0.5f});
                ++n;
            }
        // Even cars stand at x = 2 and odd ones at x = -2, each 8 further on than the last: car 0
        // at z = 10, car 29 at z = 242. Each has six parts, 180 in all.
        for (int i = 0; i < 30; ++i) {
            GameObject* car = w.CreateGameObject("Car");
            car->transform()->setLocalPosition({i % 2 ? -2.0f : 2.0f, 0, 10.0f + i * 8.0f});
            Transform* t = car->transform();
            Part(w, "Body", t, {0, 0.75f, 0}, {1.8f, 0.8f, 4.2f}, {0.8f, 0.2f, 0.2f});
            Part(w, "Cabin", t, {0, 1.45f, -0.2f}, {1.6f, 0.6f, 2.2f}, {0.2f, 0.25f, 0.3f});
            // The parity of k picks the side and k < 2 the front axle: k = 1 gives (0.85, 0.35,
            // 1.4), k = 2 gives (-0.85, 0.35, -1.4).
            for (int k = 0; k < 4; ++k) {
                GameObject* wh =
                    Part(w, "Wheel", t, {k % 2 ? 0.85f : -0.85f, 0.35f, k < 2 ? 1.4f : -1.4f},
                         {0.7f, 0.25f, 0.7f}, {0.08f, 0.08f, 0.08f}, MeshKind::Cylinder);
                // The quarter turn about Z swings the wheel's local Y, scaled to 0.25, across the
                // car, so that scale becomes its width.
                wh->transform()->setLocalEulerAngles({0, 0, 90});
            }
            // Only the root is kept, since moving it carries the six parts.
            cars.push_back(car);
        }
        GameObject* bus = w.CreateGameObject("Bus");
        bus->transform()->setLocalPosition({2.2f, 0, 0});
        Transform* bt = bus->transform();
        Part(w, "Body", bt, {0, 1.75f, 0}, {2.5f, 2.3f, 11}, {0.96f, 0.7f, 0});
        // Seven windows a side, 1.35 apart from z = -4.3 to 3.8. Their x of 1.26 lies just past
        // half the body's 2.5 width, so the body does not cover them.
        for (int i = 0; i < 14; ++i)
            Part(w, "Window", bt, {i < 7 ? -1.26f : 1.26f, 2.45f, -4.3f + (i % 7) * 1.35f},
                 {0.04f, 0.75f, 1.1f}, {0.17f, 0.24f, 0.31f});
        for (int k = 0; k < 4; ++k) {
            GameObject* wh =
                Part(w, "Wheel", bt, {k % 2 ? 1.1f : -1.1f, 0.5f, k < 2 ? 3.9f : -3.3f},
                     {1, 0.4f, 1}, {0.08f, 0.08f, 0.08f}, MeshKind::Cylinder);
            wh->transform()->setLocalEulerAngles({0, 0, 90});
        }
        // An untimed step keeps the scene's first update out of the measured frames.
        w.Step(1.0f / 60.0f);
        ok = true;
    }
    // Members are destroyed after this body, so the host shuts down while the world it was started
    // with still exists.
    ~City() {
        host.Shutdown();
        World::setCurrent(nullptr);
    }
};

void BM_CityFrame(benchmark::State& state) {
    City city;
    if (!city.ok) {
        // SkipWithError only marks the run. The return is what keeps the code below from using a
        // half-built city.
        state.SkipWithError("no display or no OpenGL 3.3");
        return;
    }
    double submit = 0, submitWall = 0;
    int frames = 0;
    RenderStats last;
    for (auto _ : state) {
        // Moving every car keeps 30 transform hierarchies changing, so no frame repeats the one
        // before.
        for (GameObject* car : city.cars) car->transform()->Translate({0, 0, 0.1f});
        city.host.PumpEvents();
        city.world->Step(1.0f / 60.0f);
        // Blocks until GL has carried out everything issued so far. Without it, drawing still in
        // progress could be charged to a later iteration.
        glFinish();
        city.host.Present();
        last = city.host.renderer()->stats();
        submit += last.submitMs;
        submitWall += last.submitWallMs;
        ++frames;
    }
    // The three counts describe the last frame only, while the submit times below are means over
    // all frames.
    state.counters["draw_calls"] = last.drawCalls;
    state.counters["objects_drawn"] = last.instances;
    state.counters["shadow_casters"] = last.shadowCasters;
    state.counters["submit_cpu_ms"] = frames ? submit / frames : 0;
    state.counters["submit_wall_ms"] = frames ? submitWall / frames : 0;
}
BENCHMARK(BM_CityFrame)->Unit(benchmark::kMillisecond);

// What the renderer gathers each frame, without GL: 2,000 still boxes, 30 cars of six
// parts driving, and as many objects again turned off (the levels not played). With
// range(0) = 1 a lamp blinks every frame, so the kept lists are found again each time.
void BM_GatherRenderItems(benchmark::State& state) {
    Statics::ResetAll();
    World w;
    World::setCurrent(&w);
    // The props below keep their own active flag and are off only through this parent.
    GameObject* off = w.CreateGameObject("OtherLevels");
    off->SetActive(false);
    for (int i = 0; i < 2000; ++i) {
        // Integer division makes a grid of 40 columns and 50 rows: i = 41 gives x = 1, z = 1.
        const auto x = static_cast<float>(i % 40), z = static_cast<float>(i / 40);
        Part(w, "Block", nullptr, {x * 14.0f, 3, z * 14.0f}, {10, 6, 10}, {0.6f, 0.55f, 0.5f});
        Part(w, "Prop", off->transform(), {x, 0, z}, {1, 1, 1}, {0.3f, 0.3f, 0.3f});
    }
    std::vector<Transform*> cars;
    for (int i = 0; i < 30; ++i) {
        GameObject* car = w.CreateGameObject("Car");
        for (int k = 0; k < 6; ++k)
            Part(w, "Part", car->transform(), {0, 0.5f, static_cast<float>(k)}, {1, 1, 1},
                 {0.8f, 0.2f, 0.2f});
        cars.push_back(car->transform());
    }
    // The lamp exists in both variants, so they differ only in whether it is toggled.
    GameObject* lamp = Part(w, "Lamp", nullptr, {0, 5, 0}, {1, 1, 1}, {1, 1, 0});
    const bool blink = state.range(0) != 0;
    // Kept outside the loop so that its storage can be reused from one pass to the next.
    std::vector<RenderItem> items;
    for (auto _ : state) {
        for (Transform* car : cars) car->Translate({0, 0, 0.1f});
        if (blink) lamp->SetActive(!lamp->activeSelf());
        GatherRenderItems(w, items);
        benchmark::DoNotOptimize(items.data());
    }
    // Active parts come to 2,000 + 30 * 6 + 1 = 2,181, or one fewer when the last toggle left the
    // lamp off.
    state.counters["items"] = static_cast<double>(items.size());
    World::setCurrent(nullptr);
}
BENCHMARK(BM_GatherRenderItems)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sr
