// What the large areas of a frame cost on the software renderer, each alone: clearing the
// canvas, the dimming over the whole screen, a window's see-through rounded panel and a
// background picture covering the screen. A frame with a window open is mostly these.
#include <benchmark/benchmark.h>

#include <functional>

#include "engine/headless.h"

namespace {

void flaeche(benchmark::State& state, const std::function<void(engine::OffscreenCanvas&)>& zeichne) {
    engine::HeadlessPlatform hp;
    auto& c = hp.canvas();
    for (int i = 0; i < 3; ++i) zeichne(c);  // copies made
    for (auto _ : state) {
        zeichne(c);
        benchmark::DoNotOptimize(c.pixel(640, 360));  // also waits for the renderer
    }
}

void BM_FlaecheLeeren(benchmark::State& s) {
    flaeche(s, [](engine::OffscreenCanvas& c) { c.clear({20, 30, 60, 255}); });
}
void BM_FlaecheAbdunkeln(benchmark::State& s) {
    flaeche(s, [](engine::OffscreenCanvas& c) {
        c.begin_frame();
        c.fill_rect({0, 0, 1280, 720}, {8, 10, 24, 150});
    });
}
void BM_FlaecheFenster(benchmark::State& s) {
    flaeche(s, [](engine::OffscreenCanvas& c) {
        c.begin_frame();
        c.fill_rect({30, 30, 1220, 660}, {24, 26, 58, 240}, 14);
    });
}
void BM_FlaecheHintergrund(benchmark::State& s) {
    flaeche(s, [](engine::OffscreenCanvas& c) {
        c.begin_frame();
        engine::ImageDraw d;
        const engine::Vec2 g = c.image_size("bilder/stadtkarte_hg.jpg");
        d.scale = {1280 / g.x, 720 / g.y};
        c.image("bilder/stadtkarte_hg.jpg", d);
    });
}
BENCHMARK(BM_FlaecheLeeren)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlaecheAbdunkeln)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlaecheFenster)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlaecheHintergrund)->Unit(benchmark::kMicrosecond);

}  // namespace
