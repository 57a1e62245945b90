// The hurrikan district as the city knows it. Its model and screen are not built yet: the map
// leaves it out until the factories below are set.
#include "districts/frame/beschreibung.h"

namespace sulvan {

const ViertelBeschreibung& hurrikan_beschreibung() {
    static const ViertelBeschreibung b{
        .werte = {.id = "hurrikan",
                  .datei = "hurrikan.json",
                  .neu_intro = false,
                  .speicher_takt = false,
                  .speichern_bei_ende = false,
                  .aufhol_schwelle_min = -1,
                  .aufhol_fenster = false,
                  .sim_zeit = false,
                  .ansage_s = 0,
                  .schwebe_leben_s = 1.0,
                  .schwebe_steigen = 40,
                  .schreibt_zeit = false,
                  .auftraege = 0,
                  .text_praefix = "HU_",
                  .leiste = false,
                  .leiste_streifen = false},
        .musik = "hurrikan",
        .selbsttest = {{.id = "hurrikan", .rang = 10}},
    };
    return b;
}

}  // namespace sulvan
