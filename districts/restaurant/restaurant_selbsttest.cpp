// The restaurant's self-check, run on a scratch copy with the live neighbours: a crab salad
// cooked and served from a prepared own store (which must leave the farm's tomatoes alone), and
// the ice-cream sundae, which needs one of each ice cream.
#include "core/format.h"
#include "districts/restaurant/restaurant_modell.h"

namespace sulvan {

using namespace restaurant;

std::vector<std::string> RestaurantModell::selbsttest() {
    std::vector<std::string> fehler;
    const Gericht& salat = *gericht_von("krabbensalat");
    const Gericht& becher = *gericht_von("eisbecher");

    // 1. Crab salad from the own store: 4 tomatoes and 2 crabs.
    vorrat = {};
    vorrat[static_cast<size_t>(ware_nr("tomate"))] = 4;
    vorrat[static_cast<size_t>(ware_nr("krabbe"))] = 2;
    const int64_t farm_tomaten = bestand("tomate") - eigener_bestand("tomate");
    const double geld_vorher = muenzen();
    tische = {};
    kochen.clear();
    tische[0] = {0, &salat, GastZustand::Warten, 0};
    if (!kann_kochen(salat)) fehler.push_back("Krabbensalat nicht kochbar mit 4 Tomaten und 2 Krabben");
    if (!koche(0)) fehler.push_back("Krabbensalat nicht gekocht");
    herd_schritt(KOCHEN_S);
    if (eigener_bestand("krabbe") != 0 || eigener_bestand("tomate") != 2)
        fehler.push_back(fmt("Vorrat danach %d Krabben, %d Tomaten statt 0 und 2",
                             {eigener_bestand("krabbe"), eigener_bestand("tomate")}));
    if (muenzen() - geld_vorher < salat.preis)
        fehler.push_back(fmt("Krabbensalat zahlte %.0f statt mindestens %d", {muenzen() - geld_vorher, salat.preis}));
    if (bestand("tomate") - eigener_bestand("tomate") != farm_tomaten) fehler.push_back("Tomaten der Farm angerührt");
    if (tische[0].zustand != GastZustand::Isst) fehler.push_back("Gast isst nach dem Servieren nicht");

    // 2. The sundae needs one of each ice cream.
    vorrat = {};
    for (std::string_view eis : {"eis_vanille", "eis_schoko", "eis_erdbeere"})
        vorrat[static_cast<size_t>(ware_nr(eis))] = 1;
    if (!kann_kochen(becher)) fehler.push_back("Eisbecher nicht kochbar mit je einem Eis");
    if (!nimm("eis_vanille", 1)) fehler.push_back("Vanilleeis nicht genommen");
    if (kann_kochen(becher)) fehler.push_back("Eisbecher kochbar ohne Vanilleeis");

    tische = {};
    kochen.clear();
    return fehler;
}

}  // namespace sulvan
