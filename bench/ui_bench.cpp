// Event-system costs over a page of 200 elements: a level page of 100 buttons, each an
// image with a caption, on one canvas, with a second canvas of HUD controls above it.
#include <benchmark/benchmark.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using namespace sr;

struct Page {
    World world;
    int clicks = 0;
    Connection conn;
    Vector2 lastButton{0, 0};

    Page() {
        Log::SetConsoleEnabled(false);
        Screen::SetSize(1280, 720);
        World::setCurrent(&world);
        GameObject* canvas = world.CreateGameObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* page = world.CreateGameObject("LevelPage", canvas->transform());
        page->AddComponent<RectTransform>()->setSizeDelta({1920, 1080});
        page->AddComponent<Image>();
        // 99 buttons in a grid + the background = 100 images, and 99 captions + 1 title.
        for (int i = 0; i < 99; ++i) {
            GameObject* b =
                world.CreateGameObject("Level" + std::to_string(i + 1), page->transform());
            auto* rt = b->AddComponent<RectTransform>();
            rt->setSizeDelta({150, 90});
            rt->setAnchoredPosition({-800.0f + 170.0f * static_cast<float>(i % 10),
                                     400.0f - 100.0f * static_cast<float>(i / 10)});
            b->AddComponent<Image>();
            auto* button = b->AddComponent<Button>();
            if (i == 0) conn = button->clicked.Subscribe([this](Button&) { ++clicks; });
            GameObject* label = world.CreateGameObject("Label", b->transform());
            label->AddComponent<RectTransform>()->setSizeDelta({150, 90});
            label->AddComponent<Text>()->setText(std::to_string(i + 1));
        }
        GameObject* title = world.CreateGameObject("Title", page->transform());
        title->AddComponent<RectTransform>();
        title->AddComponent<Text>()->setText("Select level");
        world.Step(1.0f / 60.0f);
        lastButton = RectTransform::Of(world.Find("Canvas/LevelPage/Level99"))->screenCenter();
    }
    ~Page() { World::setCurrent(nullptr); }
};

// One press (down and up, each a hit test over the page) on the first button, which
// lies at the back of the hit order.
void BM_PressOnPageOf200(benchmark::State& state) {
    Page p;
    auto& es = p.world.system<EventSystem>();
    Vector2 first = RectTransform::Of(p.world.Find("Canvas/LevelPage/Level1"))->screenCenter();
    for (auto _ : state) es.Press(first);
    if (p.clicks != static_cast<int>(state.iterations())) state.SkipWithError("presses were lost");
}
BENCHMARK(BM_PressOnPageOf200)->Unit(benchmark::kMicrosecond);

// One hit test alone.
void BM_RaycastPageOf200(benchmark::State& state) {
    Page p;
    auto& es = p.world.system<EventSystem>();
    for (auto _ : state) benchmark::DoNotOptimize(es.Raycast(p.lastButton));
}
BENCHMARK(BM_RaycastPageOf200)->Unit(benchmark::kMicrosecond);

// The layout pass that keeps transforms in line with the screen, run in full (a frame
// where something in the interface changed).
void BM_LayoutPassPageOf200(benchmark::State& state) {
    Page p;
    auto& es = p.world.system<EventSystem>();
    for (auto _ : state) es.LayoutPass(true);
}
BENCHMARK(BM_LayoutPassPageOf200)->Unit(benchmark::kMicrosecond);

// The same pass on a frame where nothing changed: most frames of play.
void BM_LayoutPassUnchangedPageOf200(benchmark::State& state) {
    Page p;
    auto& es = p.world.system<EventSystem>();
    es.LayoutPass();
    for (auto _ : state) es.LayoutPass();
}
BENCHMARK(BM_LayoutPassUnchangedPageOf200)->Unit(benchmark::kMicrosecond);

}  // namespace
