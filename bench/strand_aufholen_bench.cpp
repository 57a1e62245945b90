// The beach's catch-up over 14 days away: 20,160 one-minute steps of a finished tutorial with
// four nests, three lamps with radio and the bot hired for the whole time (it clears the
// litter after every step that brought some), as the frame runs them at start.
#include <benchmark/benchmark.h>

#include "bench/aufholen_mit_bot.h"
#include "districts/strand/strand_modell.h"

namespace {

void BM_StrandAufholen14TageMitBot(benchmark::State& state) {
    bench_aufholen::EigeneStadt e;
    e.stadt.bot.bis = e.jetzt + 3600;
    sulvan::AufholSummen summen;
    std::vector<double> werte;
    for (auto _ : state) {
        state.PauseTiming();
        sulvan::StrandModell m(1);
        sulvan::FreierRahmen& r = m.eigener_rahmen();
        r.auftrag_nr = sulvan::strand::AUFTRAEGE;
        r.still = true;
        m._neu();
        m.nester.clear();
        for (int p = 0; p < sulvan::strand::PLAETZE; ++p) m.nester.push_back({p, 6, 0.5 + p, false, 0});
        for (sulvan::Lampe& l : m.lampen) l = {true, true};
        summen = {};
        state.ResumeTiming();
        werte = bench_aufholen::hole_auf(m, e, summen);
        benchmark::DoNotOptimize(werte);
    }
    state.counters["nester"] = werte.empty() ? 0 : werte[0];
    state.counters["gerettet"] = werte.empty() ? 0 : werte[1];
}
BENCHMARK(BM_StrandAufholen14TageMitBot)->Unit(benchmark::kMillisecond);

}  // namespace
