// The ranch's built-in self check: laying, milking, growing, feed use, hunger, the automaton
// and the bot, each on a ranch set up for it. It runs on a scratch copy of the ranch, so it
// overwrites the state freely; the bot reports into a tally of its own, not the city's ledger.
#include <map>
#include <string>

#include "districts/ranch/ranch_modell.h"

namespace sulvan {

using namespace ranch;

namespace {

constexpr double MINUTE = 1.0 / 60.0;

std::string zahl(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

std::vector<std::string> RanchModell::selbsttest() {
    std::vector<std::string> fehler;
    std::map<std::string, int64_t, std::less<>> bericht;
    auto stadt_bericht = std::move(bot_bericht);
    bot_bericht = [&bericht](std::string_view was, int64_t n) { bericht[std::string(was)] += n; };
    // A hire that ends an hour from now; a step stands for a moment, as in the catch-up.
    const double miete_bis = jetzt() + 3600;
    auto schritt = [&](double moment) {
        _simuliere(MINUTE);
        if (moment < miete_bis) _bot();
    };
    auto leere_ranch = [&] {
        _neu();
        huehner.clear();
        kuehe.clear();
        rinder.clear();
        eier_im_nest = 0;
        futter = 1.0;
        bericht.clear();
    };

    // Laying, milking and growing at a full trough.
    leere_ranch();
    for (int i = 0; i < 2; ++i) {
        Huhn h = neues_huhn();
        h.t = EI_ALLE_MIN;
        huehner.push_back(h);
    }
    kuehe.push_back({MILCH_ALLE_MIN, false});
    rinder.push_back({0});
    for (int i = 0; i < 90; ++i) _simuliere(MINUTE);
    if (eier_im_nest != 8) fehler.push_back("Legen: " + std::to_string(eier_im_nest) + " Eier statt 8");
    if (!kuehe[0].bereit) fehler.push_back("Melken: Kuh nach 30 Minuten nicht bereit");
    if (rinder[0].wachs < 0.999) fehler.push_back("Wachsen: Kalb nach 90 Minuten bei " + zahl(rinder[0].wachs));
    if (!(futter > 0 && futter < 1)) fehler.push_back("Futter: Trog bei " + zahl(futter) + " statt zwischen 0 und 1");

    // Hunger: nothing lays at an empty trough.
    leere_ranch();
    huehner.assign(2, neues_huhn());
    futter = 0;
    for (int i = 0; i < 60; ++i) _simuliere(MINUTE);
    if (eier_im_nest != 0) fehler.push_back("Hunger: " + std::to_string(eier_im_nest) + " Eier am leeren Trog");

    // The automaton refills an empty trough for its fee.
    leere_ranch();
    huehner.assign(1, neues_huhn());
    futter = 0;
    automat = true;
    muenzen() = 50;
    _simuliere(MINUTE);
    if (muenzen() != 40 || futter <= 0.9)
        fehler.push_back("Automat: " + zahl(muenzen()) + " Taler und Trog bei " + zahl(futter) +
                         " statt 40 Taler und voll");

    // The hired bot collects and milks.
    leere_ranch();
    eier_im_nest = 3;
    kuehe.push_back({0, true});
    schritt(jetzt());
    if (lager[EI] != 3 || lager[MILCH] != 1)
        fehler.push_back("Bot: Lager " + std::to_string(lager[EI]) + " Eier, " + std::to_string(lager[MILCH]) +
                         " Milch statt 3 und 1");
    if (bericht["eier"] != 3) fehler.push_back("Bot: meldet " + std::to_string(bericht["eier"]) + " Eier statt 3");

    // After the hire's end the bot leaves the nest alone.
    leere_ranch();
    eier_im_nest = 2;
    schritt(jetzt() + 2 * 3600);
    if (eier_im_nest != 2)
        fehler.push_back("Bot nach Mietende: " + std::to_string(eier_im_nest) + " Eier im Nest statt 2");

    bot_bericht = std::move(stadt_bericht);
    return fehler;
}

}  // namespace sulvan
