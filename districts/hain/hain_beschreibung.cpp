// The orange grove as the city knows it: one of the restaurant's stores, and its sprinklers
// are radio devices.
#include <memory>

#include "districts/frame/beschreibung.h"
#include "districts/hain/hain_ansicht.h"

namespace sulvan {

// The description is built on the first call and shared by every later one, so the reference stays
// valid. HainAnsicht's constructor calls this too, which is fine because the factories below are
// only stored while the static is being initialised, not run.
const ViertelBeschreibung& hain_beschreibung() {
    static const ViertelBeschreibung b{
        .werte = {.id = "hain",
                  .datei = HAIN_DATEI,
                  .bot = true,
                  .auftrag_praefix = "HA",
                  .titel = "V_HAIN",
                  .text_praefix = "H_"},
        .pin = KartenPin{.name = "V_HAIN",
                         .rechteck = {10, 290, 300, 230},
                         .farbe = engine::Color::hex("#ffa53a"),
                         .zeichen_rang = 3},
        .pflege_schluessel = "K_PFLEGE_HAIN",
        .musik = "hain",
        .enten_orte = {{1200, 600}, {80, 600}, {640, 250}},
        .selbsttest = {{.id = "hain", .rang = 4}},
        .bietet = {Schnittstelle::Lager, Schnittstelle::Funk},
        .modell = [](engine::Platform&, uint64_t seed) -> std::unique_ptr<ViertelModell> {
            // The model alone, without a screen, from the caller's seed; the screen factory passes
            // none, so HainAnsicht falls back to an entropy seed.
            return std::make_unique<HainModell>(seed);
        },
        .ansicht = [](engine::Platform& p) { return std::unique_ptr<Viertel>(std::make_unique<HainAnsicht>(p)); },
    };
    return b;
}

}  // namespace sulvan
