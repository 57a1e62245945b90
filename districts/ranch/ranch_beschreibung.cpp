// The ranch district as the city knows it: frame values, map pin, care key, music, duck spots,
// self-check rank, the store and radio device it offers, and its factories.
#include <memory>

#include "districts/frame/beschreibung.h"
#include "districts/ranch/ranch_ansicht.h"

namespace sulvan {

const ViertelBeschreibung& ranch_beschreibung() {
    static const ViertelBeschreibung b{
        .werte = {.id = "ranch",
                  .datei = "ranch.json",
                  .aufhol_schwelle_min = 5,
                  .bot = true,
                  .schwebe_leben_s = 1.8,
                  .auftrag_praefix = "RAA",
                  .titel = "V_RANCH",
                  .text_praefix = "RA_"},
        .pin = KartenPin{.name = "V_RANCH",
                         .rechteck = {1120, 148, 190, 62},
                         .farbe = engine::Color::hex("#b6f28a"),
                         .zeichen_rang = 6},
        .pflege_schluessel = "K_PFLEGE_RANCH",
        .musik = "ranch",
        .enten_orte = {{1160, 500}, {200, 480}, {860, 500}},
        .selbsttest = {{.id = "ranch", .rang = 13}},
        .bietet = {Schnittstelle::Lager, Schnittstelle::Funk},
        .modell = [](engine::Platform&, uint64_t seed) -> std::unique_ptr<ViertelModell> {
            return std::make_unique<RanchModell>(seed);
        },
        .ansicht = [](engine::Platform& p) -> std::unique_ptr<Viertel> { return std::make_unique<RanchAnsicht>(p); },
    };
    return b;
}

}  // namespace sulvan
