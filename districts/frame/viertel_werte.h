#pragma once
// What differs between the districts in the shared frame: one record of values per district,
// given in its descriptor with designated initialisers (the defaults are the common case).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sulvan {

// How the duration text counts the minutes below one hour.
enum class DauerArt {
    Normal,    // cut, at least 1
    Laternen,  // cut, may be 0
    Rakete,    // rounded up, at least 1
};

struct ViertelWerte {
    std::string id;                  // "strand"
    std::string datei;               // "strand.json"
    int version = 1;                 // "version" written into the file
    bool neu_intro = true;           // a new district opens its "intro" window
    bool speicher_takt = true;       // saves every 5 s while the simulation runs
    bool speichern_bei_ende = true;  // saves on a close request and on focus loss
    // Catch-up from this many minutes away; < 0: the district never catches up.
    int aufhol_schwelle_min = 10;
    bool aufhol_fenster = true;    // a catch-up opens the "zurueck" window (rocket base: silent)
    bool sim_zeit = true;          // catch-up steps set sim_zeit of Stadt
    bool bot = false;              // has a bot action (_bot) after each step
    double ansage_s = 10;          // how long an announcement stays on the hint line
    double schwebe_leben_s = 1.6;  // floating text lifetime
    double schwebe_steigen = 30;   // floating text rise, px per second
    DauerArt dauer = DauerArt::Normal;
    bool schreibt_zeit = true;    // writes "zeit" (tower, restaurant, hurricane: no)
    int auftraege = 3;            // tutorial task count N; 0: no tasks, no "auftrag" key
    std::string auftrag_praefix;  // "SA": task keys "SA0" ... "SA2"
    std::string titel;            // map name key shown in the top bar, "V_STRAND"
    // Prefix of the window and hint keys: "<p>INTRO_TITEL", "<p>INTRO_TEXT", "<p>INTRO_KNOPF",
    // "<p>ZURUECK_TITEL", "<p>ZURUECK_TEXT", "<p>OK", "<p>HINWEIS". Keys built from a prefix
    // cannot be found by the text check; each district lists its own with schluessel().
    std::string text_praefix;
    bool leiste = true;           // the frame's top bar (hurricane drill: a bar of its own)
    bool leiste_streifen = true;  // its dark strip (lantern street: none)
    // Sound effects of the model's messages: a message made from the text key plays the effect
    // (ids of EFFEKTE), {"F_VERKAUFT", "muenzen"}.
    std::vector<std::pair<std::string_view, std::string_view>> klaenge;
};

}  // namespace sulvan
