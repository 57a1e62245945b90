/*
 * Runs the ranch in steps of game time and turns what the animals yield into goods in the store. A
 * step settles the feed first, because the herd stands still at an empty trough, then advances
 * laying, milk and growth, and last the prices. Produce waits at the animals or in the nest until
 * a player action or the bot moves it into the store, where the restaurant can take it. Player
 * actions check their condition before they touch anything, then change the state, report and
 * save. The catch-up uses the same step and sums up its reports.
 */
#include "districts/ranch/ranch_modell.h"

#include <algorithm>
#include <cmath>

#include "core/stadt_daten.h"
#include "core/texte.h"

namespace sulvan {

using namespace ranch;

namespace {

constexpr engine::Color GEWINN = engine::Color::hex("#ffd66b");
constexpr engine::Color AUSGABE = engine::Color::hex("#ffb08a");

// The edges count as inside. As y grows downwards, oben is the smaller value.
bool in_rechteck(engine::Vec2 p, float links, float rechts, float oben, float unten) {
    return p.x >= links && p.x <= rechts && p.y >= oben && p.y <= unten;
}

}  // namespace

int ranch::gut_von(std::string_view ware) {
    for (int i = 0; i < GUETER; ++i)
        if (WAREN[static_cast<size_t>(i)] == ware) return i;
    return -1;
}

// The default report looks the city up at each call, so a ranch that runs without one simply drops
// the bot's reports.
RanchModell::RanchModell(uint64_t seed) : zufall(seed), markt(markt_der_stadt()), markt_frage(markt_frage_der_stadt()) {
    bot_bericht = [](std::string_view was, int64_t n) {
        if (Stadt) Stadt->bot_melde(was, n);
    };
}

RanchModell::~RanchModell() = default;

// ---------------------------------------------------------------- the store

std::vector<std::string> RanchModell::waren() const {
    return {WAREN.begin(), WAREN.end()};
}

int64_t RanchModell::menge(std::string_view ware) const {
    const int g = gut_von(ware);
    return g < 0 ? 0 : lager[static_cast<size_t>(g)];
}

int64_t RanchModell::nimm(std::string_view ware, int64_t n) {
    const int g = gut_von(ware);
    if (g < 0 || n <= 0) return 0;
    int64_t& da = lager[static_cast<size_t>(g)];
    // A request beyond the stock gets what is there: asking for 10 with 4 in store takes and
    // returns 4. Callers must go by the returned amount, not by the one they asked for.
    const int64_t genommen = std::min(n, da);
    da -= genommen;
    if (genommen > 0) speichere();
    return genommen;
}

int64_t RanchModell::lege_zurueck(std::string_view ware, int64_t n) {
    const int g = gut_von(ware);
    if (g < 0 || n <= 0) return 0;
    lager[static_cast<size_t>(g)] += n;
    speichere();
    return n;
}

// Prices never fall below 1, so the value is 0 exactly when the store is empty; kann_zum_markt()
// relies on that.
int64_t RanchModell::lager_wert() const {
    int64_t wert = 0;
    for (size_t i = 0; i < GUETER; ++i) wert += lager[i] * preis[i];
    return wert;
}

// ---------------------------------------------------------------- state

Huhn RanchModell::neues_huhn() {
    Huhn h;
    h.x = static_cast<float>(zufall.uniform(HUHN_START_MIN, HUHN_START_MAX));
    h.t = EI_ALLE_MIN * zufall.uniform(0.5, 1.0);
    // Must follow the choice of x, which it copies as the target.
    _setze_huhn_ort(h);
    return h;
}

void RanchModell::_setze_huhn_ort(Huhn& h) {
    // A target equal to the place means "standing"; bewege_huehner() tells standing from walking
    // by this alone.
    h.ziel = h.x;
    h.pick = zufall.uniform(HUHN_WARTET_MIN, HUHN_WARTET_MAX);
}

void RanchModell::_neu() {
    huehner.clear();
    huehner.push_back(neues_huhn());
    huehner.push_back(neues_huhn());
    kuehe.assign(1, Kuh{0, true});
    rinder.clear();
    eier_im_nest = 3;
    // Two hens and a cow eat 2 * 0.05 + 0.15 = 0.25 of a trough per hour, so this start level
    // lasts 36 minutes.
    futter = 0.15;
    automat = false;
    lager = {};
    preis = START_PREIS;
    preis_takt = PREIS_TAKT_START;
    verkauft = 0;
}

// ---------------------------------------------------------------- simulation

double RanchModell::verbrauch_pro_h() const {
    // A full herd of 6 hens, 3 cows and 2 cattle eats 0.30 + 0.45 + 0.24 = 0.99 per hour, about
    // one trough.
    return static_cast<double>(huehner.size()) * FRISST_PRO_H.huhn +
           static_cast<double>(kuehe.size()) * FRISST_PRO_H.kuh +
           static_cast<double>(rinder.size()) * FRISST_PRO_H.rind;
}

// Acts only on a completely empty trough and needs the whole fee; with too few coins the animals
// stay hungry.
bool RanchModell::_automat_fuellt() {
    if (!hungrig() || !automat || muenzen() < PREISE.futter) return false;
    muenzen() -= PREISE.futter;
    futter = 1.0;
    return true;
}

RanchBericht RanchModell::simuliere_mit_bericht(double stunden) {
    RanchBericht b;
    const double m = stunden * 60.0;
    // Comes before the hunger test, so a refilled trough already feeds the animals in this same
    // step.
    if (_automat_fuellt()) ++b.nachgefuellt;

    if (hungrig()) {
        // Hunger only pauses the timers and the growth: nothing is lost, and all go on from there
        // after a refill.
        b.hunger_min = m;
    } else {
        // A step that starts with feed runs fully, even when the trough runs dry within it.
        futter = std::max(0.0, futter - verbrauch_pro_h() * stunden);
        for (Huhn& h : huehner) {
            h.t -= m;
            // A long step can lay several eggs: with t at 5 and 50 minutes gone, t runs from -45
            // over -25 and -5 to 15, which makes three. At a full nest the timer still turns over,
            // but that egg is neither kept nor counted.
            while (h.t <= 0) {
                h.t += EI_ALLE_MIN;  // the remainder carries over
                if (eier_im_nest < NEST_MAX) {
                    ++eier_im_nest;
                    ++b.eier;
                }
            }
        }
        for (Kuh& k : kuehe) {
            // A ready cow waits until she is milked, so she yields one portion however long that
            // takes. Unlike with the hens, surplus minutes are dropped.
            if (k.bereit) continue;
            k.t -= m;
            if (k.t > 0) continue;
            k.t = 0;
            k.bereit = true;
            ++b.kuehe_bereit;
        }
        for (Rind& r : rinder) {
            if (ausgewachsen(r)) continue;
            r.wachs = std::min(1.0, r.wachs + m / RIND_WACHSEN_MIN);
            // Many small steps can add up to just under 1 through rounding. Since ausgewachsen()
            // asks for a full 1.0, the value is set to exactly that here.
            if (r.wachs < 0.9999) continue;
            r.wachs = 1.0;
            ++b.gewachsen;
        }
    }

    preis_takt -= stunden;
    // Prices move even while the animals starve, and at most once per step, however long the step
    // is.
    if (preis_takt <= 0) {
        preis_takt = zufall.uniform(PREIS_TAKT_MIN, PREIS_TAKT_MAX);
        for (size_t i = 0; i < GUETER; ++i)
            preis[i] = std::clamp(preis[i] + zufall.range(-1, 2), PREIS_SPANNE[i].min, PREIS_SPANNE[i].max);
    }
    return b;
}

void RanchModell::_aufhol_schritt(double stunden, AufholSummen& s) {
    const RanchBericht b = simuliere_mit_bericht(stunden);
    s.n[S_EIER] += b.eier;
    s.n[S_KUEHE] += b.kuehe_bereit;
    s.n[S_GEWACHSEN] += b.gewachsen;
    s.n[S_NACHGEFUELLT] += b.nachgefuellt;
    s.n[S_HUNGER_MIN] += b.hunger_min;
}

std::vector<double> RanchModell::_aufhol_summen(const AufholSummen& s) {
    return {s.n[S_EIER], s.n[S_KUEHE], s.n[S_GEWACHSEN], s.n[S_NACHGEFUELLT], s.n[S_HUNGER_MIN]};
}

// Silent and unsaved: the bot's work waits for the next periodic save.
void RanchModell::_bot() {
    if (eier_im_nest > 0) {
        lager[EI] += eier_im_nest;
        bot_bericht("eier", eier_im_nest);
        eier_im_nest = 0;
    }
    for (Kuh& k : kuehe) {
        if (!k.bereit) continue;
        k.bereit = false;
        k.t = MILCH_ALLE_MIN;
        ++lager[MILCH];
        bot_bericht("milch", 1);
    }
    // erase() already returns the next animal, so the iterator advances by hand only past those
    // still growing.
    for (auto it = rinder.begin(); it != rinder.end();) {
        if (!ausgewachsen(*it)) {
            ++it;
            continue;
        }
        it = rinder.erase(it);
        lager[RIND] += RIND_FLEISCH;
        bot_bericht("rind", RIND_FLEISCH);
    }
    // The bot fills up at a tenth of a trough, before hunger sets in. Where there is an automaton,
    // it leaves the feed to that.
    if (futter <= TROG_NACHFUELLEN && !automat && muenzen() >= PREISE.futter) {
        muenzen() -= PREISE.futter;
        futter = 1.0;
        bot_bericht("futter", 1);
    }
}

void RanchModell::bewege_huehner(double dt) {
    for (Huhn& h : huehner) {
        if (h.x == h.ziel) {
            h.pick -= dt;
            if (h.pick > 0) continue;
            h.ziel = static_cast<float>(zufall.uniform(HUHN_ZIEL_MIN, HUHN_ZIEL_MAX));
            h.links = h.ziel < h.x;
            continue;
        }
        const float weg = static_cast<float>(HUHN_TEMPO * dt);
        // Landing exactly on the target keeps a hen from swinging around it and makes the equality
        // test above hold. At 40 px per second and a dt of 0.05, she snaps from 2 px away.
        if (std::abs(h.ziel - h.x) <= weg) {
            h.x = h.ziel;
            h.pick = zufall.uniform(HUHN_WARTET_MIN, HUHN_WARTET_MAX);
        } else {
            h.x += h.ziel > h.x ? weg : -weg;
        }
    }
}

// ---------------------------------------------------------------- actions

void RanchModell::_melde(std::string_view key, std::initializer_list<Arg> werte, engine::Vec2 pos) {
    if (leise()) return;
    // Feeding is the one message here that reports a cost, so the key alone decides the colour.
    const bool kosten = key == "RA_GEFUETTERT";
    melde({.text = trf(key, werte), .pos = pos, .farbe = kosten ? AUSGABE : GEWINN, .schluessel = std::string(key)});
}

bool RanchModell::sammle_eier() {
    if (eier_im_nest <= 0) return false;
    const int n = eier_im_nest;
    lager[EI] += n;
    eier_im_nest = 0;
    _melde(schluessel("RA_EIER"), {n}, NEST - engine::Vec2{0, 60});
    speichere();
    return true;
}

// The fee is the same at each level: filling up from 0.9 costs as much as from 0.
bool RanchModell::fuettere() {
    if (futter >= TROG_FAST_VOLL || muenzen() < PREISE.futter) return false;
    muenzen() -= PREISE.futter;
    futter = 1.0;
    _melde(schluessel("RA_GEFUETTERT"), {static_cast<int64_t>(PREISE.futter)}, TROG - engine::Vec2{0, 60});
    speichere();
    return true;
}

bool RanchModell::melke(int nr) {
    if (nr < 0 || nr >= static_cast<int>(kuehe.size())) return false;
    Kuh& k = kuehe[static_cast<size_t>(nr)];
    if (!k.bereit) return false;
    k.bereit = false;
    k.t = MILCH_ALLE_MIN;
    ++lager[MILCH];
    _melde(schluessel("RA_GEMOLKEN"), {}, {KUH_X[static_cast<size_t>(nr)], KUH_KLICK_OBEN - 20});
    speichere();
    return true;
}

bool RanchModell::zum_metzger(int nr) {
    if (nr < 0 || nr >= static_cast<int>(rinder.size())) return false;
    if (!ausgewachsen(rinder[static_cast<size_t>(nr)])) return false;
    rinder.erase(rinder.begin() + nr);  // the next one moves up to its place
    lager[RIND] += RIND_FLEISCH;
    _melde(schluessel("RA_METZGER"), {RIND_FLEISCH}, {RIND_X[static_cast<size_t>(nr)], RIND_KLICK_OBEN - 20});
    speichere();
    return true;
}

// Grown cattle hold their place until they go to the butcher, so two of them block the next calf.
// An unknown name is refused.
bool RanchModell::kann_kaufen(std::string_view art) const {
    if (art == "huhn") return muenzen() >= PREISE.huhn && static_cast<int>(huehner.size()) < MAX.huhn;
    if (art == "kuh") return muenzen() >= PREISE.kuh && static_cast<int>(kuehe.size()) < MAX.kuh;
    if (art == "kalb") return muenzen() >= PREISE.kalb && static_cast<int>(rinder.size()) < MAX.rind;
    if (art == "automat") return muenzen() >= PREISE.automat && !automat;
    return false;
}

bool RanchModell::kaufe(std::string_view art) {
    if (!kann_kaufen(art)) return false;
    double kosten = 0;
    if (art == "huhn") {
        huehner.push_back(neues_huhn());
        kosten = PREISE.huhn;
    } else if (art == "kuh") {
        kuehe.push_back(Kuh{MILCH_ALLE_MIN, false});
        kosten = PREISE.kuh;
    } else if (art == "kalb") {
        rinder.push_back(Rind{0});
        kosten = PREISE.kalb;
    } else {
        automat = true;
        kosten = PREISE.automat;
        if (!leise()) melde({.text = tr("RA_AUTOMAT_AN"), .ansage = true, .schluessel = "RA_AUTOMAT_AN"});
    }
    muenzen() -= kosten;
    speichere();
    return true;
}

bool RanchModell::klick(engine::Vec2 pos) {
    const engine::Vec2 nest = NEST - engine::Vec2{0, NEST_KLICK_HOEHE};
    // With an empty nest the click is not used up and goes on to the tests below.
    if (eier_im_nest > 0 && engine::distance(pos, nest) <= NEST_KLICK_R) return sammle_eier();
    if (in_rechteck(pos, TROG.x - TROG_KLICK_BREITE, TROG.x + TROG_KLICK_BREITE, TROG.y - TROG_KLICK_OBEN,
                    TROG.y + TROG_KLICK_UNTEN)) {
        fuettere();
        return true;  // a click on the trough ends the test even when nothing happened
    }
    // The place in the list picks the spot on the screen. This stays within KUH_X because buying
    // and loading both stop at MAX.kuh, which matches its three places; the cattle work alike.
    for (size_t i = 0; i < kuehe.size(); ++i) {
        const float x = KUH_X[i];
        // Only a ready cow takes the click, which matters where the areas overlap: at (1000, 500)
        // the third cow is milked if ready, otherwise the click reaches the first of the cattle.
        if (kuehe[i].bereit &&
            in_rechteck(pos, x - TIER_KLICK_BREITE, x + TIER_KLICK_BREITE, KUH_KLICK_OBEN, KUH_KLICK_UNTEN))
            return melke(static_cast<int>(i));
    }
    for (size_t i = 0; i < rinder.size(); ++i) {
        const float x = RIND_X[i];
        if (ausgewachsen(rinder[i]) &&
            in_rechteck(pos, x - TIER_KLICK_BREITE, x + TIER_KLICK_BREITE, RIND_KLICK_OBEN, RIND_KLICK_UNTEN))
            return zum_metzger(static_cast<int>(i));
    }
    return false;
}

// ---------------------------------------------------------------- tasks and contract values

bool RanchModell::_auftrag_erfuellt(int nr) const {
    // Judged by the present state, not by past deeds: eggs that have left the store no longer
    // count.
    switch (nr) {
        case 0:
            return lager[EI] > 0;
        case 1:
            return lager[MILCH] > 0;
        case 2:
            return futter > 0.5;
        default:
            return false;
    }
}

// Counts chores, not kinds of chore: 4 eggs in the nest, a trough at 0.1, two ready cows and one
// grown animal make 1 + 1 + 2 + 1 = 5.
KartenStatus RanchModell::karten_status() const {
    int pflege = 0;
    if (eier_im_nest >= NEST_PFLEGE_AB) ++pflege;
    if (futter <= TROG_NACHFUELLEN) ++pflege;
    pflege += static_cast<int>(std::count_if(kuehe.begin(), kuehe.end(), [](const Kuh& k) { return k.bereit; }));
    pflege += static_cast<int>(std::count_if(rinder.begin(), rinder.end(), ausgewachsen));
    return {pflege, false};
}

}  // namespace sulvan
