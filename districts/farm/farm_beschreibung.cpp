// The farm district as the city knows it: frame values, map pin, care key, music, duck spots,
// self-check rank, the store and the radio devices it offers, and its factories.
#include <memory>

#include "districts/farm/farm_ansicht.h"
#include "districts/frame/beschreibung.h"

namespace sulvan {

const ViertelBeschreibung& farm_beschreibung() {
    static const ViertelBeschreibung b{
        .werte = {.id = "farm",
                  .datei = "farm.json",
                  .aufhol_schwelle_min = 5,
                  .bot = true,
                  .auftrag_praefix = "FMA",
                  .titel = "V_FARM",
                  .text_praefix = "FM_"},
        .pin = KartenPin{.name = "V_FARM",
                         .rechteck = {900, 140, 190, 70},
                         .farbe = engine::Color::hex("#ff7a5a"),
                         .zeichen_rang = 5},
        .pflege_schluessel = "K_PFLEGE_FARM",
        .musik = "farm",
        .enten_orte = {{1170, 330}, {840, 230}, {640, 340}},
        .selbsttest = {{.id = "farm", .rang = 11}},
        .bietet = {Schnittstelle::Lager, Schnittstelle::Funk},
        .modell = [](engine::Platform&,
                     uint64_t seed) { return std::unique_ptr<ViertelModell>(std::make_unique<FarmModell>(seed)); },
        .ansicht = [](engine::Platform& p) { return std::unique_ptr<Viertel>(std::make_unique<FarmAnsicht>(p)); },
    };
    return b;
}

}  // namespace sulvan
