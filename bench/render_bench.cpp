// Cost of drawing a desktop frame with OpenGL at 540 x 960, held against the 16.7 ms budget of
// 60 Hz (`budget_ratio` is the frame's wall time over 16.7 ms; the goal is 0.25 or less with
// Mesa's software driver under Xvfb).
//
// FightFrame: the whole game, played by the scripted player until a fish is on and then held in
// that frame of the fight (the underwater view with the lake floor, the hooked fish in its skin,
// its bubbles and line, the fight meter and the HUD over it): each iteration draws the scene as it
// stands and shows it, the world not stepped.
// DesktopFrame: one frame of a small made-up lake (events, the world's step, the drawing).
//
// Needs a display: run it under `xvfb-run -a`; without one it says so and measures nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/autoplay.h"
#include "app/desktop/desktop_front_end.h"
#include "app/game_host.h"
#include "bench/bench_folder.h"
#include "core/game_manager_script.h"
#include "core/game_state.h"
#include "engine/camera.h"
#include "engine/light.h"
#include "engine/line_renderer.h"
#include "engine/particle_system.h"
#include "engine/renderer.h"
#include "engine/ui_canvas.h"
#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_text.h"
#include "engine/world.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 60.0;

engine::Handle<engine::Renderer> Shape(engine::World& world, engine::RenderShape shape,
                                       glm::vec3 at, glm::vec3 scale, glm::vec4 colour) {
    auto r = world.CreateObject("Shape")->AddComponent<engine::Renderer>();
    r->SetShape(shape);
    r->material().color = colour;
    r->transform().SetPosition(at);
    r->transform().SetLocalScale(scale);
    return r;
}

void BuildLake(engine::World& world) {
    auto camera = world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    camera->transform().SetPosition({0.0f, 3.0f, -4.0f});
    camera->transform().LookAt({0.0f, 0.0f, 20.0f});
    world.CreateObject("Sun")->AddComponent<engine::Light>()->transform().SetEulerAngles(
        {50.0f, 30.0f, 0.0f});
    engine::RenderSettings& fog = world.renderSettings();
    fog.fog = true;
    fog.fogColor = {0.7f, 0.75f, 0.8f, 1.0f};
    fog.fogEndDistance = 120.0f;
    Shape(world, engine::RenderShape::Plane, {0, 0, 60}, {300, 1, 150}, {0.1f, 0.35f, 0.5f, 1});
    for (int i = 0; i < 6; ++i) {
        Shape(world, engine::RenderShape::Box, {-60.0f + i * 24.0f, 4.0f, 120.0f},
              {20.0f, 8.0f + i, 10.0f}, {0.2f, 0.45f, 0.2f, 1.0f});
    }
    Shape(world, engine::RenderShape::Mesh, {1, -1, 12}, {1.5f, 0.6f, 0.6f}, {0.4f, 0.5f, 0.2f, 1});
    Shape(world, engine::RenderShape::Sphere, {0, 0.1f, 10}, {0.3f, 0.3f, 0.3f},
          {1, 0.2f, 0.1f, 1});
    auto line = world.CreateObject("Line")->AddComponent<engine::LineRenderer>();
    line->SetPositions({{0.5f, 2.0f, -2.0f}, {0.3f, 1.5f, 4.0f}, {0.0f, 0.1f, 10.0f}});
    line->SetWidth(0.02f, 0.02f);
    auto splash = world.CreateObject("Splash");
    splash->transform().SetPosition({0, 0.1f, 10});
    auto particles = splash->AddComponent<engine::ParticleSystem>();
    particles->SetRateOverTime(60.0f);

    auto canvasObject = world.CreateObject("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    auto header = world.CreateObject("Header", canvasObject);
    auto headerRect = header->AddComponent<engine::RectTransform>();
    headerRect->SetSizeDelta({1080, 200});
    headerRect->SetAnchoredPosition({0, 860});
    header->AddComponent<engine::Image>()->SetColor({0.1f, 0.1f, 0.2f, 0.8f});
    for (int i = 0; i < 6; ++i) {
        auto button = world.CreateObject("Button", canvasObject);
        auto rect = button->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({300, 120});
        rect->SetAnchoredPosition({-350.0f + (i % 3) * 350.0f, -700.0f + (i / 3) * 160.0f});
        button->AddComponent<engine::Image>()->SetColor({0.9f, 0.6f, 0.1f, 1});
        auto label = world.CreateObject("Label", button);
        label->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 120});
        auto text = label->AddComponent<engine::Text>();
        text->SetText("Button " + std::to_string(i));
        text->SetFontSize(44);
        text->SetAlignment(engine::TextAlignment::MiddleCenter);
    }
}

void BM_DesktopFrame(benchmark::State& state) {
    engine::World world;
    BuildLake(world);
    desktop::DesktopOptions options;
    options.renderDriver = "software";
    options.realTimeClock = false;
    options.pace = false;
    desktop::DesktopFrontEnd frontEnd(world, options);
    if (!frontEnd.Open()) {
        state.SkipWithError(("no window: " + frontEnd.error()).c_str());
        return;
    }
    double wallMs = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(frontEnd.RunFrame());
        wallMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
    }
    const double perFrame = wallMs / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = perFrame;
    state.counters["fps"] = 1000.0 / perFrame;
    state.counters["budget_ratio"] = perFrame / kBudgetMs;
}
BENCHMARK(BM_DesktopFrame)->Unit(benchmark::kMillisecond);

// Game time the scripted player has to hook a fish (casts, misses, strikes).
constexpr int kFramesToAFight = 60 * 600;
// Frames into the fight before measuring: the fish swims off and the meter is up.
constexpr int kFightFrames = 45;

bool Fighting() {
    return GameManagerScript::gameState == GAME_STATE_FIGHT_FISH_RUN;
}

void BM_FightFrame(benchmark::State& state) {
    const BenchFolder folder("render");
    app::GameHost host({folder.path(), {}});
    std::string error;
    if (!host.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // The scripted player plays until a fish is on: the frame drawn is one of its fight.
    app::Autoplay player(host);
    for (int frame = 0; frame < kFramesToAFight && !Fighting(); ++frame) {
        player.BeforeFrame();
        host.Step();
    }
    if (!Fighting()) {
        state.SkipWithError("the scripted player never hooked a fish");
        return;
    }
    desktop::DesktopOptions options;
    options.renderDriver = "software";
    options.realTimeClock = false;
    options.pace = false;
    desktop::DesktopFrontEnd frontEnd(host.world(), options);
    if (!frontEnd.Open()) {
        state.SkipWithError(("no window: " + frontEnd.error()).c_str());
        return;
    }
    // The fish swims into its fight and every texture and model is made before measuring.
    for (int i = 0; i < kFightFrames && Fighting(); ++i) {
        player.BeforeFrame();
        frontEnd.RunFrame();
    }
    double wallMs = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frontEnd.DrawAndShow();
        wallMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
    }
    const double perFrame = wallMs / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = perFrame;
    state.counters["budget_ratio"] = perFrame / kBudgetMs;
    state.counters["still_fighting"] = Fighting() ? 1.0 : 0.0;
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::puts("render_bench: no display; run it under xvfb-run -a. Nothing measured.");
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
