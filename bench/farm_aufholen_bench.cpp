// The farm's catch-up over 14 days away: 20,160 one-minute steps over twelve planted beds with
// modems, with the bot hired for the whole time (harvesting, clearing and sowing throughout),
// the clock of each step set as the frame sets it.
#include <benchmark/benchmark.h>

#include "bench/aufholen_mit_bot.h"
#include "districts/farm/farm_modell.h"

namespace {

using namespace sulvan::farm;

void BM_FarmAufholen14TageMitBot(benchmark::State& state) {
    bench_aufholen::EigeneStadt e;
    int64_t schritte = 0;
    sulvan::AufholSummen summen;
    std::vector<double> ergebnis;
    for (auto _ : state) {
        state.PauseTiming();
        sulvan::FarmModell m(1);
        m._neu();
        for (int i = 0; i < BEETE; ++i) {
            const Sorte s = i % 2 ? Sorte::Melone : Sorte::Tomate;
            m.beete[static_cast<size_t>(i)] = Beet::neu(werte(s).start, true);
            m.beete[static_cast<size_t>(i)].letzte = s;
        }
        m.eigener_rahmen().still = true;
        m.eigener_rahmen().kasse = 1e9;
        e.stadt.bot.bis = e.jetzt + 1e9;
        e.stadt.bot.bericht.clear();
        state.ResumeTiming();
        ergebnis = bench_aufholen::hole_auf(m, e, summen);
        benchmark::DoNotOptimize(ergebnis);
        schritte += sulvan::aufhol_schritte(MAX_WEG_H);
    }
    state.counters["schritte/s"] = benchmark::Counter(static_cast<double>(schritte), benchmark::Counter::kIsRate);
    state.counters["gereift"] = ergebnis.empty() ? 0 : ergebnis[0];
    state.counters["tomaten"] = static_cast<double>(e.stadt.bot.bericht["tomaten"]);
}
BENCHMARK(BM_FarmAufholen14TageMitBot)->Unit(benchmark::kMicrosecond);

}  // namespace
