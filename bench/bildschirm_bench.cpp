// What one frame of each busy screen costs on the software renderer (headless runs, and desktops
// without a GPU, which fall back to it): the whole game as the player sees it, on the map, in the
// lantern street, in the harbour and with the market window open over the map, and in each of the
// other districts (BM_BildViertel/<id>). Each iteration
// clears the canvas, updates one 60th of a second and draws, as the offscreen loop does; the
// "Ohne" runs draw without the renderer's shortcuts, as it did before them.
#include <benchmark/benchmark.h>

#include <string>

#include "tests/support/spiel_bildschirm.h"

namespace {

void lauf(benchmark::State& state, const std::string& wo, bool abkuerzungen) {
    spiel_bild::SpielBildschirm b(wo);
    b.hp.canvas().set_shortcuts(abkuerzungen);
    for (auto _ : state) {
        b.frame();
        benchmark::DoNotOptimize(b.hp.canvas().pixel(640, 360));  // also waits for the renderer
    }
}

void BM_BildKarte(benchmark::State& s) {
    lauf(s, "", true);
}
void BM_BildLaternen(benchmark::State& s) {
    lauf(s, "laternen", true);
}
void BM_BildHafen(benchmark::State& s) {
    lauf(s, "hafen", true);
}
void BM_BildMarktFenster(benchmark::State& s) {
    lauf(s, "markt", true);
}
void BM_BildKarteOhne(benchmark::State& s) {
    lauf(s, "", false);
}
void BM_BildLaternenOhne(benchmark::State& s) {
    lauf(s, "laternen", false);
}
void BM_BildHafenOhne(benchmark::State& s) {
    lauf(s, "hafen", false);
}
void BM_BildMarktFensterOhne(benchmark::State& s) {
    lauf(s, "markt", false);
}
BENCHMARK(BM_BildKarte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BildLaternen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BildHafen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BildMarktFenster)->Unit(benchmark::kMillisecond);
// The other districts, with the shortcuts.
BENCHMARK_CAPTURE(lauf, farm, std::string("farm"), true)->Name("BM_BildViertel/farm")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lauf, funk, std::string("funk"), true)->Name("BM_BildViertel/funk")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lauf, hain, std::string("hain"), true)->Name("BM_BildViertel/hain")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lauf, hurrikan, std::string("hurrikan"), true)
    ->Name("BM_BildViertel/hurrikan")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lauf, park, std::string("park"), true)->Name("BM_BildViertel/park")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lauf, rakete, std::string("rakete"), true)
    ->Name("BM_BildViertel/rakete")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lauf, ranch, std::string("ranch"), true)->Name("BM_BildViertel/ranch")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lauf, restaurant, std::string("restaurant"), true)
    ->Name("BM_BildViertel/restaurant")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lauf, strand, std::string("strand"), true)
    ->Name("BM_BildViertel/strand")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lauf, tower, std::string("tower"), true)->Name("BM_BildViertel/tower")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BildKarteOhne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BildLaternenOhne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BildHafenOhne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BildMarktFensterOhne)->Unit(benchmark::kMillisecond);

}  // namespace
