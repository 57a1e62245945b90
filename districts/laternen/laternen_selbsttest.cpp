// The lantern street's own check for "--selbsttest": plays the tasks, runs live frames, makes a
// street smart, saves and reloads, and catches up a day. Returns what went wrong (empty: ok);
// the map prints the line.
#include <string>

#include "core/format.h"
#include "core/stadt_daten.h"
#include "districts/frame/info_fenster.h"
#include "districts/laternen/laternen_ansicht.h"

namespace sulvan {

std::vector<std::string> LaternenViertel::selbsttest() {
    std::vector<std::string> fehler;
    auto pruefe = [&](bool gut, const std::string& was) {
        if (!gut) fehler.push_back(was);
    };
    if (fenster_offen) {
        fenster_offen = false;
        fenster().hide();
    }
    gehe_zu_strasse(0);
    auto& l = modell.laternen();
    l[0].schmutz = 0;
    _pruefe_auftrag_bis(1);
    modell.auswahl = 3;
    l[3].birne_h = modell.zufall.uniform(BIRNE_H[0], BIRNE_H[1]);
    _pruefe_auftrag_bis(2);
    l[5].motten.leere();
    _pruefe_auftrag_bis(3);
    pruefe(auftrag == 3, fmt("auftrag %d (erwartet 3)", {auftrag}));

    const double vorher = muenzen();
    leben.gesehene_ereignisse.clear();
    for (int k = 0; k < 12000; ++k) {
        leben.schritt(0.1);
    }
    // 20 minutes of street: at least one event, and walkers only ever add coins.
    pruefe(!leben.gesehene_ereignisse.empty(), "keine ereignisse in 20 minuten");
    pruefe(muenzen() >= vorher,
           fmt("muenzen %d -> %d", {static_cast<int64_t>(vorher), static_cast<int64_t>(muenzen())}));

    muenzen() = std::max(muenzen(), 5000.0);
    for (int i = 0; i < LATERNEN_PRO_STRASSE; ++i) {
        modell.auswahl = i;
        kaufe_led();
        kaufe_funk();
    }
    _pruefe_smart_fenster();
    pruefe(modell.strassen.size() == 2 && modell.strassen[0].gefeiert && fenster_offen && fenster_art == "smart",
           fmt("strassen %d, strasse 1 smart %s, fenster %s",
               {static_cast<int64_t>(modell.strassen.size()), modell.strassen[0].gefeiert ? "ja" : "nein",
                fenster_offen ? fenster_art : std::string("-")}));
    if (fenster_offen) _schliesse_fenster();
    pruefe(modell.s_idx == 1, fmt("gezeigt %d (erwartet 2)", {modell.s_idx + 1}));

    _speichere();
    modell.strassen.clear();
    const std::optional<std::string> text = platform().data.read(LATERNEN_DATEI);
    std::optional<Json> d = text ? lies_json_objekt(*text) : std::nullopt;
    if (d) modell._lies_spielstand(*d);
    pruefe(modell.strassen.size() == 2 && modell.s_idx == 1,
           fmt("geladen: strassen %d, gezeigt %d", {static_cast<int64_t>(modell.strassen.size()), modell.s_idx + 1}));

    if (modell.strassen.size() >= 2)
        for (Laterne& x : modell.strassen[1].laternen) x.funk = true;
    modell.bericht_tag = "2000-01-01";
    modell._hole_nach(26, 0);
    pruefe(!modell.meldungen().empty(), "keine funkmeldungen nach 26 stunden");
    auto pflege = [&](size_t s) {
        if (s >= modell.strassen.size()) return false;
        for (const Laterne& x : modell.strassen[s].laternen)
            if (x.funk && LaternenModell::_braucht_pflege(x)) return true;
        return false;
    };
    // Six LEDs burned 26 hours: 6 x 0.07 x 26 kWh at least; after a day away both streets
    // have radio lanterns needing care (dirt or moths).
    pruefe(modell.energie_kwh >= 6 * KWH_PRO_LED_H * 26 - 1e-6, fmt("energie %.2f kWh", {modell.energie_kwh}));
    pruefe(pflege(0) && pflege(1),
           fmt("pflege strasse 1 %s, strasse 2 %s", {pflege(0) ? "ja" : "nein", pflege(1) ? "ja" : "nein"}));
    _speichere();
    return fehler;
}

void LaternenViertel::_pruefe_auftrag_bis(int nr) {
    while (auftrag < nr && modell._auftrag_erfuellt(auftrag)) ++auftrag;
}

}  // namespace sulvan
