// The farm's built-in check. It runs on a scratch copy of the farm (the frame builds it from the
// saved state), so it overwrites the beds freely: growth, harvest, thirst, rot, modem, sowing
// and the bot, one failure line per expectation that does not hold.
#include <map>
#include <string>

#include "districts/farm/farm_modell.h"

namespace sulvan {

using namespace farm;

namespace {

constexpr double MINUTE = 1.0 / 60.0;

}  // namespace

std::vector<std::string> FarmModell::selbsttest() {
    std::vector<std::string> fehler;
    auto pruefe = [&](bool gut, const std::string& zeile) {
        if (!gut) fehler.push_back(zeile);
    };
    auto leere_farm = [&] {
        _neu();
        beete.fill(Beet::neu(Stufe::Leer));
        raupe.reset();
        waschbaer.reset();
    };
    auto stufe_text = [&](int i) { return std::string(name(beet(i).stufe)); };

    // Growth with the water kept full: ripe after exactly 20 and 30 one-minute steps.
    for (Sorte s : ALLE_SORTEN) {
        leere_farm();
        beete[0] = Beet::neu(werte(s).start, true);
        const int minuten = s == Sorte::Tomate ? 20 : 30;
        int reif_nach = 0;
        for (int m = 1; m <= minuten + 1 && reif_nach == 0; ++m) {
            schritt(MINUTE);
            if (beet(0).reif()) reif_nach = m;
        }
        pruefe(reif_nach == minuten, std::string(werte(s).name) + ": reif nach " + std::to_string(reif_nach) +
                                         " statt " + std::to_string(minuten) + " Minuten");
    }

    // Three harvests of one tomato plant, ripe again ten minutes after each.
    leere_farm();
    beete[0] = Beet::neu(Stufe::TReif, true);
    for (int n = 0; n < 3; ++n) {
        ernten(0);
        for (int m = 0; m < 10 && n < 2; ++m) schritt(MINUTE);
    }
    pruefe(lager_von(Sorte::Tomate) == 15 && beet(0).stufe == Stufe::TWelk,
           "drei Ernten: " + std::to_string(lager_von(Sorte::Tomate)) + " Tomaten und " + stufe_text(0) +
               " statt 15 und t_welk");

    // Thirst stops growth.
    leere_farm();
    beete[0] = Beet::neu(Stufe::TJung);
    beete[0].wasser = 0.1;
    const double rest = beet(0).rest_min;
    schritt(0.2);
    pruefe(beet(0).stufe == Stufe::TJung && beet(0).rest_min == rest, "durstig: die Pflanze waechst weiter");

    // A ripe melon left 2.1 hours rots away.
    leere_farm();
    beete[0] = Beet::neu(Stufe::MReif);
    schritt(2.1);
    pruefe(beet(0).leer(), "faul: Melone nach 2,1 h noch " + stufe_text(0));

    // A modem fills the water at once.
    leere_farm();
    beete[0] = Beet::neu(Stufe::TJung, true);
    beete[0].wasser = 0.1;
    schritt(MINUTE);
    pruefe(beet(0).wasser == 1.0, "Modem: Wasser " + std::to_string(beet(0).wasser) + " statt 1");

    // Sowing keeps the modem.
    leere_farm();
    beete[0] = Beet::neu(Stufe::Leer, true);
    muenzen() = 100;
    auswahl = 0;
    const bool gesaet = saeen(Sorte::Tomate);
    pruefe(gesaet && beet(0).stufe == Stufe::TSetzling && beet(0).modem, "Saat: Modem verloren oder nicht gesaet");

    // The bot: harvest, re-sow a withered bed, water a thirsty one, all in one step.
    auto alt_melden = std::move(bot_melden);
    std::map<std::string, int64_t, std::less<>> bericht;
    bot_melden = [&](std::string_view key, int64_t n) { bericht[std::string(key)] += n; };
    leere_farm();
    muenzen() = 100;
    beete[0] = Beet::neu(Stufe::TReif);
    beete[1] = Beet::neu(Stufe::TWelk);
    beete[1].letzte = Sorte::Melone;
    beete[2] = Beet::neu(Stufe::TJung);
    beete[2].wasser = 0.1;
    schritt(MINUTE);
    _bot();
    pruefe(lager_von(Sorte::Tomate) == 5 && bericht["tomaten"] == 5,
           "Bot: " + std::to_string(lager_von(Sorte::Tomate)) + " Tomaten geerntet, gemeldet " +
               std::to_string(bericht["tomaten"]) + " statt 5");
    pruefe(beet(1).stufe == Stufe::TSetzling, "Bot: welkes Beet ist " + stufe_text(1) + " statt t_setzling");
    pruefe(beet(2).wasser == 1.0, "Bot: durstiges Beet nicht gegossen");

    // Without the hire nothing is harvested.
    leere_farm();
    beete[0] = Beet::neu(Stufe::TReif);
    schritt(MINUTE);
    pruefe(beet(0).reif() && lager_von(Sorte::Tomate) == 0, "ohne Bot: reife Tomate ist " + stufe_text(0));
    bot_melden = std::move(alt_melden);
    return fehler;
}

}  // namespace sulvan
