/*
 * Turns a district's id into its record of frame settings. The rows live in a compile-time table,
 * and one function searches it by id and copies the matching row into a ViertelWerte the caller
 * owns. The table is constant, so calls share no changeable state and may come in any order. An id
 * without a row gets the defaults of ViertelWerte instead of an error.
 */
#include "districts/frame/viertel_werte.h"

#include <array>

namespace sulvan {

namespace {

// Rows fill these members by position, so the member order must match the table's columns.
// Exchanging two neighbours of the same type, such as takt and bei_ende, still compiles and
// silently swaps their values in each row.
struct Zeile {
    const char* id;
    const char* datei;
    int version;
    bool neu_intro, takt, bei_ende;
    // 0 is not "off": the rocket row has 0 and so still catches up, with fenster false to keep it
    // silent.
    int schwelle;  // minutes; -1: no catch-up
    bool fenster, sim_zeit, bot;
    double ansage, leben, steigen;
    DauerArt dauer;
    bool zeit;
    // Goes with auftrag_praefix: 4 and "A" stand for the keys A0 to A3.
    int auftraege;
    const char* auftrag_praefix;
    const char* titel;
    const char* text_praefix;
    bool leiste, streifen;
};

using D = DauerArt;
// clang-format off
constexpr std::array<Zeile, 12> TABELLE{{
//   id            file               ver intro  tick   end    min fenst  simz   bot    ans  life  rise duration   zeit   N  tasks   title           texts  bar    strip
    {"laternen",   "laternen.json",   2, true,  true,  true,  10, true,  false, false, 12, 1.6, 30, D::Laternen, true,  4, "A",   "V_LATERNEN",   "",    true,  false},
    {"strand",     "strand.json",     1, true,  true,  true,  10, true,  true,  true,  10, 1.6, 30, D::Normal,   true,  3, "SA",  "V_STRAND",     "S_",  true,  true},
    {"hain",       "hain.json",       1, true,  true,  true,  10, true,  true,  true,  10, 1.6, 30, D::Normal,   true,  3, "HA",  "V_HAIN",       "H_",  true,  true},
    {"park",       "park.json",       1, false, false, false, -1, false, false, false, 0,  1.4, 40, D::Normal,   true,  0, "",    "V_PARK",       "P_",  true,  true},
    {"hafen",      "hafen.json",      1, true,  true,  true,  10, true,  true,  true,  12, 1.8, 30, D::Normal,   true,  3, "FA",  "V_HAFEN",      "F_",  true,  true},
    {"funk",       "funkturm.json",   1, true,  true,  true,  10, true,  false, false, 10, 1.8, 30, D::Normal,   true,  3, "TA",  "V_FUNK",       "T_",  true,  true},
    {"rakete",     "rakete.json",     1, true,  true,  true,  0,  false, false, false, 0,  1.8, 30, D::Rakete,   true,  0, "",    "V_RAKETE",     "R_",  true,  true},
    {"tower",      "tower.json",      1, false, false, false, -1, false, false, false, 0,  1.5, 30, D::Normal,   false, 0, "",    "V_TOWER",      "L_",  true,  true},
    {"farm",       "farm.json",       1, true,  true,  true,  5,  true,  true,  true,  10, 1.6, 30, D::Normal,   true,  3, "FMA", "V_FARM",       "FM_", true,  true},
    {"ranch",      "ranch.json",      1, true,  true,  true,  5,  true,  true,  true,  10, 1.8, 30, D::Normal,   true,  3, "RAA", "V_RANCH",      "RA_", true,  true},
    {"restaurant", "restaurant.json", 1, false, false, false, -1, false, false, false, 8,  1.8, 30, D::Normal,   false, 0, "",    "V_RESTAURANT", "RS_", true,  true},
    {"hurrikan",   "hurrikan.json",   1, false, false, false, -1, false, false, false, 0,  1.0, 40, D::Normal,   false, 0, "",    "",             "HU_", false, false},
}};
// clang-format on

}  // namespace

// Compares text, not pointers, and stops at the first match, so ids must stay unique. The sound
// list klaenge has no column and comes back empty.
ViertelWerte viertel_werte(std::string_view id) {
    for (const Zeile& z : TABELLE) {
        if (id != z.id) continue;
        ViertelWerte w;
        w.id = z.id;
        // Kept as a column because it can't always be derived from the id: "funk" is saved in
        // funkturm.json, not funk.json.
        w.datei = z.datei;
        w.version = z.version;
        w.neu_intro = z.neu_intro;
        w.speicher_takt = z.takt;
        w.speichern_bei_ende = z.bei_ende;
        w.aufhol_schwelle_min = z.schwelle;
        w.aufhol_fenster = z.fenster;
        w.sim_zeit = z.sim_zeit;
        w.bot = z.bot;
        w.ansage_s = z.ansage;
        w.schwebe_leben_s = z.leben;
        w.schwebe_steigen = z.steigen;
        w.dauer = z.dauer;
        w.schreibt_zeit = z.zeit;
        w.auftraege = z.auftraege;
        w.auftrag_praefix = z.auftrag_praefix;
        w.titel = z.titel;
        w.text_praefix = z.text_praefix;
        w.leiste = z.leiste;
        w.leiste_streifen = z.streifen;
        return w;
    }
    // Unknown id: only id and datei are set, so "xy" gives "xy.json". The title and both prefixes
    // stay empty, the rest keeps the header's defaults.
    ViertelWerte w;
    w.id = std::string(id);
    w.datei = w.id + ".json";
    return w;
}

}  // namespace sulvan
