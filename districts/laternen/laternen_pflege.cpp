// What a click, a rub or a top-bar button does to the shown street, and what it costs or pays.
#include <algorithm>

#include "core/texte.h"
#include "districts/frame/rahmen_leiste.h"
#include "districts/laternen/laternen_modell.h"
#include "districts/laternen/laternen_zeichenstil.h"
#include "districts/laternen/strassen_geometrie.h"

namespace sulvan {

namespace {

using laternen_stil::LICHT_LED;
using laternen_stil::WEISS;
constexpr engine::Color FUNK_GRUEN{140, 255, 160, 255};
constexpr int LOHN_KATZE = 5;
constexpr int LOHN_VOGEL = 2;
constexpr int LOHN_GERADE = 2;
// Dirt runs from 0 to 1, so a fully dirty glass needs 0.95 / 0.0035, about 271 px of rubbing, to
// reach the 0.05 at which reibe calls it clean.
constexpr double REIBEN_PRO_PX = 0.0035;

}  // namespace

// Needs a valid lantern index. False means no cat sat there and nothing changed; clearing the cat
// first means a second click earns nothing.
bool LaternenModell::scheuche_katze(int i) {
    Laterne& l = laternen()[static_cast<size_t>(i)];
    if (l.katze <= 0) return false;
    l.katze = 0;
    belohne(katze_pos(kopf_pos(l, i)), "MIAU", LOHN_KATZE);
    return true;
}

bool LaternenModell::scheuche_vogel(int i) {
    Laterne& l = laternen()[static_cast<size_t>(i)];
    if (l.vogel <= 0) return false;
    l.vogel = 0;
    belohne(vogel_pos(kopf_pos(l, i)), "HUSCH_VOGEL", LOHN_VOGEL);
    return true;
}

bool LaternenModell::fange_motte(int i, int k) {
    Laterne& l = laternen()[static_cast<size_t>(i)];
    if (k < 0 || k >= l.motten.size()) return false;
    // Read before the removal, because afterwards k may name another moth or none.
    const engine::Vec2 wo = motte_pos(l, i, k);
    l.motten.entferne(k);
    melde({.text = tr("MOTTE_WEG"), .pos = wo, .farbe = WEISS, .schluessel = "MOTTE_WEG"});
    auswahl = i;
    return true;
}

// Handles one repair per click, the bulb before the glass: a lantern with a weak bulb and a crack
// needs two paid clicks. A refused bulb payment ends the click, so the glass is not offered
// instead. Reiben tells the caller that nothing was for sale here.
LaternenModell::KopfKlick LaternenModell::klicke_kopf(int i) {
    Laterne& l = laternen()[static_cast<size_t>(i)];
    auswahl = i;
    const engine::Vec2 kopf = kopf_pos(l, i);
    const engine::Vec2 preis_ueber{kopf.x, kopf.y - DACH - 10};
    if (l.birne_h < FLACKERN_AB_H) {
        if (!bezahle(preis_ueber, PREIS_BIRNE)) return KopfKlick::Abgelehnt;
        // The lamp keeps its kind: an LED lantern draws its new hours from the LED range.
        l.birne_h = l.led ? zufall.uniform(BIRNE_H_LED[0], BIRNE_H_LED[1]) : zufall.uniform(BIRNE_H[0], BIRNE_H[1]);
        melde({.text = trf("NEUE_BIRNE", {static_cast<int>(PREIS_BIRNE)}),
               .pos = ueber_dach(kopf),
               .farbe = GOLD,
               .schluessel = "NEUE_BIRNE"});
        speichere();
        return KopfKlick::Birne;
    }
    if (l.riss) {
        if (!bezahle(preis_ueber, PREIS_GLAS)) return KopfKlick::Abgelehnt;
        l.riss = false;
        melde({.text = trf("GLAS_NEU", {static_cast<int>(PREIS_GLAS)}),
               .pos = ueber_dach(kopf),
               .farbe = GOLD,
               .schluessel = "GLAS_NEU"});
        speichere();
        return KopfKlick::Glas;
    }
    return KopfKlick::Reiben;
}

void LaternenModell::reibe(int i, double laenge) {
    if (i < 0 || i >= LATERNEN_PRO_STRASSE) return;
    Laterne& l = laternen()[static_cast<size_t>(i)];
    if (l.schmutz <= 0) return;
    const double vorher = l.schmutz;
    l.schmutz = std::max(0.0, l.schmutz - laenge * REIBEN_PRO_PX);
    // Rewards only the stroke that crosses 0.05. From 0.06, 10 px takes off 0.035 and leaves
    // 0.025, which snaps to 0, so further rubbing returns early. Glass already at 0.05 or less
    // earns nothing.
    if (vorher > 0.05 && l.schmutz <= 0.05) {
        l.schmutz = 0;
        belohne(kopf_pos(l, i), "GLAENZT", vorher > 0.3 ? 3 : 1);
    }
}

bool LaternenModell::richte_auf(int i, engine::Vec2 wo) {
    Laterne& l = laternen()[static_cast<size_t>(i)];
    // Selects the lantern even when it already stands straight and the call returns false.
    auswahl = i;
    if (l.schief == 0) return false;
    l.schief = 0;
    belohne(wo, "GERADE", LOHN_GERADE);
    return true;
}

int LaternenModell::upgrades() const {
    int n = 0;
    for (const Laterne& l : strasse().laternen) n += (l.led ? 1 : 0) + (l.funk ? 1 : 0);
    return n;
}

// Compares the thresholds reached with the chests opened. If two are reached and one chest is
// open, another is due, so passing several at once loses none.
bool LaternenModell::kiste_faellig() const {
    const int u = upgrades();
    int verdient = 0;
    for (int schwelle : KISTEN_BEI) verdient += u >= schwelle ? 1 : 0;
    return strasse().kisten < verdient;
}

bool LaternenModell::oeffne_kiste() {
    if (!kiste_faellig()) return false;
    Strasse& s = strasse();
    // Keeps the index inside the reward table whatever count the street carries.
    const int nr = std::clamp(s.kisten, 0, static_cast<int>(KISTEN_LOHN.size()) - 1);
    s.kisten = nr + 1;
    belohne(KISTE_KLICK, "KISTE_AUF", static_cast<int>(KISTEN_LOHN[static_cast<size_t>(nr)]));
    speichere();
    return true;
}

// Builds a LED or a radio module (`teil`) into the selected lantern: its sign rises over the
// roof and the hint line names the lantern. False: it has one already, or the price is too dear.
bool LaternenModell::_baue_ein(bool Laterne::*teil, double preis, const char* zeichen, engine::Color farbe,
                               std::string_view ansage) {
    Laterne& l = laternen()[static_cast<size_t>(auswahl)];
    const engine::Vec2 kopf = kopf_pos(l, auswahl);
    // The module is checked before the payment, so a lantern that already has it is never charged.
    if (l.*teil || !bezahle({kopf.x, kopf.y - DACH - 10}, preis)) return false;
    l.*teil = true;
    melde({.text = zeichen, .pos = ueber_dach(kopf), .farbe = farbe});
    // Lanterns count from 0 in the code but from 1 in the message.
    melde({.text = trf(ansage, {auswahl + 1}),
           .ansage = true,
           .schluessel = std::string(ansage),
           .werte = std::vector<Arg>{Arg(auswahl + 1)}});
    return true;
}

bool LaternenModell::kaufe_led() {
    if (!_baue_ein(&Laterne::led, PREIS_LED, "LED!", LICHT_LED, schluessel("LED_EINGEBAUT"))) return false;
    // Replaces the old bulb's remaining hours instead of adding to them. Saving waits until after
    // this, so the record holds the LED together with its new hours.
    laternen()[static_cast<size_t>(auswahl)].birne_h = zufall.uniform(BIRNE_H_LED[0], BIRNE_H_LED[1]);
    speichere();
    return true;
}

// The radio module leaves the bulb's hours alone, so it can be saved straight after fitting.
bool LaternenModell::kaufe_funk() {
    if (!_baue_ein(&Laterne::funk, PREIS_FUNK, "Funk!", FUNK_GRUEN, schluessel("FUNK_EINGEBAUT"))) return false;
    speichere();
    return true;
}

}  // namespace sulvan
