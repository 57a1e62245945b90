// The park as the city knows it: a run to play, nothing that runs in the background.
#include "districts/frame/beschreibung.h"
#include "districts/park/park_ansicht.h"

namespace sulvan {

// Built on the first call and kept until the program ends, so callers share one object and may
// keep the reference.
const ViertelBeschreibung& park_beschreibung() {
    static const ViertelBeschreibung b{
        .werte = {.id = "park",
                  .datei = "park.json",
                  .neu_intro = false,
                  .speicher_takt = false,
                  .speichern_bei_ende = false,
                  .aufhol_schwelle_min = -1,
                  .aufhol_fenster = false,
                  .sim_zeit = false,
                  .ansage_s = 0,
                  .schwebe_leben_s = 1.4,
                  .schwebe_steigen = 40,
                  .auftraege = 0,
                  .titel = "V_PARK",
                  .text_praefix = "P_"},
        .pin = KartenPin{.name = "V_PARK",
                         .rechteck = {40, 560, 460, 200},
                         .farbe = engine::Color::hex("#8fe07f"),
                         .zeichen_rang = 2},
        .pflege_schluessel = "K_PFLEGE_PARK",
        .selbsttest = {{.id = "park", .rang = 5}},
        .bietet = {Schnittstelle::Funk},
        .modell =
            [](engine::Platform& p, uint64_t seed) {
                // The clock is set before the model is handed over, so heute() gives the local
                // date instead of its UTC fallback. The model keeps only the pointer, so the
                // platform's clock must outlive it.
                auto m = std::make_unique<ParkModell>(seed);
                m->setze_uhr(&p.clock);
                // The lambda's return type is deduced from this line, so the conversion to the
                // base pointer is spelled out; ownership goes to the caller.
                return std::unique_ptr<ViertelModell>(std::move(m));
            },
        .ansicht = [](engine::Platform& p) { return std::unique_ptr<Viertel>(std::make_unique<ParkAnsicht>(p)); },
    };
    return b;
}

}  // namespace sulvan
