// What one frame of drawing costs on the software renderer (the headless and CI path), and
// how much the text cache saves.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "demo/demo_screen.h"
#include "engine/headless.h"
#include "engine/shapes.h"

namespace {

void BM_EngineDemoFrame(benchmark::State& state) {
    engine::HeadlessPlatform hp;
    demo::DemoScreen screen(hp.platform());
    for (auto _ : state) {
        hp.canvas().clear();
        screen.update(1.0 / 60);
        screen.draw(hp.canvas());
        // Reading a pixel back waits for the renderer, so the drawing itself falls inside the
        // timed iteration.
        benchmark::DoNotOptimize(hp.canvas().pixel(640, 360));
    }
}
BENCHMARK(BM_EngineDemoFrame)->Unit(benchmark::kMillisecond);

// Text, style and position stay the same in every iteration, so the text cache can serve the
// repeats. The gap to the changing caption below is what the cache saves.
void BM_EngineTextSameCaption(benchmark::State& state) {
    engine::HeadlessPlatform hp;
    engine::TextStyle s;
    s.size = 22;
    s.outline = 2;
    for (auto _ : state) hp.canvas().text("Taler: 12345", {100, 100}, s);
}
BENCHMARK(BM_EngineTextSameCaption)->Unit(benchmark::kMicrosecond);

void BM_EngineTextChangingCaption(benchmark::State& state) {
    engine::HeadlessPlatform hp;
    engine::TextStyle s;
    s.size = 22;
    s.outline = 2;
    int n = 0;
    // The counter makes each caption new within a run ("Taler: 0", "Taler: 1" and so on), so no
    // earlier caption can be reused.
    for (auto _ : state) hp.canvas().text("Taler: " + std::to_string(n++), {100, 100}, s);
}
BENCHMARK(BM_EngineTextChangingCaption)->Unit(benchmark::kMicrosecond);

void BM_EngineTriangulateStar(benchmark::State& state) {
    std::vector<engine::Vec2> star;
    // Corners alternate between radius 100 and 40, half a point apart. Arg 5 gives 10 corners at
    // steps of 36 degrees, Arg 50 gives 100; the first corner is not repeated at the end.
    for (int i = 0; i < 2 * state.range(0); ++i) {
        float a = static_cast<float>(i) * 3.14159265f / static_cast<float>(state.range(0));
        float r = i % 2 ? 40.0f : 100.0f;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    for (auto _ : state) benchmark::DoNotOptimize(engine::shapes::triangulate(star));
}
BENCHMARK(BM_EngineTriangulateStar)->Arg(5)->Arg(50);

}  // namespace
