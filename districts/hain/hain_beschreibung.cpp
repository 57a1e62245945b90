// The hain district as the city knows it. Its model and screen are not built yet: the map
// leaves it out until the factories below are set.
#include "districts/frame/beschreibung.h"

namespace sulvan {

const ViertelBeschreibung& hain_beschreibung() {
    static const ViertelBeschreibung b{
        .werte = {.id = "hain",
                  .datei = "hain.json",
                  .bot = true,
                  .auftrag_praefix = "HA",
                  .titel = "V_HAIN",
                  .text_praefix = "H_"},
        .pin = KartenPin{.name = "V_HAIN", .rechteck = {10, 290, 300, 230}, .farbe = engine::Color::hex("#ffa53a"), .zeichen_rang = 3},
        .pflege_schluessel = "K_PFLEGE_HAIN",
        .musik = "hain",
        .enten_orte = {{1200, 600}, {80, 600}, {640, 250}},
        .selbsttest = {{.id = "hain", .rang = 4}},
        .bietet = {Schnittstelle::Lager, Schnittstelle::Funk},
    };
    return b;
}

}  // namespace sulvan
