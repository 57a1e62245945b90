// The rakete district as the city knows it. Its model and screen are not built yet: the map
// leaves it out until the factories below are set.
#include "districts/frame/beschreibung.h"

namespace sulvan {

const ViertelBeschreibung& rakete_beschreibung() {
    static const ViertelBeschreibung b{
        .werte = {.id = "rakete",
                  .datei = "rakete.json",
                  .aufhol_schwelle_min = 0,
                  .aufhol_fenster = false,
                  .sim_zeit = false,
                  .ansage_s = 0,
                  .schwebe_leben_s = 1.8,
                  .dauer = DauerArt::Rakete,
                  .auftraege = 0,
                  .titel = "V_RAKETE",
                  .text_praefix = "R_"},
        .pin = KartenPin{.name = "V_RAKETE", .rechteck = {680, 90, 170, 110}, .farbe = engine::Color::hex("#c9a8ff"), .zeichen_rang = 8},
        .pflege_schluessel = "K_PFLEGE_RAKETE",
        .enten_orte = {{1060, 690}, {400, 560}, {560, 650}},
        .selbsttest = {{.id = "rakete", .rang = 8}},
        .bietet = {Schnittstelle::Funk},
        .braucht = {{Schnittstelle::Wetter, true}},
    };
    return b;
}

}  // namespace sulvan
