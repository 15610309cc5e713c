// Frame dispatch and delayed-call costs of the engine core.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

namespace {

using namespace sr;

class Empty : public Behaviour {
  public:
    void Update() override { benchmark::ClobberMemory(); }
    void Tick() {}
    static void Describe(TypeInfo<Empty>& t) { t.method("Tick", &Empty::Tick); }
};
// A second kind, mixed in as the plain loop below mixes its two, so neither loop's
// calls are all to one function.
class EmptyToo : public Behaviour {
  public:
    int n = 0;
    void Update() override {
        ++n;
        benchmark::ClobberMemory();
    }
    static void Describe(TypeInfo<EmptyToo>&) {}
};
// The benchmark's own types, registered when the program starts.
const bool kEmptyRegistered = TypeRegistry::Get().Register<Empty>("Empty");
const bool kEmptyTooRegistered = TypeRegistry::Get().Register<EmptyToo>("EmptyToo");

constexpr int kCount = 10000;

// The same work without the engine: a vector of objects and a virtual call each.
struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct Plain : PlainBase {
    void Update() override { benchmark::ClobberMemory(); }
};
// A second type keeps the compiler from turning the calls into direct ones, so the
// baseline really is a loop of virtual calls.
struct PlainToo : PlainBase {
    int n = 0;
    void Update() override {
        ++n;
        benchmark::ClobberMemory();
    }
};
std::unique_ptr<PlainBase> MakePlain(int i) {
    if (i % 7 == 3) return std::make_unique<PlainToo>();
    return std::make_unique<Plain>();
}

void BM_PlainVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> v;
    for (int i = 0; i < kCount; ++i) v.push_back(MakePlain(i));
    for (auto _ : state)
        for (auto& p : v) p->Update();
}
BENCHMARK(BM_PlainVirtualLoop);

void AddMixed(World& w, int i) {
    GameObject* go = w.CreateGameObject("b");
    if (i % 7 == 3)
        go->AddComponent<EmptyToo>();
    else
        go->AddComponent<Empty>();
}

// The Update pass alone, as the frame runs it.
void BM_UpdatePass10k(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    World w;
    for (int i = 0; i < kCount; ++i) w.CreateGameObject("b")->AddComponent<Empty>();
    w.Step(0.0f);  // Start everything
    for (auto _ : state) w.RunUpdatePassForBenchmark();
}
BENCHMARK(BM_UpdatePass10k);

// The Update pass of the two kinds mixed as the plain loop mixes its two, and that loop,
// timed in turns in one run: x_plain is the pass's time over the loop's.
void BM_UpdatePassAgainstPlain(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    World w;
    for (int i = 0; i < kCount; ++i) AddMixed(w, i);
    w.Step(0.0f);
    std::vector<std::unique_ptr<PlainBase>> v;
    for (int i = 0; i < kCount; ++i) v.push_back(MakePlain(i));
    using Clock = std::chrono::steady_clock;
    double pass = 0, plain = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int r = 0; r < 20; ++r) w.RunUpdatePassForBenchmark();
        auto t1 = Clock::now();
        for (int r = 0; r < 20; ++r)
            for (auto& p : v) p->Update();
        auto t2 = Clock::now();
        pass += std::chrono::duration<double, std::micro>(t1 - t0).count();
        plain += std::chrono::duration<double, std::micro>(t2 - t1).count();
    }
    const double rounds = static_cast<double>(state.iterations()) * 20;
    state.counters["pass_us"] = pass / rounds;
    state.counters["plain_us"] = plain / rounds;
    state.counters["x_plain"] = plain > 0 ? pass / plain : 0;
}
BENCHMARK(BM_UpdatePassAgainstPlain);

// A whole frame (fixed step, Update, routines, delayed calls, LateUpdate, sweep).
void BM_Frame10k(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    World w;
    for (int i = 0; i < kCount; ++i) w.CreateGameObject("b")->AddComponent<Empty>();
    w.Step(1.0f / 60.0f);
    for (auto _ : state) w.Step(1.0f / 60.0f);
}
BENCHMARK(BM_Frame10k);

// A frame while 10,000 delayed calls wait (none falls due).
void BM_Frame10kPendingInvokes(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    World w;
    auto* e = w.CreateGameObject("i")->AddComponent<Empty>();
    for (int i = 0; i < kCount; ++i) e->Invoke("Tick", 1e6f + static_cast<float>(i));
    for (auto _ : state) w.Step(1.0f / 60.0f);
}
BENCHMARK(BM_Frame10kPendingInvokes);

// Scheduling 10,000 delayed calls and running them all in one frame.
void BM_Schedule10kAndFire(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    World w;
    auto* e = w.CreateGameObject("i")->AddComponent<Empty>();
    w.Step(1.0f / 60.0f);
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) e->Invoke("Tick", 0.0f);
        w.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_Schedule10kAndFire);

}  // namespace
namespace {
// Plain objects spread out in memory like scene objects are: the loop's cost then.
void BM_PlainVirtualLoopScattered(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> v;
    std::vector<std::unique_ptr<char[]>> padding;
    for (int i = 0; i < kCount; ++i) {
        v.push_back(MakePlain(i));
        padding.push_back(std::make_unique<char[]>(400));
    }
    for (auto _ : state)
        for (auto& p : v) p->Update();
}
BENCHMARK(BM_PlainVirtualLoopScattered);
}  // namespace
