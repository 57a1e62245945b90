// The beach as the city knows it: it reads the harbour's weather, handed over right after its
// start (so its catch-up always runs calm), and bills its lamp radios to the radio tower.
#include "districts/frame/beschreibung.h"
#include "districts/strand/strand_ansicht.h"

namespace sulvan {

const ViertelBeschreibung& strand_beschreibung() {
    static const ViertelBeschreibung b{
        .werte = {.id = "strand",
                  .datei = "strand.json",
                  .bot = true,
                  .auftrag_praefix = "SA",
                  .titel = "V_STRAND",
                  .text_praefix = "S_"},
        .pin = KartenPin{.name = "V_STRAND",
                         .rechteck = {960, 560, 568, 464},
                         .farbe = engine::Color::hex("#7fe0ff"),
                         .zeichen_rang = 1},
        .pflege_schluessel = "K_PFLEGE_STRAND",
        .musik = "strand",
        .enten_orte = {{200, 590}, {1170, 590}, {760, 520}},
        .selbsttest = {{.id = "strand", .rang = 3}},
        .bietet = {Schnittstelle::Funk},
        .braucht = {{Schnittstelle::Wetter, false}},
        .modell = [](engine::Platform&,
                     uint64_t seed) { return std::unique_ptr<ViertelModell>(std::make_unique<StrandModell>(seed)); },
        .ansicht = [](engine::Platform& p) { return std::unique_ptr<Viertel>(std::make_unique<StrandAnsicht>(p)); },
    };
    return b;
}

}  // namespace sulvan
