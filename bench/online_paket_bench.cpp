// The save packet is built for every upload and, in a browser, at every save: reading and
// parsing all twelve district files.
#include <benchmark/benchmark.h>

#include <string>

#include "core/stadt_daten.h"
#include "districts/viertel_liste.h"
#include "engine/headless.h"
#include "online/online.h"

namespace {

// A district file of about the given size: a list of records as the districts keep them.
nlohmann::json viertel_datei(int eintraege) {
    nlohmann::json d = {{"version", 3}, {"zeit", 1780000000.5}, {"auftrag", {{"ziel", 40}, {"stand", 12}}}};
    nlohmann::json liste = nlohmann::json::array();
    for (int i = 0; i < eintraege; ++i)
        liste.push_back({{"id", i}, {"art", "laterne"}, {"stufe", i % 5}, {"an", i % 2 == 0}, {"zeit", 12.25 * i}});
    d["dinge"] = std::move(liste);
    return d;
}

void BM_PaketBauen(benchmark::State& state) {
    engine::HeadlessPlatform hp;
    const nlohmann::json datei = viertel_datei(static_cast<int>(state.range(0)));
    const std::vector<sulvan::ViertelDatei> dateien = sulvan::speicher_dateien(sulvan::alle_viertel());
    for (const auto& v : dateien) hp.data().write(v.datei, datei.dump());
    sulvan::StadtDaten stadt(hp.platform(), 1);
    stadt.viertel_dateien = dateien;
    sulvan::Online& online = sulvan::Online::installieren(stadt);
    size_t bytes = 0;
    for (auto _ : state) {
        nlohmann::json p = online._paket();
        bytes = p.dump().size();
        benchmark::DoNotOptimize(p);
    }
    state.counters["paket_kb"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_PaketBauen)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
