/*
 * Carries the grove's rules: game time enters through _schritt, which dries and ages the trees and
 * lets the price drift, while clicks, purchases and the bot change the same trees, store and coins
 * between steps. Live play and catch-up share that step; the catch-up also sums its reports. A
 * grown tree circles from blossom to ripe to leaves and back, leaving ripeness through a harvest
 * or the rot of its last orange. Actions check first, then change state, then report through
 * _melde.
 */
#include "districts/hain/hain_modell.h"

#include <algorithm>
#include <cmath>

#include "core/stadt_daten.h"
#include "core/texte.h"

namespace sulvan {

using namespace hain;

namespace {

constexpr engine::Color GEWINN{255, 214, 107, 255};
constexpr engine::Color VERLUST{255, 138, 138, 255};

// Where the floating texts of a place appear: over the crown of a full-grown tree.
engine::Vec2 ueber_platz(int platz) {
    // Gives y = 612 - 262 - 10 = 340 for any stage. The index is not checked here; callers have
    // validated it.
    return {PLATZ_X[static_cast<size_t>(platz)], BODEN_Y - BAUM_HOEHE - 10};
}

}  // namespace

// These words go into the save file. Renaming one turns such trees in existing saves into empty
// places, because stufe_aus_text no longer finds them.
std::string_view stufe_text(Stufe s) {
    switch (s) {
        case Stufe::Setzling:
            return "setzling";
        case Stufe::Jung:
            return "jung";
        case Stufe::Bluete:
            return "bluete";
        case Stufe::Reif:
            return "reif";
        case Stufe::Blatt:
            return "blatt";
        case Stufe::Leer:
            break;
    }
    return "leer";
}

Stufe stufe_aus_text(std::string_view s) {
    // Searches through stufe_text, so both directions share one set of names. A new stage must
    // join this list or its trees load as empty.
    for (Stufe st : {Stufe::Setzling, Stufe::Jung, Stufe::Bluete, Stufe::Reif, Stufe::Blatt})
        if (s == stufe_text(st)) return st;
    return Stufe::Leer;
}

// A watered sapling needs 1.5 + 1.5 + 1.0 = 4 h to ripen, a harvested tree 1.5 + 1.0 = 2.5 h,
// before any random factor.
double dauer_h(Stufe s) {
    switch (s) {
        case Stufe::Setzling:
        case Stufe::Jung:
        case Stufe::Blatt:
            return 1.5;
        case Stufe::Bluete:
            return 1.0;
        case Stufe::Leer:
        case Stufe::Reif:
            break;
    }
    return 0;
}

Stufe naechste(Stufe s) {
    switch (s) {
        case Stufe::Setzling:
            return Stufe::Jung;
        case Stufe::Jung:
            return Stufe::Bluete;
        case Stufe::Bluete:
            return Stufe::Reif;
        case Stufe::Blatt:
            return Stufe::Bluete;
        case Stufe::Leer:
        case Stufe::Reif:
            break;
    }
    return s;
}

HainModell::HainModell(uint64_t seed) : zufall(seed) {
    markt = markt_der_stadt();
    markt_frage = markt_frage_der_stadt();
    // Needs zufall seeded already, since the starting trees draw their durations from it.
    _neu();
}

Baum HainModell::_baum(Stufe s) {
    Baum b;
    b.stufe = s;
    const double d = dauer_h(s);
    // A sapling gets between 1.2 and 1.8 h. Stages without a duration draw nothing from zufall.
    b.rest_h = d > 0 ? d * zufall.uniform(DAUER_FAKTOR_MIN, DAUER_FAKTOR_MAX) : 0;
    b.wasser = s == Stufe::Leer ? 0 : WASSER_NEU;
    b.fruechte = s == Stufe::Reif ? FRUECHTE : 0;
    return b;
}

void HainModell::_neu() {
    // The order matters: the tutorial addresses place 1 as the tree to water and place 3 as the
    // empty one to plant.
    baeume = {_baum(Stufe::Reif), _baum(Stufe::Jung), _baum(Stufe::Reif), _baum(Stufe::Leer), _baum(Stufe::Setzling)};
    baeume[1].wasser = 0.15;  // the tutorial's thirsty young tree
    lager = 0;
    preis = PREIS_START;
    preis_takt = PREIS_TAKT_START;
    bewaesserung = false;
    verkauft = 0;
    markt_offen.leere();
    auswahl = -1;
    papagei.reset();
    ereignis_takt = EREIGNIS_START_S;
    fliegend.clear();
    spritzer.clear();
}

bool HainModell::hat_daten() const {
    return std::any_of(baeume.begin(), baeume.end(), [](const Baum& b) { return !b.leer(); });
}

// ---------------------------------------------------------------- simulation

HainBericht HainModell::_schritt(double stunden) {
    HainBericht bericht;
    for (Baum& b : baeume) {
        if (b.leer()) continue;
        // Drying comes before the thirst check, so a step that ends below DURSTIG brings no growth
        // at all: 0.25 less one hour's 0.12 is 0.13. From full, thirst sets in after about 6.7 h.
        b.wasser = bewaesserung ? 1.0 : std::max(0.0, b.wasser - DURST_PRO_H * stunden);
        if (b.stufe == Stufe::Reif) {
            b.reif_h += stunden;
            // Each rotted orange takes one hour back, so after the eighth hour one falls per hour,
            // even within one long step. At 11 h the count runs 11, 10, 9, 8 and stops: three
            // lost, five left.
            while (b.reif_h > FAUL_AB_H && b.fruechte > 0) {
                --b.fruechte;
                b.reif_h -= 1.0;
                ++bericht.verfault;
            }
            if (b.fruechte <= 0) {
                b.stufe = Stufe::Blatt;
                b.rest_h = dauer_h(Stufe::Blatt);
                b.fruechte = 0;
                b.reif_h = 0;
            }
            // Ripe trees skip the thirst check and the timer; dryness neither delays the rot nor
            // costs fruit.
            continue;
        }
        // Thirst pauses growth: rest_h keeps its value and the tree resumes there once watered.
        if (b.wasser < DURSTIG) continue;
        b.rest_h -= stunden;
        if (b.rest_h > 0) continue;
        // The overshoot is dropped: one stage per step at most.
        b.stufe = naechste(b.stufe);
        b.rest_h = dauer_h(b.stufe);
        if (b.stufe == Stufe::Reif) {
            b.fruechte = FRUECHTE;
            b.reif_h = 0;
            ++bericht.gereift;
        }
    }

    preis_takt -= stunden;
    if (preis_takt <= 0) {
        // At most one price move per step, however long it was; the overshoot is dropped here too.
        preis_takt = zufall.uniform(PREIS_TAKT_MIN, PREIS_TAKT_MAX);
        preis = std::clamp(preis + zufall.range(-1, 2), PREIS_MIN, PREIS_MAX);
    }
    return bericht;
}

void HainModell::_simuliere(double stunden) {
    _schritt(stunden);
}

void HainModell::_aufhol_schritt(double stunden, AufholSummen& s) {
    const HainBericht b = _schritt(stunden);
    // Slot 0 holds ripened trees, slot 1 rotted oranges; _aufhol_summen reads them in this order.
    s.n[0] += b.gereift;
    s.n[1] += b.verfault;
}

int HainModell::durstige() const {
    return static_cast<int>(std::count_if(baeume.begin(), baeume.end(), [](const Baum& b) { return b.durstig(); }));
}

std::vector<double> HainModell::_aufhol_summen(const AufholSummen& s) {
    // Thirst and price are read from the current state, so this belongs after the last catch-up
    // step.
    return {s.n[0], s.n[1], static_cast<double>(durstige()), static_cast<double>(preis)};
}

void HainModell::_bot() {
    for (int i = 0; i < PLAETZE; ++i) {
        Baum& b = _platz(i);
        if (b.erntereif()) {
            // Reported before the harvest, which sets b.fruechte to 0.
            if (Stadt) Stadt->bot_melde("orangen", b.fruechte);
            ernten(i);
        } else if (!bewaesserung && !b.leer() && b.wasser < BOT_GIESST_UNTER) {
            giessen(i);
            if (Stadt) Stadt->bot_melde("gegossen");
        }
    }
}

// ---------------------------------------------------------------- actions

bool HainModell::klick(engine::Vec2 pos) {
    // Checked before the places because a parrot at its tree hovers inside that place's click
    // area. Once it flies away it no longer catches clicks, so it pays just once.
    if (papagei && !papagei->fliegt_weg && engine::distance(pos, papagei->pos) <= PAPAGEI_KLICK_R) {
        muenzen() += PAPAGEI_LOHN;
        _melde(schluessel("H_PAPAGEI_WEG"), {}, papagei->pos - engine::Vec2{0, 30}, true);
        papagei->fliegt_weg = true;
        return true;
    }
    for (int i = 0; i < PLAETZE; ++i) {
        const float x = PLATZ_X[static_cast<size_t>(i)];
        if (pos.x < x - PLATZ_HALB || pos.x > x + PLATZ_HALB || pos.y < PLATZ_OBEN || pos.y > PLATZ_UNTEN) continue;
        // Empty places are selected too, which is how pflanzen learns where to plant. There both
        // ernten and giessen refuse.
        auswahl = i;
        // Never both: a ripe tree is harvested, any other is watered.
        if (!ernten(i) && _platz(i).wasser < GIESSEN_UNTER) giessen(i);
        return true;
    }
    return false;
}

bool HainModell::ernten(int platz) {
    if (!_gueltig(platz) || !_platz(platz).erntereif()) return false;
    Baum& b = _platz(platz);
    // Kept because the store, the animation and the message need the count after the tree is
    // cleared.
    const int n = b.fruechte;
    lager += n;
    b.stufe = Stufe::Blatt;
    b.rest_h = dauer_h(Stufe::Blatt);
    b.fruechte = 0;
    b.reif_h = 0;
    if (papagei && papagei->ziel == platz) papagei->fliegt_weg = true;
    if (!leise()) {
        const engine::Vec2 krone_pos = krone(platz);
        for (int k = 0; k < n; ++k) {
            // Spreads the oranges over four columns, at -33, -11, 11 and 33, and two rows, at -13
            // and 13, around the crown point.
            const float dx = static_cast<float>((k % 4) * 22 - 33), dy = static_cast<float>((k / 4) * 26 - 13);
            // A negative start staggers the flights: the eighth orange begins at -0.784 and needs
            // 0.56 s to reach 0.
            fliegend.push_back({krone_pos + engine::Vec2{dx, dy}, -FLUG_TEMPO * FLUG_ABSTAND_S * k});
        }
    }
    _melde(schluessel("H_GEERNTET"), {n}, ueber_platz(platz), true);
    // No save: the next tick writes it.
    return true;
}

bool HainModell::giessen(int platz) {
    if (!_gueltig(platz) || _platz(platz).leer()) return false;
    _platz(platz).wasser = 1.0;
    if (!leise()) spritzer.push_back({{PLATZ_X[static_cast<size_t>(platz)], BODEN_Y - 30}});
    _melde(schluessel("H_GEGOSSEN"), {}, ueber_platz(platz), true);
    return true;
}

bool HainModell::kann_pflanzen() const {
    // The range check must come first: auswahl is -1 without a selection, and _platz does not
    // check its index.
    return _gueltig(auswahl) && _platz(auswahl).leer() && muenzen() >= PREIS_SETZLING;
}

bool HainModell::pflanzen() {
    if (!kann_pflanzen()) return false;
    muenzen() -= PREIS_SETZLING;
    Baum b = _baum(Stufe::Setzling);
    // Planting waters the sapling fully instead of the usual 0.8, enough to stay above thirst
    // through its whole growth.
    b.wasser = 1.0;
    _platz(auswahl) = b;
    _melde(schluessel("H_GEPFLANZT"), {}, ueber_platz(auswahl), false);
    speichere();
    return true;
}

bool HainModell::bewaesserung_kaufen() {
    if (bewaesserung || muenzen() < PREIS_BEWAESSERUNG) return false;
    muenzen() -= PREIS_BEWAESSERUNG;
    // Water levels change at the next _schritt, which then sets each tree to 1.0 instead of drying
    // it.
    bewaesserung = true;
    _melde(schluessel("H_BEWAESSERUNG_AN"), {}, {640, 360}, true, true);
    speichere();
    return true;
}

void HainModell::_melde(std::string_view key, std::initializer_list<Arg> werte, engine::Vec2 pos, bool gut,
                        bool ansage) const {
    // The catch-up is quiet: no texts are looked up or built there.
    if (leise()) return;
    melde(Meldung{trf(key, werte), pos, gut ? GEWINN : VERLUST, ansage, std::string(key), std::vector<Arg>(werte)});
}

// ---------------------------------------------------------------- tasks and contract values

bool HainModell::_auftrag_erfuellt(int nr) const {
    switch (nr) {
        case 0:
            // A sale empties the store, so sold oranges count as proof of a harvest as well.
            return lager > 0 || verkauft > 0;
        case 1:
            return verkauft > 0;
        case 2:
            // Both must hold at once. A watered tree stays above 0.5 for a little over 4 h without
            // irrigation.
            return !baeume[3].leer() && baeume[1].wasser > 0.5;
        default:
            return false;
    }
}

engine::Vec2 HainModell::krone(int platz) {
    // Clamping lets any index yield a real place; the crown height, about y = 450, ignores the
    // tree's stage.
    const size_t i = static_cast<size_t>(std::clamp(platz, 0, PLAETZE - 1));
    return {PLATZ_X[i], BODEN_Y - KRONE_ANTEIL * BAUM_HOEHE};
}

float HainModell::hoehe(Stufe s) {
    switch (s) {
        case Stufe::Leer:
            return 0;
        case Stufe::Setzling:
            return 0.35f * BAUM_HOEHE;
        case Stufe::Jung:
            return 0.7f * BAUM_HOEHE;
        default:
            return BAUM_HOEHE;
    }
}

std::optional<engine::Vec2> HainModell::hilfe_ziel() const {
    constexpr float UEBER = 12;  // the tip stays a little above what it points at
    switch (auftrag()) {
        case 0:
            for (int i = 0; i < PLAETZE; ++i)
                if (_platz(i).erntereif())
                    return engine::Vec2{PLATZ_X[static_cast<size_t>(i)], BODEN_Y - BAUM_HOEHE - UEBER};
            return std::nullopt;
        case 2: {
            // Planting is shown first; once place 3 is taken, the arrow moves to the tree at place
            // 1 and follows its height.
            if (baeume[3].leer()) return engine::Vec2{PLATZ_X[3], BODEN_Y - 40};
            return engine::Vec2{PLATZ_X[1], BODEN_Y - hoehe(baeume[1].stufe) - UEBER};
        }
        default:
            return std::nullopt;
    }
}

KartenStatus HainModell::karten_status() const {
    // A tree both ripe and thirsty counts once.
    const int pflege = static_cast<int>(std::count_if(
        baeume.begin(), baeume.end(), [](const Baum& b) { return b.stufe == Stufe::Reif || b.durstig(); }));
    return {pflege, papagei.has_value()};
}

int HainModell::funk_geraete() const {
    // With irrigation each planted place counts as one device, so the starting grove would give 4.
    if (!bewaesserung) return 0;
    return static_cast<int>(std::count_if(baeume.begin(), baeume.end(), [](const Baum& b) { return !b.leer(); }));
}

}  // namespace sulvan
