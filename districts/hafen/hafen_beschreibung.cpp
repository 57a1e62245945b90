// The harbour as the city knows it: the city's weather source and one of the restaurant's stores.
#include "districts/frame/beschreibung.h"
#include "districts/hafen/hafen_ansicht.h"

namespace sulvan {

// Builds the description on the first call and returns the same object by reference from then on,
// so callers can hold on to the reference.
const ViertelBeschreibung& hafen_beschreibung() {
    static const ViertelBeschreibung b{
        .werte = {.id = "hafen",
                  .datei = "hafen.json",
                  .bot = true,
                  .ansage_s = 12,
                  .schwebe_leben_s = 1.8,
                  .auftrag_praefix = "FA",
                  .titel = "V_HAFEN",
                  .text_praefix = "F_",
                  .klaenge = {{"F_LEINEN_LOS", "platsch"},
                              {"F_VERKAUFT", "muenzen"},
                              {"F_PELIKAN_WEG", "muenzen"},
                              {"F_KREISCH", "muenzen"},
                              {"F_GEKLAUT", "verlust"}}},
        .pin = KartenPin{.name = "V_HAFEN",
                         .rechteck = {1100, 215, 290, 160},
                         .farbe = engine::Color::hex("#7fd4ff"),
                         .zeichen_rang = 4},
        .pflege_schluessel = "K_PFLEGE_HAFEN",
        .musik = "hafen",
        .enten_orte = {{1215, 270}, {700, 280}, {1235, 470}},
        .selbsttest = {{.id = "hafen", .rang = 6}},
        .bietet = {Schnittstelle::Wetter, Schnittstelle::Lager, Schnittstelle::Funk},
        .modell =
            [](engine::Platform& p, uint64_t seed) {
                // This factory makes a model without a screen from the caller's seed; the screen
                // factory below passes none, so HafenAnsicht draws its own from entropy.
                auto m = std::make_unique<HafenModell>(seed);
                // Attached before the model is handed out: until angel is set, waren, menge and
                // nimm know only crabs.
                m->mit_angeln(p.clock);
                // The factory returns a base pointer, so the derived one is moved into it and
                // ownership passes to the caller.
                return std::unique_ptr<ViertelModell>(std::move(m));
            },
        .ansicht = [](engine::Platform& p) { return std::unique_ptr<Viertel>(std::make_unique<HafenAnsicht>(p)); },
    };
    return b;
}

}  // namespace sulvan
