// The city's own costs: writing and reading the city file (a save happens after every
// district save), loading the text table at start, and filling a table text.
#include <benchmark/benchmark.h>

#include "core/format.h"
#include "core/stadt_daten.h"
#include "engine/headless.h"

namespace {

void BM_StadtSpeichern(benchmark::State& state) {
    engine::HeadlessPlatform hp;
    sulvan::StadtDaten s(hp.platform(), 1);
    for (const auto* w : {"tomaten", "melonen", "eier", "milch", "krabben", "muell"}) s.bot_melde(w, 7);
    for (auto _ : state) s.speichere();
}
BENCHMARK(BM_StadtSpeichern);

void BM_StadtLaden(benchmark::State& state) {
    engine::HeadlessPlatform hp;
    sulvan::StadtDaten s(hp.platform(), 1);
    s.speichere();
    for (auto _ : state) s._lade_lokal();
}
BENCHMARK(BM_StadtLaden);

void BM_TexteLaden(benchmark::State& state) {
    engine::HeadlessPlatform hp;
    std::string csv = hp.resources().read("i18n/texte.csv").value_or("");
    for (auto _ : state) {
        sulvan::Texte t;
        t.lade(csv);
        benchmark::DoNotOptimize(t.tr("MUENZEN"));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * csv.size()));
}
BENCHMARK(BM_TexteLaden);

void BM_TextFuellen(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(sulvan::fmt("%s: %d Taler (%02d:%02d), %.1f %%", {"Hafen", 1234, 9, 5, 2.5}));
}
BENCHMARK(BM_TextFuellen);

}  // namespace
