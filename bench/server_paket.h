#pragma once
// Save packets for the server benchmarks, shaped like real saves: a city part with a name and
// a balance, and lantern streets that make up most of the size.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <random>
#include <string>

namespace sulvan::bench {

// About `bytes` bytes of save. Each lantern has values of its own, drawn from `muenzen`, as in a
// played game: a save of one object repeated would pack (and store, where the store packs) far
// smaller than a real one.
inline nlohmann::json grosser_stand(size_t bytes, int muenzen) {
    using nlohmann::json;
    std::minstd_rand zufall(static_cast<unsigned>(muenzen) + 1);
    auto zahl = [&](double bis, double stufe) {
        return std::round(std::uniform_real_distribution<double>(0, bis)(zufall) / stufe) * stufe;
    };
    auto ja = [&](double anteil) { return std::uniform_real_distribution<double>(0, 1)(zufall) < anteil; };
    json strassen = json::array();
    json stand = {{"stadt", {{"muenzen", muenzen}, {"name", "Bench"}, {"enten", {{"gesamt", 3}}}}},
                  {"park", {{"rekord", muenzen % 1000}}}};
    size_t groesse = stand.dump().size();
    while (groesse < bytes) {
        json laternen = json::array();
        for (int i = 0; i < 6; ++i)
            laternen.push_back({{"schmutz", zahl(1, 0.001)},
                                {"birne_h", zahl(400, 0.1)},
                                {"led", ja(0.5)},
                                {"funk", ja(0.3)},
                                {"motten", static_cast<int>(zahl(5, 1))},
                                {"riss", ja(0.1)},
                                {"schief", zahl(0.2, 0.001)}});
        json strasse = {{"laternen", std::move(laternen)},
                        {"gefeiert", ja(0.5)},
                        {"kisten", static_cast<int>(zahl(9, 1))},
                        {"wohnungen", {{"0", {{"stufe", static_cast<int>(zahl(3, 1))}}}}}};
        groesse += strasse.dump().size() + 1;
        strassen.push_back(std::move(strasse));
    }
    stand["laternen"] = {{"version", 2}, {"strassen", std::move(strassen)}};
    return stand;
}

// A small save of player `i` with values in several leaderboard categories.
inline nlohmann::json ranglisten_stand(int i) {
    return {{"stadt",
             {{"muenzen", (i * 7919) % 100000}, {"name", "S" + std::to_string(i)}, {"enten", {{"gesamt", i % 50}}}}},
            {"park", {{"rekord", (i * 31) % 5000}}},
            {"tower", {{"rekord", i % 40}}},
            {"restaurant", {{"verkauft", i}}}};
}

}  // namespace sulvan::bench
