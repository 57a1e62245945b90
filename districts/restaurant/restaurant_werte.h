#pragma once
// The restaurant's fixed values: its timings, where tables and counter stand, the thirteen wares
// it cooks with and the nineteen dishes of its menu.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/texte.h"
#include "engine/geometry.h"

namespace sulvan::restaurant {

inline constexpr double GEDULD = 50.0;   // seconds a waiting guest stays
inline constexpr double KOCHEN_S = 3.0;  // cooking time of every dish
struct Spanne {
    double min, max;
};
inline constexpr Spanne GAST_ALLE{14.0, 28.0};  // seconds between two guests
inline constexpr double ERLOES_ALLE_S = 45.0;   // market proceeds are collected this often
inline constexpr double ERLOES_ERSTES_S = 5.0;  // the first time, after the start
inline constexpr double GAST_ERSTER_S = 3.0;    // time until the first guest of a run
inline constexpr double GAST_BEIM_BETRETEN_S = 2.0;
inline constexpr double ESSEN_S = 6.0;          // an eating guest leaves after this long
inline constexpr double KOCHBAR_ZUERST = 0.75;  // chance that a guest orders what can be cooked
inline constexpr int TRINKGELD_MAX = 5;
inline constexpr double TRINKGELD_ALLE_S = 10.0;  // one coin less per ten seconds of waiting

inline constexpr int TISCHE = 3;
inline constexpr std::array<float, TISCHE> TISCHE_X{150, 380, 610};
inline constexpr float BODEN_Y = 655;           // the floor line
inline constexpr engine::Vec2 THEKE{930, 425};  // where dishes cook
inline constexpr float HERD_ABSTAND = 70;       // dishes on the stove stand this far apart
// A table's click area: from 150 px left to 150 px right of its x, from y 325 to 665.
inline constexpr float TISCH_KLICK_HALB = 150, TISCH_KLICK_OBEN = 325, TISCH_KLICK_UNTEN = 665;

inline constexpr std::array<std::string_view, 4> GAST_BILDER{
    "bilder/sprites/gast_mann.png", "bilder/sprites/gast_oma.png", "bilder/sprites/gast_frau.png",
    "bilder/sprites/gast_junge.png"};
inline constexpr std::string_view HINTERGRUND = "bilder/restaurant_hintergrund.png";
inline constexpr std::string_view TISCH_BILD = "bilder/sprites/tisch.png";

// The wares, in the order of the store box. Ice cream has no district store: it comes only
// through the market.
inline constexpr int WAREN_ANZAHL = 13;
inline constexpr std::array<std::string_view, WAREN_ANZAHL> WAREN{
    "tomate", "melone", "orange", "krabbe",      "makrele",    "snapper",     "ei",
    "milch",  "rind",   "tang",   "eis_vanille", "eis_schoko", "eis_erdbeere"};
inline constexpr std::array<std::string_view, WAREN_ANZAHL> WAREN_SCHLUESSEL{
    schluessel("RS_WARE_TOMATE"),      schluessel("RS_WARE_MELONE"),      schluessel("RS_WARE_ORANGE"),
    schluessel("RS_WARE_KRABBE"),      schluessel("RS_WARE_MAKRELE"),     schluessel("RS_WARE_SNAPPER"),
    schluessel("RS_WARE_EI"),          schluessel("RS_WARE_MILCH"),       schluessel("RS_WARE_RIND"),
    schluessel("RS_WARE_TANG"),        schluessel("RS_WARE_EIS_VANILLE"), schluessel("RS_WARE_EIS_SCHOKO"),
    schluessel("RS_WARE_EIS_ERDBEERE")};
// Index of a ware in WAREN, -1 for a name that is none of them.
int ware_nr(std::string_view ware);
// The ware's display name in the current language ("RS_WARE_" and the name in capitals, also
// for a ware the restaurant does not hold, such as a street on the market): the name for
// several, as a label reads it ("Krabben: 3").
std::string ware_name(std::string_view ware);
// The name as it reads after a count: the key's form for one where it has one ("1 Krabbe",
// "3 Krabben"; "1 crab", "3 crabs").
std::string ware_name(std::string_view ware, int64_t anzahl);
// A count with the ware's name, the number in the language's form ("1.234 Krabben", "1 crab").
std::string ware_menge(std::string_view ware, int64_t anzahl);
// A store line, the ware's name and its count ("Krabben: 1.234").
std::string ware_bestand(std::string_view ware, int64_t anzahl);
// Shown in the store box only while some is there.
bool nur_wenn_da(std::string_view ware);

struct Zutat {
    std::string_view ware;
    int n = 0;
};

struct Gericht {
    std::string_view name;
    std::array<Zutat, 3> zutaten;  // in the order shown, taken and reported missing
    int zutaten_anzahl = 0;
    int preis = 0;
    std::string_view bild;
    std::string_view schluessel;  // display key
};

inline constexpr int GERICHTE_ANZAHL = 19;
// In menu order, which is also the order of the random choice.
inline constexpr std::array<Gericht, GERICHTE_ANZAHL> GERICHTE{{
    {"krabbensalat",
     {{{"krabbe", 2}, {"tomate", 2}}},
     2,
     22,
     "bilder/sprites/g_krabbensalat.png",
     schluessel("RS_GERICHT_KRABBENSALAT")},
    {"saft", {{{"orange", 3}}}, 1, 10, "bilder/sprites/g_saft.png", schluessel("RS_GERICHT_SAFT")},
    {"obstsalat",
     {{{"melone", 1}, {"orange", 2}}},
     2,
     20,
     "bilder/sprites/g_obstsalat.png",
     schluessel("RS_GERICHT_OBSTSALAT")},
    {"suppe", {{{"tomate", 4}}}, 1, 12, "bilder/sprites/g_suppe.png", schluessel("RS_GERICHT_SUPPE")},
    {"burger", {{{"krabbe", 1}, {"tomate", 1}}}, 2, 12, "bilder/sprites/g_burger.png", schluessel("RS_GERICHT_BURGER")},
    {"melone", {{{"melone", 1}}}, 1, 11, "bilder/sprites/g_melone.png", schluessel("RS_GERICHT_MELONE")},
    {"platte", {{{"krabbe", 4}, {"orange", 1}}}, 2, 34, "bilder/sprites/g_platte.png", schluessel("RS_GERICHT_PLATTE")},
    {"makrele",
     {{{"makrele", 1}, {"tomate", 1}}},
     2,
     12,
     "bilder/sprites/a_makrele.png",
     schluessel("RS_GERICHT_MAKRELE")},
    {"snapper",
     {{{"snapper", 1}, {"orange", 1}}},
     2,
     20,
     "bilder/sprites/a_snapper.png",
     schluessel("RS_GERICHT_SNAPPER")},
    {"rinderburger",
     {{{"rind", 1}, {"tomate", 1}}},
     2,
     24,
     "bilder/sprites/g_rinderburger.png",
     schluessel("RS_GERICHT_RINDERBURGER")},
    {"omelett", {{{"ei", 2}, {"tomate", 1}}}, 2, 12, "bilder/sprites/g_omelett.png", schluessel("RS_GERICHT_OMELETT")},
    {"pfannkuchen",
     {{{"ei", 2}, {"milch", 1}}},
     2,
     14,
     "bilder/sprites/g_pfannkuchen.png",
     schluessel("RS_GERICHT_PFANNKUCHEN")},
    {"milchshake",
     {{{"milch", 1}, {"melone", 1}}},
     2,
     16,
     "bilder/sprites/g_milchshake.png",
     schluessel("RS_GERICHT_MILCHSHAKE")},
    {"sushi", {{{"tang", 1}, {"makrele", 1}}}, 2, 15, "bilder/sprites/g_sushi.png", schluessel("RS_GERICHT_SUSHI")},
    {"seetangsalat",
     {{{"tang", 2}, {"tomate", 1}}},
     2,
     9,
     "bilder/sprites/g_seetangsalat.png",
     schluessel("RS_GERICHT_SEETANGSALAT")},
    {"vanilleeis",
     {{{"eis_vanille", 1}}},
     1,
     7,
     "bilder/sprites/g_vanilleeis.png",
     schluessel("RS_GERICHT_VANILLEEIS")},
    {"schokoeis", {{{"eis_schoko", 1}}}, 1, 8, "bilder/sprites/g_schokoeis.png", schluessel("RS_GERICHT_SCHOKOEIS")},
    {"erdbeereis",
     {{{"eis_erdbeere", 1}}},
     1,
     8,
     "bilder/sprites/g_erdbeereis.png",
     schluessel("RS_GERICHT_ERDBEEREIS")},
    {"eisbecher",
     {{{"eis_vanille", 1}, {"eis_schoko", 1}, {"eis_erdbeere", 1}}},
     3,
     22,
     "bilder/sprites/g_eisbecher.png",
     schluessel("RS_GERICHT_EISBECHER")},
}};
// The dish of a name, nullptr for none.
const Gericht* gericht_von(std::string_view name);

}  // namespace sulvan::restaurant
