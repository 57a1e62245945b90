// The radio tower as the city knows it. It reads every billed district's radio devices and the
// harbour's storm, both before its start (its catch-up bills the devices as they are then).
#include "districts/frame/beschreibung.h"
#include "districts/funkturm/funk_ansicht.h"
#include "districts/funkturm/funk_modell.h"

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
        .pin = KartenPin{.name = "V_FUNK",
                         .rechteck = {200, 0, 210, 180},
                         .farbe = engine::Color::hex("#ff8a8a"),
                         .zeichen_rang = 10},
        .pflege_schluessel = "K_PFLEGE_FUNK",
        .enten_orte = {{1180, 600}, {90, 620}, {900, 300}},
        .selbsttest = {{.id = "funk", .rang = 7}},
        .braucht = {{Schnittstelle::Funk, true}, {Schnittstelle::Wetter, true}},
        .modell = [](engine::Platform&, uint64_t seed) -> std::unique_ptr<ViertelModell> {
            return std::make_unique<FunkModell>(seed);
        },
        .ansicht = [](engine::Platform& p) -> std::unique_ptr<Viertel> { return std::make_unique<FunkAnsicht>(p); },
    };
    return b;
}

}  // namespace sulvan
