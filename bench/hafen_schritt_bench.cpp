// The harbour's simulation step over 14 days away: 20,160 one-minute steps, bare and with the
// bot hired for the whole time (unloading, charging and sending out through every step).
#include <benchmark/benchmark.h>

#include "core/stadt_daten.h"
#include "districts/frame/aufholen.h"
#include "districts/hafen/hafen_modell.h"
#include "engine/headless.h"

namespace {

void lauf(benchmark::State& state, bool mit_bot) {
    engine::HeadlessPlatform hp;
    sulvan::StadtDaten stadt(hp.platform(), 1);
    // The model reaches the city through this global pointer, so it is set before any model is
    // built and cleared at the end, before the local city goes away.
    sulvan::Stadt = &stadt;
    const int64_t n = sulvan::aufhol_schritte(sulvan::MAX_WEG_H);
    int64_t schritte = 0;
    sulvan::HafenSummen summen;
    for (auto _ : state) {
        state.PauseTiming();
        sulvan::HafenModell m(1);
        m.eigener_rahmen().auftrag_nr = sulvan::hafen::AUFTRAEGE;
        m.eigener_rahmen().still = true;
        // The city outlives the iterations while the model does not, so its coins are set again
        // here; otherwise one run's spending would carry over into the next.
        stadt.muenzen = 1e9;
        // The hire is stored as an end time: 1e9 seconds ahead is over 31 years, so it cannot run
        // out during the benchmark.
        stadt.bot.bis = mit_bot ? hp.clock().now() + 1e9 : 0;
        summen = {};
        state.ResumeTiming();
        for (int64_t i = 0; i < n; ++i) {
            m._aufhol_schritt(sulvan::AUFHOL_SCHRITT_H, summen);
            // The chores follow the step, so the bot works on the state that step left behind.
            // Testing the flag first spares the bare run the hire check.
            if (mit_bot && stadt.bot_aktiv()) m._bot();
        }
        benchmark::DoNotOptimize(summen);
        schritte += n;
    }
    state.counters["schritte/s"] = benchmark::Counter(static_cast<double>(schritte), benchmark::Counter::kIsRate);
    state.counters["heim"] = static_cast<double>(summen.heim);
    state.counters["stuerme"] = static_cast<double>(summen.stuerme);
    sulvan::Stadt = nullptr;
}

void BM_HafenSchritt14Tage(benchmark::State& state) {
    lauf(state, false);
}
void BM_HafenSchritt14TageMitBot(benchmark::State& state) {
    lauf(state, true);
}
BENCHMARK(BM_HafenSchritt14Tage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HafenSchritt14TageMitBot)->Unit(benchmark::kMicrosecond);

}  // namespace
