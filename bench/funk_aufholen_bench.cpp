// The radio tower's 14-day catch-up: 20,160 one-minute steps with all eight billed districts
// full of radio devices, its tasks done (so lightning and nests are drawn in every step).
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "districts/frame/aufholen.h"
#include "districts/funkturm/funk_modell.h"
#include "tests/support/feste_nachbarn.h"

namespace {

void BM_FunkAufholen14Tage(benchmark::State& state) {
    // The neighbourhood below holds pointers into this array, so it has to outlive every model
    // that is given them.
    std::array<sulvan::test::FesteGeraete, sulvan::funk::BILLED> quellen;
    sulvan::Nachbarschaft nb;
    for (size_t i = 0; i < quellen.size(); ++i) {
        quellen[i].n = 400;
        nb.funk.emplace_back(std::string(sulvan::funk::ABGERECHNET[i]), &quellen[i]);
    }
    sulvan::FreierRahmen rahmen;
    rahmen.auftrag_nr = sulvan::funk::AUFTRAEGE;
    rahmen.still = true;
    const int64_t n = sulvan::aufhol_schritte(sulvan::MAX_WEG_H);
    int64_t schritte = 0;
    sulvan::AufholSummen summen;
    for (auto _ : state) {
        // Each iteration starts from a fresh model, with its setup outside the timing. Clearing
        // the totals as well keeps one run's events out of the next.
        state.PauseTiming();
        sulvan::FunkModell m(1);
        m.verbinde(rahmen);
        m.setze_nachbarn(nb);
        m.kasse = 0;
        summen = {};
        state.ResumeTiming();
        // This must come before the first step, the same order the shared catch-up helper keeps,
        // and its cost is timed along with the steps.
        m._vor_aufholen(sulvan::MAX_WEG_H);
        for (int64_t i = 0; i < n; ++i) m._aufhol_schritt(sulvan::AUFHOL_SCHRITT_H, summen);
        benchmark::DoNotOptimize(summen);
        schritte += n;
    }
    // The rate uses the steps of all iterations, while the two counts below come from the last run
    // alone, because the totals are cleared each time.
    state.counters["schritte/s"] = benchmark::Counter(static_cast<double>(schritte), benchmark::Counter::kIsRate);
    state.counters["blitze"] = summen.n[1];
    state.counters["nester"] = summen.n[2];
}
BENCHMARK(BM_FunkAufholen14Tage)->Unit(benchmark::kMicrosecond);

}  // namespace
