// The rocket base's silent catch-up over 14 days away: 20,160 one-minute base steps with a
// booster on order and an assembly running when the base was left.
#include <benchmark/benchmark.h>

#include "districts/frame/aufholen.h"
#include "districts/rakete/rakete_modell.h"

namespace {

void BM_RaketeAufholen14Tage(benchmark::State& state) {
    const int64_t n = sulvan::aufhol_schritte(sulvan::MAX_WEG_H);
    int64_t schritte = 0;
    sulvan::AufholSummen summen;
    for (auto _ : state) {
        state.PauseTiming();
        sulvan::RaketeModell m(1);
        m.eigener_rahmen().still = true;
        m.phase = sulvan::Phase::Aufbau;
        m.rest_h = sulvan::rakete::AUFBAU_H;
        m.auftrag_aktiv = sulvan::Mission{2, 250};
        m.booster = {.da = false, .rest_h = sulvan::rakete::BOOSTER_BAU_H, .fluege = 0, .bestellt = true};
        state.ResumeTiming();
        for (int64_t i = 0; i < n; ++i) m._aufhol_schritt(sulvan::AUFHOL_SCHRITT_H, summen);
        benchmark::DoNotOptimize(m._aufhol_summen(summen));
        benchmark::DoNotOptimize(m.wind);
        schritte += n;
    }
    state.counters["schritte/s"] = benchmark::Counter(static_cast<double>(schritte), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RaketeAufholen14Tage)->Unit(benchmark::kMicrosecond);

}  // namespace
