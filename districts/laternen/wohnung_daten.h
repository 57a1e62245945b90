#pragma once
// The apartment records of one street, typed: levels, defects and vacancy of the houses
// 0..3. They are saved and traded as the street's "wohnungen" dictionary keyed "0".."3";
// reading one keeps only those keys and clamps every field, so a hand-edited file or a
// package from the market cannot bring a fifth house, a level 9 or an unknown defect.
// Typed so that the catch-up's minute steps read and write them without looking up keys.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/json_lesen.h"

namespace sulvan {

namespace wohnung {

struct Stufe {
    double kosten;  // to reach the level
    double miete;   // per hour at full satisfaction
};
inline constexpr int STUFE_MAX = 3;
inline constexpr std::array<Stufe, STUFE_MAX> STUFEN{{{100, 6.0}, {150, 12.0}, {300, 22.0}}};

struct Defekt {
    std::string_view art;   // as saved
    std::string_view funk;  // radio report key
    std::string_view text;  // its name in the texts
    std::string_view bild;  // sprite of the resource pack
    double preis;           // repair price
};
inline constexpr std::array<Defekt, 4> REPARATUR{{
    {"klima", "FUNK_W_KLIMA", "W_KLIMA", "bilder/sprites/r_klima.png", 15},
    {"rohr", "FUNK_W_ROHR", "W_ROHR", "bilder/sprites/r_rohr.png", 20},
    {"fenster", "FUNK_W_FENSTER", "W_FENSTER", "bilder/sprites/r_fenster.png", 10},
    {"dach", "FUNK_W_DACH", "W_DACH", "bilder/sprites/r_dach.png", 25},
}};
inline constexpr int HAEUSER = 4;

// The kind's row, or nullptr for "" and anything unknown.
const Defekt* defekt_von(std::string_view art);

}  // namespace wohnung

// One apartment record read with defaults and clamped.
struct Wohnung {
    int stufe = 0;
    std::string defekt;  // "" or a kind of REPARATUR: reading drops any other, breaking sets only those
    double defekt_h = 0;
    double leer_h = 0;
    static Wohnung aus_json(const Json& j);
    Json nach_json() const;
    bool kaputt() const { return !defekt.empty(); }
    friend bool operator==(const Wohnung&, const Wohnung&) = default;
};

// The apartments of a street by house number. A house without a record was never touched.
struct WohnungsListe {
    std::array<std::optional<Wohnung>, wohnung::HAEUSER> haus{};

    // Keys "0".."3" with a record; any other key is dropped, any other value is an empty plot.
    static WohnungsListe aus_json(const Json& j);
    Json nach_json() const;
    // nullptr for a house without a record or outside 0..3.
    Wohnung* finde(int nr);
    const Wohnung* finde(int nr) const;
    // The record, created as an empty plot when missing; nr must be 0..3.
    Wohnung& eintrag(int nr);
    bool empty() const;
    // Apartments of level 1 or more.
    int gebaute() const;
    friend bool operator==(const WohnungsListe&, const WohnungsListe&) = default;
};

}  // namespace sulvan
