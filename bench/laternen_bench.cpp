// The lantern street's start after 14 days away, as the game runs it on load: the district
// frame reads laternen.json and catches up 20,160 one-minute steps over every street and its
// apartments, then shows the welcome-back window and saves.
#include <string>

#include <benchmark/benchmark.h>

#include "core/stadt_daten.h"
#include "districts/frame/aufholen.h"
#include "districts/laternen/laternen_ansicht.h"
#include "engine/headless.h"
#include "ui/text_measure.h"

namespace {

// Eight smart streets, each with all four apartments built and rented; the streets alternate
// the levels so that upgrades, rents and defects all take part.
std::string spielstand(double zeit) {
    using sulvan::Json;
    Json strassen = Json::array();
    for (int s = 0; s < 8; ++s) {
        Json laternen = Json::array();
        for (int i = 0; i < sulvan::LATERNEN_PRO_STRASSE; ++i)
            laternen.push_back(Json{{"schmutz", 0.1 * (i % 3)},
                                    {"birne_h", 320.0 + 20 * i},
                                    {"led", true},
                                    {"funk", true},
                                    {"motten", i % 2},
                                    {"riss", false},
                                    {"schief", 0.0}});
        Json wohnungen = Json::object();
        for (int h = 0; h < 4; ++h)
            wohnungen[std::to_string(h)] = Json{
                {"stufe", 1 + (s + h) % 3}, {"defekt", ""}, {"defekt_h", 0.0}, {"leer_h", 0.0}};
        strassen.push_back(Json{{"laternen", laternen}, {"gefeiert", true}, {"kisten", 2}, {"wohnungen", wohnungen}});
    }
    Json d{{"version", 2},      {"zeit", zeit},          {"muenzen", 500.0},    {"auftrag", 4},
           {"s_idx", 0},        {"tag", "2000-01-01"},   {"energie", 10.0},     {"energie_tag", 1.0},
           {"bericht_tag", ""}, {"funk", Json::array()}, {"strassen", strassen}};
    return d.dump();
}

void BM_LaternenStart14TageAchtStrassen(benchmark::State& state) {
    engine::HeadlessPlatform hp;
    sulvan::StadtDaten stadt(hp.platform(), 1);
    sulvan::Stadt = &stadt;
    const std::string text = spielstand(hp.clock().now() - 14 * 86400.0);
    int64_t schritte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        hp.data().write(sulvan::LATERNEN_DATEI, text);
        state.ResumeTiming();
        sulvan::LaternenViertel v(hp.platform());
        v.starte();
        benchmark::DoNotOptimize(v.zurueck_werte.data());
        schritte = v.letzte_aufhol_schritte();
    }
    state.counters["schritte"] = static_cast<double>(schritte);
    sulvan::Stadt = nullptr;
    ui::set_text_canvas(nullptr);
}
BENCHMARK(BM_LaternenStart14TageAchtStrassen)->Unit(benchmark::kMillisecond);

// Only the steps of the same street list, without the screen, the file and the window.
void BM_LaternenAufholschritteAchtStrassen(benchmark::State& state) {
    engine::HeadlessPlatform hp;
    sulvan::LaternenModell m(hp.clock(), hp.data(), 42);
    sulvan::Wohnungen w(m, 43);
    m.wohnungen = &w;
    const auto d = sulvan::lies_json_objekt(spielstand(hp.clock().now()));
    for (auto _ : state) {
        state.PauseTiming();
        m._lies_spielstand(*d);
        state.ResumeTiming();
        m._hole_nach(sulvan::MAX_WEG_H, 0);
        benchmark::DoNotOptimize(m.rueckkehr.verdient);
    }
}
BENCHMARK(BM_LaternenAufholschritteAchtStrassen)->Unit(benchmark::kMillisecond);

}  // namespace
