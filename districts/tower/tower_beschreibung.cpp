// The tower district as the city knows it. Its model and screen are not built yet: the map
// leaves it out until the factories below are set.
#include "districts/frame/beschreibung.h"

namespace sulvan {

const ViertelBeschreibung& tower_beschreibung() {
    static const ViertelBeschreibung b{
        .werte = {.id = "tower",
                  .datei = "tower.json",
                  .neu_intro = false,
                  .speicher_takt = false,
                  .speichern_bei_ende = false,
                  .aufhol_schwelle_min = -1,
                  .aufhol_fenster = false,
                  .sim_zeit = false,
                  .ansage_s = 0,
                  .schwebe_leben_s = 1.5,
                  .schreibt_zeit = false,
                  .auftraege = 0,
                  .titel = "V_TOWER",
                  .text_praefix = "L_"},
        .pin = KartenPin{.name = "V_TOWER", .rechteck = {150, 770, 330, 220}, .farbe = engine::Color::hex("#8fd8ff"), .zeichen_rang = 9},
        .pflege_schluessel = "K_PFLEGE_TOWER",
        .selbsttest = {{.id = "tower", .rang = 9}},
        .bietet = {Schnittstelle::Funk},
    };
    return b;
}

}  // namespace sulvan
