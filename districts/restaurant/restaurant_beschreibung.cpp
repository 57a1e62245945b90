// The restaurant district as the city knows it: frame values, map pin (with the farm's care
// key), music, duck spots, self-check rank, the stores and the lantern street it reads, and
// its factories.
#include <memory>

#include "districts/frame/beschreibung.h"
#include "districts/restaurant/restaurant_ansicht.h"

namespace sulvan {

const ViertelBeschreibung& restaurant_beschreibung() {
    static const ViertelBeschreibung b{
        .werte = {.id = "restaurant",
                  .datei = "restaurant.json",
                  .neu_intro = false,
                  .speicher_takt = false,
                  .speichern_bei_ende = false,
                  .aufhol_schwelle_min = -1,
                  .aufhol_fenster = false,
                  .sim_zeit = false,
                  .ansage_s = 8,
                  .schwebe_leben_s = 1.8,
                  .schreibt_zeit = false,
                  .auftraege = 0,
                  .titel = "V_RESTAURANT",
                  .text_praefix = "RS_"},
        .pin = KartenPin{.name = "V_RESTAURANT",
                         .rechteck = {935, 300, 130, 70},
                         .farbe = engine::Color::hex("#ffb08a"),
                         .zeichen_rang = 7},
        .pflege_schluessel = "K_PFLEGE_FARM",
        .musik = "restaurant",
        .enten_orte = {{1235, 660}, {720, 600}, {1000, 450}},
        .selbsttest = {{.id = "restaurant", .rang = 12}},
        .bietet = {Schnittstelle::Funk},
        .braucht = {{Schnittstelle::Lager, true}, {Schnittstelle::StrassenZiel, true}},
        .modell = [](engine::Platform&, uint64_t seed) -> std::unique_ptr<ViertelModell> {
            return std::make_unique<RestaurantModell>(seed);
        },
        .ansicht = [](engine::Platform& p) -> std::unique_ptr<Viertel> {
            return std::make_unique<RestaurantAnsicht>(p);
        },
    };
    return b;
}

}  // namespace sulvan
