// Cost of the offline catch-up loop itself: 14 days away are 20,160 one-minute steps.
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include <benchmark/benchmark.h>

#include "core/stadt_daten.h"
#include "districts/frame/aufholen.h"
#include "districts/frame/viertel.h"
#include "engine/headless.h"
#include "ui/text_measure.h"

// Counts every allocation of the benchmark program, so a run can report how many fell
// inside the catch-up steps (there should be none).
namespace {
std::atomic<int64_t> g_allokationen{0};
}  // namespace

void* operator new(std::size_t n) {
    g_allokationen.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    std::abort();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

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

struct LeerModell : sulvan::ViertelModell {
    int64_t allokationen_im_lauf = 0;
    void _neu() override {}
    void aus_json(const sulvan::Json&) override {}
    void nach_json(sulvan::Json&) const override {}
    void _simuliere(double) override {}
    void _aufhol_schritt(double, sulvan::AufholSummen& s) override {
        if (s.n[0] == 0) vorher_ = g_allokationen.load(std::memory_order_relaxed);
        s.n[0] += 1;
    }
    std::vector<double> _aufhol_summen(const sulvan::AufholSummen& s) override {
        allokationen_im_lauf = g_allokationen.load(std::memory_order_relaxed) - vorher_;
        return {s.n[0]};
    }

private:
    int64_t vorher_ = 0;
};

class LeerViertel : public sulvan::ViertelAnsicht<LeerModell> {
public:
    explicit LeerViertel(engine::Platform& p) : ViertelAnsicht(p, werte(), std::make_unique<LeerModell>()) {}
    static sulvan::ViertelWerte werte() { return {.id = "leer", .datei = "leer.json", .bot = true}; }
};

// A whole district start with 14 days away: file read, the loop through the virtual step with
// sim_zeit and the bot check, the window and the write after the catch-up.
void BM_FrameViertelStart14Tage(benchmark::State& state) {
    engine::HeadlessPlatform hp;
    sulvan::StadtDaten stadt(hp.platform(), 1);
    sulvan::Stadt = &stadt;
    stadt.bot.bis = hp.clock().now() - 3600 * 24 * 7;
    int64_t allokationen = -1;
    for (auto _ : state) {
        state.PauseTiming();
        hp.data().write("leer.json",
                        "{\"version\":1,\"zeit\":" + std::to_string(hp.clock().now() - 20 * 86400.0) + "}");
        state.ResumeTiming();
        LeerViertel v(hp.platform());
        v.starte();
        benchmark::DoNotOptimize(v.zurueck_werte.data());
        allokationen = v.modell().allokationen_im_lauf;
    }
    // Allocations between the first catch-up step and the totals after the last one.
    state.counters["allokationen_im_lauf"] = static_cast<double>(allokationen);
    sulvan::Stadt = nullptr;
    ui::set_text_canvas(nullptr);
}
BENCHMARK(BM_FrameViertelStart14Tage)->Unit(benchmark::kMillisecond);

}  // namespace
