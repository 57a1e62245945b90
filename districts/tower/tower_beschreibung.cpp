// The control tower as the city knows it: no intro, no tasks, no catch-up, no periodic save and
// no bot; it saves at every shift's start and end. Its care line counts while a full-pay shift
// can be flown.
#include "districts/frame/beschreibung.h"
#include "districts/tower/tower_ansicht.h"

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
        .pin = KartenPin{.name = "V_TOWER",
                         .rechteck = {150, 770, 330, 220},
                         .farbe = engine::Color::hex("#8fd8ff"),
                         .zeichen_rang = 9},
        .pflege_schluessel = "K_PFLEGE_TOWER",
        .selbsttest = {{.id = "tower", .rang = 9}},
        .bietet = {Schnittstelle::Funk},
        .modell = [](engine::Platform&, uint64_t seed) -> std::unique_ptr<ViertelModell> {
            return std::make_unique<TowerModell>(seed);
        },
        .ansicht = [](engine::Platform& p) -> std::unique_ptr<Viertel> { return std::make_unique<TowerAnsicht>(p); },
    };
    return b;
}

}  // namespace sulvan
