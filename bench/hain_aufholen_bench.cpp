// The orange grove's catch-up over 14 days away: 20,160 one-minute steps over five growing
// trees without irrigation, with the bot hired for the whole time (watering and harvesting
// throughout), the clock of each step set as the frame sets it.
#include <benchmark/benchmark.h>

#include "bench/aufholen_mit_bot.h"
#include "districts/hain/hain_modell.h"

namespace {

using namespace sulvan::hain;

void BM_HainAufholen14TageMitBot(benchmark::State& state) {
    bench_aufholen::EigeneStadt e;
    int64_t schritte = 0;
    sulvan::AufholSummen summen;
    std::vector<double> ergebnis;
    sulvan::HainModell m(1);
    for (auto _ : state) {
        state.PauseTiming();
        m._neu();
        for (sulvan::Baum& b : m.baeume) b = m._baum(sulvan::Stufe::Setzling);
        m.eigener_rahmen().still = true;
        e.stadt.bot.bis = e.jetzt + 1e9;
        e.stadt.bot.bericht.clear();
        summen = {};
        state.ResumeTiming();
        ergebnis = bench_aufholen::hole_auf(m, e, summen);
        benchmark::DoNotOptimize(ergebnis);
        schritte += sulvan::aufhol_schritte(MAX_WEG_H);
    }
    state.counters["schritte/s"] = benchmark::Counter(static_cast<double>(schritte), benchmark::Counter::kIsRate);
    state.counters["gereift"] = ergebnis.empty() ? 0 : ergebnis[0];
    state.counters["orangen"] = static_cast<double>(e.stadt.bot.bericht["orangen"]);
    state.counters["gegossen"] = static_cast<double>(e.stadt.bot.bericht["gegossen"]);
}
BENCHMARK(BM_HainAufholen14TageMitBot)->Unit(benchmark::kMicrosecond);

}  // namespace
