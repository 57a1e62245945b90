/*
 * Ages the lanterns of all streets step by step and turns the brightness they have left into
 * coins. A live step runs simuliere_strassen first, which adds dirt, uses up bulb hours and brings
 * moths, and then _stadtkasse, which pays for the state just reached. Radio reports go out when a
 * value crosses its warning mark, not while it stays beyond it. Operations on the shown street go
 * through s_idx, which _gehe_zu keeps inside the list, so the list has to be filled before they
 * run.
 */
#include "districts/laternen/laternen_modell.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/stadt_daten.h"
#include "core/texte.h"

namespace sulvan {

void Motten::dazu(const Motte& m) {
    if (voll()) return;
    m_[static_cast<size_t>(n_++)] = m;
}

// Shifts the later moths down, so their order stays but their indexes change: removing 1 of 4
// moves 2 and 3 to 1 and 2. An index outside the moths present is ignored.
void Motten::entferne(int i) {
    if (i < 0 || i >= n_) return;
    for (int j = i + 1; j < n_; ++j) m_[static_cast<size_t>(j - 1)] = m_[static_cast<size_t>(j)];
    --n_;
}

LaternenModell::LaternenModell(const engine::Clock& uhr, engine::DataFolder& daten, uint64_t seed)
    : zufall(seed), uhr_(uhr), daten_(daten) {
    // Outside a district (its tests, the trade's parts) it pays from the city, as it always has.
    eigener_rahmen().stadt_kasse = true;
    _neues_spiel();
}

void LaternenModell::_animiere(double dt) {
    for (Strasse& s : strassen)
        for (Laterne& l : s.laternen)
            for (Motte& m : l.motten) m.winkel += m.tempo * dt;
}

// The tasks count on the first street only.
bool LaternenModell::_auftrag_erfuellt(int nr) const {
    if (s_idx != 0 || strassen.empty()) return false;
    const auto& l = strassen[0].laternen;
    // Cases 0 to 2 match the lanterns that _neues_spiel prepares: 0 dirty, 3 dark, 5 with moths.
    // Change both together.
    switch (nr) {
        case 0:
            return l[0].schmutz < 0.1;
        case 1:
            return l[3].birne_h > FLACKERN_AB_H;
        case 2:
            return l[5].motten.empty();
        case 3:
            return std::any_of(l.begin(), l.end(), [](const Laterne& x) { return x.led || x.funk; });
        default:
            return false;
    }
}

bool LaternenModell::bezahle(engine::Vec2 ueber, double preis) {
    if (muenzen() < preis) {
        melde({.text = trf("ZU_TEUER", {static_cast<int>(preis)}),
               .pos = ueber,
               .farbe = {255, 96, 96, 255},
               .schluessel = "ZU_TEUER"});
        return false;
    }
    muenzen() -= preis;
    return true;
}

void LaternenModell::belohne(engine::Vec2 pos, std::string_view key, int betrag) {
    muenzen() += betrag;
    melde({.text = trf(key, {betrag}), .pos = {pos.x, pos.y - 20}, .schluessel = std::string(key)});
}

// --- streets and lanterns

Laterne LaternenModell::_neue_laterne() {
    Laterne l;
    l.schmutz = zufall.uniform(0.05, 0.2);
    l.birne_h = zufall.uniform(BIRNE_H[0], BIRNE_H[1]);
    return l;
}

void LaternenModell::_neue_motte(Laterne& l) {
    Motte m;
    m.winkel = zufall.uniform(0.0, 2.0 * std::numbers::pi);
    m.abstand = zufall.uniform(32.0, 50.0);
    m.tempo = zufall.uniform(1.5, 3.0);
    if (zufall.chance(0.5)) m.tempo = -m.tempo;
    l.motten.dazu(m);
}

Strasse LaternenModell::_neue_strasse(int /*nr: streets are numbered by their place in the list*/) {
    Strasse s;
    for (Laterne& l : s.laternen) {
        l = _neue_laterne();
        l.schmutz = zufall.uniform(0.2, 0.5);
    }
    s.laternen[static_cast<size_t>(zufall.range(0, LATERNEN_PRO_STRASSE))].birne_h = 0;
    return s;
}

void LaternenModell::_neues_spiel() {
    strassen.clear();
    markt_offen.leere();
    strassen.push_back(_neue_strasse(0));
    // Overwrites what _neue_strasse drew, its one dark lantern included, so that the dark one is
    // lantern 3 as set below.
    for (Laterne& l : strassen[0].laternen) {
        l.schmutz = zufall.uniform(0.05, 0.2);
        l.birne_h = zufall.uniform(BIRNE_H[0], BIRNE_H[1]);
    }
    // The first three tasks: one very dirty, one dark and one lantern with moths.
    strassen[0].laternen[0].schmutz = 0.9;
    strassen[0].laternen[3].birne_h = 0;
    for (int k = 0; k < 4; ++k) _neue_motte(strassen[0].laternen[5]);
    kasse_rest = 0;
    stunden_einnahmen = 0;
    letzter_tag.clear();
    sim_uhr = 0;
    energie_kwh = 0;
    energie_tag_kwh = 0;
    bericht_tag.clear();
    funk_anzahl = 0;
    _gehe_zu(0);
}

// With 3 streets, 7 becomes 2 and -1 becomes 0. An empty list gives 0 too, but strasse() still
// needs an entry there.
void LaternenModell::_gehe_zu(int nr) {
    const int letzte = std::max(0, static_cast<int>(strassen.size()) - 1);
    s_idx = std::clamp(nr, 0, letzte);
}

namespace {

// Brightness before clamping and flicker; inline, since every simulation step needs it per lantern.
inline double grundhelligkeit(const Laterne& l) {
    // Dirt 0.4 and two moths give 1 - 0.3 - 0.1 = 0.6; a crack on top gives 0.35. Full dirt with 8
    // moths falls to -0.15, so callers must clamp.
    double h = 1.0 - 0.75 * l.schmutz - 0.05 * l.motten.size();
    if (l.riss) h -= 0.25;
    if (l.schief != 0) h -= 0.1;
    return h;
}

inline double hell_ohne_flackern(const Laterne& l) {
    return l.birne_h <= 0 ? 0.0 : std::clamp(grundhelligkeit(l), 0.0, 1.0);
}

}  // namespace

double LaternenModell::_hell_von(const Laterne& l, int i, bool mit_flackern) const {
    if (l.birne_h <= 0) return 0;
    double h = grundhelligkeit(l);
    if (mit_flackern && l.birne_h < FLACKERN_AB_H) {
        // The share of time spent dim grows as the bulb nears its end: 0.25 just under 4 hours,
        // 0.5 at 2, almost 0.75 near 0.
        const double unruhe = 0.25 + 0.5 * (1.0 - l.birne_h / FLACKERN_AB_H);
        const double x = 6.0 * zeit() + 1.37 * i + std::sin(13.0 * zeit() + i);
        if (x - std::floor(x) < unruhe) h *= 0.2;
    }
    return std::clamp(h, 0.0, 1.0);
}

bool LaternenModell::_braucht_pflege(const Laterne& l) {
    return l.schmutz >= WARN_SCHMUTZ || l.birne_h < FLACKERN_AB_H || l.motten.size() >= WARN_MOTTEN || l.riss ||
           l.schief != 0;
}

// --- simulation and income

void LaternenModell::simuliere_strassen(double stunden) {
    // LED lanterns lit at the start of the step save energy; counted in the same pass, as is
    // the income that the lanterns bring after the step.
    int leds = 0;
    double lohn = 0;
    if (zufriedenheit_.size() != strassen.size()) zufriedenheit_.resize(strassen.size());
    for (size_t si = 0; si < strassen.size(); ++si) {
        double hell_summe = 0;
        // Depends on the flag, not on ist_smart, so the share begins once _pruefe_smart has set it
        // for the street.
        if (strassen[si].gefeiert) lohn += KASSE_PRO_SMART_H;
        for (int i = 0; i < LATERNEN_PRO_STRASSE; ++i) {
            Laterne& l = strassen[si].laternen[static_cast<size_t>(i)];
            const int s_nr = static_cast<int>(si);
            // Counted before the bulb ages, so one that dies in this step still counts for the
            // whole step.
            if (l.led && l.birne_h > 0) ++leds;

            const double schmutz_vorher = l.schmutz;
            l.schmutz = std::min(1.0, l.schmutz + stunden * (l.led ? SCHMUTZ_PRO_H_LED : SCHMUTZ_PRO_H));
            // Reports the crossing alone: 0.36 to 0.42 reports, 0.42 to 0.48 does not.
            if (schmutz_vorher < WARN_SCHMUTZ && l.schmutz >= WARN_SCHMUTZ) _funk(s_nr, i, "FUNK_SCHMUTZ");

            // Keeps a lantern that is already dark from reporting FUNK_AUS again. One long step
            // may cross both marks and send both reports.
            if (l.birne_h > 0) {
                const double birne_vorher = l.birne_h;
                l.birne_h = std::max(0.0, l.birne_h - stunden);
                if (birne_vorher > FLACKERN_AB_H && l.birne_h <= FLACKERN_AB_H) _funk(s_nr, i, "FUNK_BIRNE");
                if (l.birne_h == 0) _funk(s_nr, i, "FUNK_AUS");
            }

            // One draw per lantern and step; a dark lantern has chance 0.
            double hell = hell_ohne_flackern(l);
            // An old lantern at full brightness has 0.35 per hour, so about 0.0058 for a minute; a
            // step brings it at most one moth.
            const double chance = stunden * (l.led ? MOTTEN_PRO_H_LED : MOTTEN_PRO_H) * hell;
            if (l.motten.size() < MOTTEN_SIM_MAX && zufall.uniform() < chance) {
                _neue_motte(l);
                if (l.motten.size() == WARN_MOTTEN) _funk(s_nr, i, "FUNK_MOTTEN");
                // The new moth costs 0.05 of brightness, and this step's income and satisfaction
                // have to include that.
                hell = hell_ohne_flackern(l);
            }
            hell_summe += hell;
            lohn += ((l.led ? LOHN_LED_H : LOHN_ALT_H) + (l.funk ? LOHN_FUNK_H : 0.0)) * hell;
        }
        // Runs from 0.5 for a dark street to 1.0 for a fully lit one; a sum of 3 gives 0.75.
        zufriedenheit_[si] = 0.5 + 0.5 * hell_summe / LATERNEN_PRO_STRASSE;
    }
    energie_kwh += leds * KWH_PRO_LED_H * stunden;
    energie_tag_kwh += leds * KWH_PRO_LED_H * stunden;
    if (wohnungen) {
        wohnungen->simuliere(stunden);
        lohn += wohnungen->mieten_bei(zufriedenheit_);
    }
    // An hourly rate like _einnahmen_pro_h, not multiplied by stunden. The wage formula stands in
    // both places and must stay the same.
    einnahmen_nach_schritt_ = lohn;
}

bool LaternenModell::ist_smart(const Strasse& s) {
    return std::all_of(s.laternen.begin(), s.laternen.end(), [](const Laterne& l) { return l.led && l.funk; });
}

double LaternenModell::_einnahmen_pro_h() const {
    double summe = 0;
    for (const Strasse& s : strassen) {
        if (s.gefeiert) summe += KASSE_PRO_SMART_H;
        for (int i = 0; i < LATERNEN_PRO_STRASSE; ++i) {
            const Laterne& l = s.laternen[static_cast<size_t>(i)];
            summe += ((l.led ? LOHN_LED_H : LOHN_ALT_H) + (l.funk ? LOHN_FUNK_H : 0.0)) * _hell_von(l, i, false);
        }
    }
    if (wohnungen) summe += wohnungen->mieten_pro_h();
    return summe;
}

void LaternenModell::_stadtkasse(double stunden) {
    const double dazu = _einnahmen_pro_h() * stunden;
    // The fraction carries over: 0.7 + 0.6 = 1.3 pays 1 coin and keeps 0.3, so short steps lose
    // nothing.
    kasse_rest += dazu;
    stunden_einnahmen += dazu;
    if (kasse_rest >= 1) {
        const double ganz = std::floor(kasse_rest);
        muenzen() += ganz;
        kasse_rest -= ganz;
    }
}

bool LaternenModell::_pruefe_smart() {
    if (strassen.empty()) return false;
    Strasse& s = strasse();
    if (s.gefeiert || !ist_smart(s)) return false;
    // Set before push_back, which may move the streets in memory and leave s dangling.
    s.gefeiert = true;
    // Finishing an earlier street adds none; the list grows when its last street becomes smart.
    if (s_idx == static_cast<int>(strassen.size()) - 1)
        strassen.push_back(_neue_strasse(static_cast<int>(strassen.size())));
    return true;
}

int LaternenModell::funk_geraete() const {
    int n = 0;
    for (const Strasse& s : strassen)
        for (const Laterne& l : s.laternen) n += l.funk ? 1 : 0;
    return n;
}

int LaternenModell::karten_pflege() const {
    int n = 0;
    for (const Strasse& s : strassen)
        for (const Laterne& l : s.laternen) n += (l.funk && _braucht_pflege(l)) ? 1 : 0;
    if (wohnungen) n += wohnungen->defekte();
    return n;
}

bool LaternenModell::tier_da() const {
    // strasse() indexes the list unchecked, so an empty one has to be caught first.
    if (strassen.empty()) return false;
    const auto& l = strasse().laternen;
    return std::any_of(l.begin(), l.end(), [](const Laterne& x) { return x.katze > 0 || x.vogel > 0; });
}

}  // namespace sulvan
