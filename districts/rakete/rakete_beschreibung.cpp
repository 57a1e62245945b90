// The rocket base as the city knows it: no tutorial tasks (its briefing is its own, and the key
// "auftrag" of rakete.json is its active mission), a silent catch-up without threshold, the
// harbour's weather read before its start, and its radio satellites for the radio tower.
#include "districts/frame/beschreibung.h"
#include "districts/rakete/rakete_ansicht.h"

namespace sulvan {

const ViertelBeschreibung& rakete_beschreibung() {
    static const ViertelBeschreibung b{
        .werte = {.id = "rakete",
                  .datei = "rakete.json",
                  .aufhol_schwelle_min = 0,
                  .aufhol_fenster = false,
                  .sim_zeit = false,
                  .ansage_s = 0,
                  .schwebe_leben_s = 1.8,
                  .dauer = DauerArt::Rakete,
                  .auftraege = 0,
                  .titel = "V_RAKETE",
                  .text_praefix = "R_"},
        .pin = KartenPin{.name = "V_RAKETE",
                         .rechteck = {680, 90, 170, 110},
                         .farbe = engine::Color::hex("#c9a8ff"),
                         .zeichen_rang = 8},
        .pflege_schluessel = "K_PFLEGE_RAKETE",
        .enten_orte = {{1060, 690}, {400, 560}, {560, 650}},
        .selbsttest = {{.id = "rakete", .rang = 8}},
        .bietet = {Schnittstelle::Funk},
        .braucht = {{Schnittstelle::Wetter, true}},
        .modell = [](engine::Platform&, uint64_t seed) -> std::unique_ptr<ViertelModell> {
            return std::make_unique<RaketeModell>(seed);
        },
        .ansicht = [](engine::Platform& p) -> std::unique_ptr<Viertel> { return std::make_unique<RaketeAnsicht>(p); },
    };
    return b;
}

}  // namespace sulvan
