#pragma once
// The leaderboard categories and the save value behind each. The values are read from a save
// packet when it is uploaded and kept in their own columns, so the leaderboard never has to
// parse stored saves.
#include "server/json_lesen.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace sulvan::server {

struct Wertung {
    std::string_view id;      // category id in the answer
    std::string_view spalte;  // column of the games table
};

inline constexpr std::array<Wertung, 12> WERTUNGEN = {{
    {"taler", "w_taler"},
    {"hurrikan", "w_hurrikan"},
    {"tower", "w_tower"},
    {"strand", "w_strand"},
    {"bauer", "w_bauer"},
    {"fischer", "w_fischer"},
    {"park", "w_park"},
    {"rakete", "w_rakete"},
    {"funk", "w_funk"},
    {"vermieter", "w_vermieter"},
    {"koch", "w_koch"},
    {"enten", "w_enten"},
}};

using Werte = std::array<int64_t, WERTUNGEN.size()>;

// Every part of a save the server reads: the values below, the public name and the balance.
// An upload builds only these parts of its save (stand_leser.h); "*" is each element of a list.
inline constexpr std::array<std::string_view, 13> STAND_TEILE = {
    "stadt.muenzen",       "stadt.name",       "stadt.enten.gesamt", "hurrikan.rekord",
    "tower.rekord",        "strand.gerettet",  "farm.verkauft",      "hafen.angeln.fangbuch",
    "park.rekord",         "rakete.missionen", "funk.gefunden",      "laternen.strassen.*.wohnungen",
    "restaurant.verkauft",
};

// The values of one save packet, in the order of WERTUNGEN; missing parts count 0.
Werte werte_aus_stand(const json& stand);

// Apartments of level 1 or more in a street's "wohnungen" dictionary.
int64_t zaehle_wohnungen(const json& wohnungen);

}  // namespace sulvan::server
