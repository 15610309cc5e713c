// The tween pass with many tweens running at once, as a busy menu page would have.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"

namespace {

using namespace sr;

// Fills a world with elements that carry one very long tween each, then times either the tween
// system's pass alone or a complete world step. Setup starts the tweens, and for the isolated pass
// one untimed step must follow before the loop calls the system directly. The small component
// defined here receives values through a method looked up by name, so its type is registered
// before any benchmark runs.
class Fader : public Behaviour {
  public:
    // The string is the lookup key and must match the name Setup passes to onUpdate.
    static void Describe(TypeInfo<Fader>& t) { t.method("OnFade", &Fader::OnFade); }
    void OnFade(float v) { alpha = v; }
    float alpha = 0.0f;
};
// A benchmark's own type, registered when the program starts.
const bool kFaderRegistered = TypeRegistry::Get().Register<Fader>("Fader");

enum class Kind { LocalMove, WorldMoveUnderParent, ScaleXY, ValueByName };

void Setup(World& w, int n, Kind kind) {
    GameObject* parent = w.CreateGameObject("Canvas");
    // The offset makes a child's world and local positions differ. With the parent at the origin
    // the two would be equal, and the world-space case would test nothing extra.
    parent->transform()->setPosition({5, 5, 0});
    for (int i = 0; i < n; ++i) {
        // Only the world-move case uses the parent; the other kinds create root objects.
        GameObject* go = w.CreateGameObject(
            "Element", kind == Kind::WorldMoveUnderParent ? parent->transform() : nullptr);
        // A time of 1e6 keeps tweens from ending during the run: at 1/60 per pass, one would need
        // 60 million passes.
        switch (kind) {
            case Kind::LocalMove:
                Tween::MoveTo(go, {100, 50, 0}).local().time(1e6f).loop(LoopType::pingPong);
                break;
            case Kind::WorldMoveUnderParent:
                Tween::MoveTo(go).x(100).time(1e6f).ease(EaseType::spring);
                break;
            case Kind::ScaleXY:
                Tween::ScaleTo(go).x(0.8f).y(0.8f).time(1e6f).ease(EaseType::linear);
                break;
            case Kind::ValueByName:
                // The component goes on the tweened object itself, so that OnFade can be found
                // there.
                go->AddComponent<Fader>();
                Tween::ValueTo(go, 0, 1).time(1e6f).onUpdate("OnFade");
                break;
        }
    }
}

// The kind decides what each tween does, and range(0) how many there are.
void TweenPass(benchmark::State& state, Kind kind) {
    Log::SetConsoleEnabled(false);
    World w;
    World::setCurrent(&w);
    Setup(w, static_cast<int>(state.range(0)), kind);
    w.Step(1.0f / 60.0f);  // joins the new tweens and sets the frame time
    auto& tweens = w.system<TweenSystem>();
    // Calling the pass directly leaves out every other system. No step runs in between, so the
    // passes share the frame time set above.
    for (auto _ : state) tweens.OnAfterInvokes();
    // Read after the loop, so it reports the tweens still held when timing ended.
    state.counters["tweens"] = static_cast<double>(tweens.count());
    World::setCurrent(nullptr);
}

void BM_LocalMove(benchmark::State& s) { TweenPass(s, Kind::LocalMove); }
void BM_WorldMoveUnderParent(benchmark::State& s) { TweenPass(s, Kind::WorldMoveUnderParent); }
void BM_ScaleXY(benchmark::State& s) { TweenPass(s, Kind::ScaleXY); }
void BM_ValueByName(benchmark::State& s) { TweenPass(s, Kind::ValueByName); }

// A whole headless frame around the same 1,000 tweens.
void BM_FrameWithTweens(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    World w;
    World::setCurrent(&w);
    Setup(w, static_cast<int>(state.range(0)), Kind::LocalMove);
    // No step comes before this loop, so its first iteration also takes in the new tweens.
    for (auto _ : state) w.Step(1.0f / 60.0f);
    World::setCurrent(nullptr);
}

}  // namespace

// The argument is the element count, and each element has one tween, so a pass time in
// microseconds divided by 1,000 is the cost per tween.
BENCHMARK(BM_LocalMove)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldMoveUnderParent)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScaleXY)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ValueByName)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);
