// The funk district as the city knows it. Its model and screen are not built yet: the map
// leaves it out until the factories below are set.
#include "districts/frame/beschreibung.h"

namespace sulvan {

const ViertelBeschreibung& funk_beschreibung() {
    static const ViertelBeschreibung b{
        .werte = {.id = "funk",
                  .datei = "funkturm.json",
                  .sim_zeit = false,
                  .schwebe_leben_s = 1.8,
                  .auftrag_praefix = "TA",
                  .titel = "V_FUNK",
                  .text_praefix = "T_"},
        .pin = KartenPin{.name = "V_FUNK", .rechteck = {200, 0, 210, 180}, .farbe = engine::Color::hex("#ff8a8a"), .zeichen_rang = 10},
        .pflege_schluessel = "K_PFLEGE_FUNK",
        .enten_orte = {{1180, 600}, {90, 620}, {900, 300}},
        .selbsttest = {{.id = "funk", .rang = 7}},
        .braucht = {{Schnittstelle::Funk, true}},
    };
    return b;
}

}  // namespace sulvan
