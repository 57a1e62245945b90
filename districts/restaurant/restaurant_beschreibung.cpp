// The restaurant district as the city knows it. Its model and screen are not built yet: the map
// leaves it out until the factories below are set.
#include "districts/frame/beschreibung.h"

namespace sulvan {

const ViertelBeschreibung& restaurant_beschreibung() {
    static const ViertelBeschreibung b{
        .werte = {.id = "restaurant",
                  .datei = "restaurant.json",
                  .neu_intro = false,
                  .speicher_takt = false,
                  .speichern_bei_ende = false,
                  .aufhol_schwelle_min = -1,
                  .aufhol_fenster = false,
                  .sim_zeit = false,
                  .ansage_s = 8,
                  .schwebe_leben_s = 1.8,
                  .schreibt_zeit = false,
                  .auftraege = 0,
                  .titel = "V_RESTAURANT",
                  .text_praefix = "RS_"},
        .pin = KartenPin{.name = "V_RESTAURANT", .rechteck = {935, 300, 130, 70}, .farbe = engine::Color::hex("#ffb08a"), .zeichen_rang = 7},
        .pflege_schluessel = "K_PFLEGE_FARM",
        .musik = "restaurant",
        .enten_orte = {{1235, 660}, {720, 600}, {1000, 450}},
        .selbsttest = {{.id = "restaurant", .rang = 12}},
        .bietet = {Schnittstelle::Funk},
        .braucht = {{Schnittstelle::Lager, true}, {Schnittstelle::StrassenZiel, true}},
    };
    return b;
}

}  // namespace sulvan
