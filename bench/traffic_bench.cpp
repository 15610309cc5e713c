// The cost of the traffic's look-ahead: one physics step of a road full of traffic cars,
// each casting its three rays, against the same cars without the look-ahead.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "gameplay/AI_behaviourCar.h"
#include "gameplay/StaticVAriables.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"

namespace {

using namespace sr;
using nlohmann::json;

// `n` cars on parallel lanes, every tenth one stopped by a wall across its lane.
json Road(int n, bool lookAhead) {
    // The ground box is 1 high and centred at y = -0.5, so its top is at 0. Car bodies, 1 high at
    // y = 0.6, clear it by 0.1.
    json objects = json::array();
    objects.push_back({{"name", "Ground"},
                       {"position", {0, -0.5, 0}},
                       {"components", json::array({{{"type", "BoxCollider"},
                                                    {"size", {n * 4.0 + 10, 1, 400}}}})}});
    // Lanes are 4 apart and bodies 2 wide. A wall 3 wide reaches 1.5 to each side, short of the
    // neighbouring body's edge at 3, so it blocks its own lane only.
    for (int i = 0; i < n; ++i) {
        const double x = i * 4.0;
        json comps =
            json::array({{{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}},
                         {{"type", "PathMover"},
                          {"points", {{x, 0.6, -150}, {x, 0.6, 150}}},
                          {"speed", 8},
                          {"loopType", "loop"}}});
        // This component is the only difference between the two variants. Its reference finds the
        // child by path, such as Car7/Origin, so it must match the names given below.
        if (lookAhead)
            comps.push_back({{"type", "AI_behaviourCar"},
                             {"_origin", {{"ref", "Car" + std::to_string(i) + "/Origin"}}}});
        // The body reaches z = 2 and Origin sits at 2.2, so a ray that starts there and points
        // forward begins outside the car's own collider.
        objects.push_back(
            {{"name", "Car" + std::to_string(i)},
             {"position", {x, 0.6, -150}},
             {"components", comps},
             {"children",
              json::array(
                  {{{"name", "Body"},
                    {"components", json::array({{{"type", "BoxCollider"}, {"size", {2, 1, 4}}}})}},
                   {{"name", "Origin"}, {"position", {0, 0.3, 2.2}}}})}});
        // Walls are added in both variants, keeping the collider count equal: 20 cars get two, in
        // the lanes of cars 0 and 10.
        if (i % 10 == 0)
            objects.push_back(
                {{"name", "Wall" + std::to_string(i)},
                 {"position", {x, 1, -120}},
                 {"components", json::array({{{"type", "BoxCollider"}, {"size", {3, 2, 0.5}}}})}});
    }
    return {{"objects", objects}};
}

void TrafficStep(benchmark::State& state, bool lookAhead) {
    Log::SetConsoleEnabled(false);
    World w;
    World::setCurrent(&w);
    // This static outlives the world, which is why Reset is called at the end.
    StaticVAriables::mGameState = eGAME_STATE::GamePlay;
    const int n = static_cast<int>(state.range(0));
    // A non-empty result means the load failed. The skipped state makes the timed loop run zero
    // times, and control still reaches the cleanup at the end.
    if (!w.sceneManager().LoadSceneFromJson(Road(n, lookAhead), "Road", "Road.json").empty())
        state.SkipWithError("the road did not load");
    // Five untimed steps, 0.1 of simulated time, keep the work of the first steps out of the
    // result.
    for (int i = 0; i < 5; ++i) w.Step(0.02f);
    for (auto _ : state) w.Step(0.02f);  // one physics step and one frame
    // Counts one item per car per step, so the rates for 20, 100 and 400 cars can be compared
    // directly.
    state.SetItemsProcessed(state.iterations() * n);
    World::setCurrent(nullptr);
    StaticVAriables::Reset();
}

void BM_TrafficWithLookAhead(benchmark::State& s) { TrafficStep(s, true); }
void BM_TrafficWithoutLookAhead(benchmark::State& s) { TrafficStep(s, false); }

// Each argument becomes n. Both variants use the same sizes, so subtracting matching rows gives
// the cost of the look-ahead.
BENCHMARK(BM_TrafficWithLookAhead)->Arg(20)->Arg(100)->Arg(400);
BENCHMARK(BM_TrafficWithoutLookAhead)->Arg(20)->Arg(100)->Arg(400);

}  // namespace
