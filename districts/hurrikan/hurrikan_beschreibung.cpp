// The hurricane drill as the city knows it: no place on the map (a quick button enters it), no
// intro, no periodic save, no catch-up, no tasks and a bar of its own; its music is the
// harbour's, its floating texts live a second and rise fast.
#include <memory>

#include "districts/frame/beschreibung.h"
#include "districts/hurrikan/hurrikan_ansicht.h"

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
        .modell = [](engine::Platform&, uint64_t seed) -> std::unique_ptr<ViertelModell> {
            return std::make_unique<HurrikanModell>(seed);
        },
        .ansicht = [](engine::Platform& p) -> std::unique_ptr<Viertel> { return std::make_unique<HurrikanAnsicht>(p); },
    };
    return b;
}

}  // namespace sulvan
