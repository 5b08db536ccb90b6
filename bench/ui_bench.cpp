// Cost of the UI walk: one draw-order pass and one hit test over a canvas of popups, buttons and
// labels (17 graphics per popup), to hold against the 16.7 ms frame budget of 60 Hz: the front end
// walks once a frame, and each press and each "is the finger over the UI" question hit-tests
// once. On the development machine 16 popups walk in about 0.06 ms and hit-test in about 0.16 ms,
// around 1 % of the budget.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/ui_button.h"
#include "engine/ui_canvas.h"
#include "engine/ui_image.h"
#include "engine/ui_raycast.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_text.h"
#include "engine/world.h"

namespace {

// `popups` panels, each with a backdrop, eight buttons and eight labels on the buttons.
void BuildCanvas(engine::World& world, int popups) {
    auto canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>()->SetScreenSize({720, 1280});
    for (int p = 0; p < popups; ++p) {
        auto panel = world.CreateObject("Popup" + std::to_string(p), canvas);
        engine::RectTransform::Ensure(*panel)->SetSizeDelta({900, 1400});
        panel->AddComponent<engine::Image>();
        for (int b = 0; b < 8; ++b) {
            auto button = world.CreateObject("Button" + std::to_string(b), panel);
            auto rt = engine::RectTransform::Ensure(*button);
            rt->SetSizeDelta({300, 120});
            rt->SetAnchoredPosition({(b % 2) * 400.0f - 200.0f, (b / 2) * 200.0f - 300.0f});
            button->AddComponent<engine::Image>();
            button->AddComponent<engine::Button>();
            auto label = world.CreateObject("Label", button);
            engine::RectTransform::Ensure(*label);
            label->AddComponent<engine::Text>()->SetText("OK");
        }
    }
}

void BM_DrawOrderWalk(benchmark::State& state) {
    engine::World world;
    BuildCanvas(world, static_cast<int>(state.range(0)));
    int graphics = 0;
    for (auto _ : state) {
        engine::ForEachGraphicInDrawOrder(
            world, [&graphics](engine::Graphic&, const engine::CanvasGroupState&) { ++graphics; });
    }
    benchmark::DoNotOptimize(graphics);
}
BENCHMARK(BM_DrawOrderWalk)->Arg(1)->Arg(4)->Arg(16);

void BM_HitTest(benchmark::State& state) {
    engine::World world;
    BuildCanvas(world, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::RaycastUI(world, {250.0f, 700.0f}));
    }
}
BENCHMARK(BM_HitTest)->Arg(1)->Arg(4)->Arg(16);

}  // namespace

BENCHMARK_MAIN();
