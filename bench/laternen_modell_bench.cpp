// The lantern street's simulation as the offline catch-up runs it: 14 days are 20,160
// one-minute steps over every street.
#include <map>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "districts/frame/aufholen.h"
#include "districts/laternen/laternen_modell.h"
#include "engine/clock.h"

namespace {

class LeererOrdner : public engine::DataFolder {
public:
    std::optional<std::string> read(const std::string&) const override { return std::nullopt; }
    bool write(const std::string&, const std::string&) override { return true; }
    bool exists(const std::string&) const override { return false; }
    bool remove(const std::string&) override { return false; }
};

// Streets as a long game leaves them: the first ones smart, the rest half upgraded, all with
// radio lanterns so that the steps also record reports.
void fuelle(sulvan::LaternenModell& m, int strassen) {
    m.strassen.clear();
    for (int s = 0; s < strassen; ++s) {
        sulvan::Strasse st = m._neue_strasse(s);
        for (int i = 0; i < sulvan::LATERNEN_PRO_STRASSE; ++i) {
            sulvan::Laterne& l = st.laternen[static_cast<size_t>(i)];
            l.led = s < strassen / 2 || i % 2 == 0;
            l.funk = s < strassen / 2 || i % 3 == 0;
            l.birne_h = l.led ? 400 : 60;
        }
        st.gefeiert = s < strassen / 2;
        m.strassen.push_back(st);
    }
}

void BM_LaternenSimuliere14Tage(benchmark::State& state) {
    engine::FakeClock uhr;
    LeererOrdner ordner;
    sulvan::LaternenModell m(uhr, ordner, 42);
    const int strassen = static_cast<int>(state.range(0));
    const int64_t schritte = sulvan::aufhol_schritte(sulvan::MAX_WEG_H);
    for (auto _ : state) {
        state.PauseTiming();
        fuelle(m, strassen);
        state.ResumeTiming();
        for (int64_t i = 0; i < schritte; ++i) m._simuliere(sulvan::AUFHOL_SCHRITT_H);
        benchmark::DoNotOptimize(m.energie_kwh);
    }
    state.counters["schritte"] = static_cast<double>(schritte);
    state.counters["schritte/s"] = benchmark::Counter(static_cast<double>(schritte * state.iterations()),
                                                      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LaternenSimuliere14Tage)->Arg(1)->Arg(12)->Arg(50)->Unit(benchmark::kMillisecond);

// The whole catch-up: steps, income per step, the reports at the end.
void BM_LaternenHoleNach14Tage(benchmark::State& state) {
    engine::FakeClock uhr;
    LeererOrdner ordner;
    sulvan::LaternenModell m(uhr, ordner, 42);
    for (auto _ : state) {
        state.PauseTiming();
        fuelle(m, static_cast<int>(state.range(0)));
        state.ResumeTiming();
        m._hole_nach(sulvan::MAX_WEG_H, 0);
        benchmark::DoNotOptimize(m.rueckkehr.verdient);
    }
}
BENCHMARK(BM_LaternenHoleNach14Tage)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace
