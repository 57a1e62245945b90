// The ranch's catch-up over 14 days away, as the frame runs it: 20,160 one-minute steps of a
// full ranch (6 hens, 3 cows, 2 cattle, the automaton) with the bot hired for the whole time,
// sim_zeit set for every step and the bot's chores reported into the city's ledger.
#include <benchmark/benchmark.h>

#include "bench/aufholen_mit_bot.h"
#include "districts/ranch/ranch_modell.h"

namespace {

void BM_RanchAufholen14TageVoll(benchmark::State& state) {
    bench_aufholen::EigeneStadt e;
    namespace r = sulvan::ranch;
    sulvan::AufholSummen summen;
    int64_t schritte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sulvan::RanchModell m(1);
        m._neu();
        m.huehner.clear();
        for (int i = 0; i < r::MAX.huhn; ++i) m.huehner.push_back(m.neues_huhn());
        m.kuehe.assign(r::MAX.kuh, sulvan::Kuh{});
        m.rinder.assign(r::MAX.rind, sulvan::Rind{});
        m.automat = true;
        m.futter = 1.0;
        m.eigener_rahmen().still = true;
        m.eigener_rahmen().kasse = 1e9;
        e.stadt.bot.bis = e.jetzt + 1e9;
        summen = {};
        state.ResumeTiming();
        bench_aufholen::schritte_mit_bot(m, e, summen);
        benchmark::DoNotOptimize(summen);
        schritte += sulvan::aufhol_schritte(sulvan::MAX_WEG_H);
    }
    state.counters["schritte/s"] = benchmark::Counter(static_cast<double>(schritte), benchmark::Counter::kIsRate);
    state.counters["eier"] = summen.n[sulvan::S_EIER];
    state.counters["nachgefuellt"] = summen.n[sulvan::S_NACHGEFUELLT];
}
BENCHMARK(BM_RanchAufholen14TageVoll)->Unit(benchmark::kMicrosecond);

}  // namespace
