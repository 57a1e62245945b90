// Cost of the offline catch-up loop itself: 14 days away are 20,160 one-minute steps.
#include <memory>

#include <benchmark/benchmark.h>

#include "core/stadt_daten.h"
#include "districts/frame/aufholen.h"
#include "districts/frame/viertel.h"
#include "engine/headless.h"
#include "ui/text_measure.h"

namespace {

// The bare loop with a step that does nothing but keep its moment.
void BM_FrameAufholSchleife(benchmark::State& state) {
    int64_t schritte = 0;
    for (auto _ : state) {
        double summe = 0;
        sulvan::aufhol_schleife(sulvan::MAX_WEG_H, 1'780'000'000.0, [&](int64_t, double moment) {
            summe += moment;
            benchmark::DoNotOptimize(summe);
        });
        schritte += sulvan::aufhol_schritte(sulvan::MAX_WEG_H);
    }
    state.counters["schritte/s"] = benchmark::Counter(static_cast<double>(schritte), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameAufholSchleife)->Unit(benchmark::kMicrosecond);

class LeerViertel : public sulvan::Viertel {
public:
    explicit LeerViertel(engine::Platform& p) : Viertel(p, werte()) {}
    static sulvan::ViertelWerte werte() {
        sulvan::ViertelWerte w = sulvan::viertel_werte("leer");
        w.bot = true;
        return w;
    }

protected:
    void _aufhol_schritt(double, sulvan::AufholSummen& s) override { s.n[0] += 1; }
};

// A whole district start with 14 days away: file read, the loop through the virtual step with
// sim_zeit and the bot check, the window and the write after the catch-up.
void BM_FrameViertelStart14Tage(benchmark::State& state) {
    engine::HeadlessPlatform hp;
    sulvan::StadtDaten stadt(hp.platform(), 1);
    sulvan::Stadt = &stadt;
    stadt.bot.bis = hp.clock().now() - 3600 * 24 * 7;
    for (auto _ : state) {
        state.PauseTiming();
        hp.data().write("leer.json", "{\"version\":1,\"zeit\":" + std::to_string(hp.clock().now() - 20 * 86400.0) + "}");
        state.ResumeTiming();
        LeerViertel v(hp.platform());
        v.starte();
        benchmark::DoNotOptimize(v.zurueck_werte.data());
    }
    sulvan::Stadt = nullptr;
    ui::set_text_canvas(nullptr);
}
BENCHMARK(BM_FrameViertelStart14Tage)->Unit(benchmark::kMillisecond);

}  // namespace
