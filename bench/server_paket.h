#pragma once
// Save packets for the server benchmarks, shaped like real saves: a city part with a name and
// a balance, and lantern streets that make up most of the size.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

namespace sulvan::bench {

// About `bytes` bytes of save.
inline nlohmann::json grosser_stand(size_t bytes, int muenzen) {
    using nlohmann::json;
    json strassen = json::array();
    json laterne = {{"schmutz", 0.25}, {"birne_h", 87.5}, {"led", true},  {"funk", true},
                    {"motten", 2},     {"riss", false},   {"schief", 0.0}};
    json stand = {{"stadt", {{"muenzen", muenzen}, {"name", "Bench"}, {"enten", {{"gesamt", 3}}}}},
                  {"park", {{"rekord", muenzen % 1000}}}};
    while (stand.dump().size() < bytes) {
        strassen.push_back({{"laternen", json::array({laterne, laterne, laterne, laterne, laterne, laterne})},
                            {"gefeiert", true},
                            {"kisten", 3},
                            {"wohnungen", {{"0", {{"stufe", 2}}}}}});
        stand["laternen"] = {{"version", 2}, {"strassen", strassen}};
    }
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
