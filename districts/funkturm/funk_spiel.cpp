// The radio tower's live play: the interference hunt on the spectrum, the osprey's flight, the
// source board, and the player's operations on the antennas and the cash box.
#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/texte.h"
#include "districts/funkturm/funk_modell.h"

namespace sulvan {

using namespace funk;

namespace {

const engine::Color GUT = engine::Color::hex("#ffd66b");
const engine::Color SCHLECHT = engine::Color::hex("#ff8a8a");
const engine::Color PEILUNG = engine::Color::hex("#8fe07f");

// Where the cash box's floating text rises: under the top bar, above the hut's till.
constexpr engine::Vec2 KASSE_TEXT{1030, 96};

engine::Vec2 ueber_antenne(int i, float hoehe) {
    const engine::Vec2 c = ANTENNEN[static_cast<size_t>(i)].pos;
    return {c.x, c.y - hoehe};
}

}  // namespace

void FunkModell::_schwebe(std::string_view key, std::string text, engine::Vec2 pos, engine::Color farbe) const {
    melde(Meldung{std::move(text), pos, farbe, false, std::string(key)});
}

void FunkModell::_ansage(std::string_view key) const {
    melde(Meldung{tr(key), {}, GUT, true, std::string(key)});
}

// ---------------------------------------------------------------- live frame

void FunkModell::_animiere(double dt) {
    // The source board counts down also under an info window.
    if (fund && (fund->rest -= dt) <= 0) fund.reset();
    if (!stoerung) return;
    for (int i = 0; i < SPUR_PUNKTE; ++i) {
        const double f = F_VON + (F_BIS - F_VON) * i / (SPUR_PUNKTE - 1);
        spur[static_cast<size_t>(i)] = static_cast<float>(spektrum_pegel(f, rauschen_.uniform(0, 0.1)));
    }
}

void FunkModell::_live(double dt) {
    // The nest's announcement wins over the strike's when one step brought both.
    if (bericht_.nester > 0)
        _ansage(schluessel("T_NEST"));
    else if (bericht_.blitze > 0)
        _ansage(schluessel("T_BLITZ"));
    bericht_ = {};

    if (adler) {
        const engine::Vec2 ziel = ueber_antenne(adler->ziel, ADLER_UEBER);
        const float rest = engine::distance(adler->pos, ziel);
        const float weg = ADLER_TEMPO * static_cast<float>(dt);
        if (rest <= weg)
            adler.reset();
        else
            adler->pos = adler->pos + (ziel - adler->pos) * (weg / rest);
    }

    // The tutorial's third task gets its interference at once, but only its first one: after
    // the find the task moves on in this same frame, so no second one may start first.
    const int nr = auftrag();
    if (stoerung || nr < 2) return;
    stoer_takt -= dt;
    if (stoer_takt <= 0 || (nr == 2 && gefunden == 0)) {
        stoer_takt = zufall.uniform(STOER_MIN_S, STOER_MAX_S);
        _neue_stoerung();
    }
}

// ---------------------------------------------------------------- interference and spectrum

void FunkModell::_neue_stoerung() {
    Stoerung s;
    s.f0 = zufall.uniform(QUELLE_VON, QUELLE_BIS);
    for (double& k : s.koeder) k = zufall.uniform(KOEDER_VON, KOEDER_BIS);
    s.quelle = zufall.range(0, QUELLEN);
    stoerung = s;
    _ansage(schluessel("T_STOERUNG"));
}

double FunkModell::spektrum_pegel(double f, double rauschen) const {
    if (!stoerung) return 0.12 + rauschen;
    const double t = zeit();
    const double q = (f - stoerung->f0) / 0.35;
    double pegel = 0.12 + rauschen + 0.78 * std::exp(-q * q) * (0.85 + 0.15 * std::sin(9 * t));
    for (double k : stoerung->koeder) {
        const double d = (f - k) / 0.6;
        pegel += 0.28 * std::exp(-d * d) * (0.6 + 0.4 * std::sin(3 * t + k));
    }
    return std::min(1.0, pegel);
}

double FunkModell::frequenz_bei(float x) {
    return F_VON + (x - SPEKTRUM.x) / SPEKTRUM.w * (F_BIS - F_VON);
}
float FunkModell::x_bei(double f) {
    return SPEKTRUM.x + static_cast<float>((f - F_VON) / (F_BIS - F_VON)) * SPEKTRUM.w;
}

bool FunkModell::_peile(double f) {
    if (!stoerung) return false;
    const double daneben = std::abs(f - stoerung->f0);
    const engine::Vec2 hinweis{std::clamp(x_bei(f), HINWEIS_X_MIN, HINWEIS_X_MAX), SPEKTRUM.y + 22};
    // The tolerance is inclusive; a hair of rounding from the pointer's pixel must not tip it.
    if (daneben > TREFFER_MHZ + 1e-9) {
        const std::string_view key = daneben < HEISS_MHZ  ? schluessel("T_HEISS")
                                     : daneben < WARM_MHZ ? schluessel("T_WARM")
                                                          : schluessel("T_KALT");
        _schwebe(key, tr(key), hinweis, PEILUNG);
        return false;
    }
    ++gefunden;
    muenzen() += LOHN_STOERER;
    fund = Fund{stoerung->quelle, FUND_S};
    stoerung.reset();
    // Above the source board that takes the panel's place.
    _schwebe("T_GEFUNDEN", trf("T_GEFUNDEN", {static_cast<int>(LOHN_STOERER)}), {hinweis.x, SPEKTRUM.y - 20}, GUT);
    speichere();
    return true;
}

// ---------------------------------------------------------------- antennas and cash

bool FunkModell::klick(engine::Vec2 pos) {
    if (stoerung && SPEKTRUM.contains(pos)) {
        _peile(frequenz_bei(pos.x));
        return true;
    }
    for (int i = 0; i < ANTENNEN_ZAHL; ++i) {
        const Antenne& a = antennen[static_cast<size_t>(i)];
        if (a.nest && engine::distance(pos, ueber_antenne(i, NEST_UEBER)) <= NEST_RADIUS) {
            umsiedeln(i);  // with too little money nothing happens
            return true;
        }
        const engine::Vec2 c = ANTENNEN[static_cast<size_t>(i)].pos;
        const engine::Rect box{c.x + ANTENNEN_BOX.x, c.y + ANTENNEN_BOX.y, ANTENNEN_BOX.w, ANTENNEN_BOX.h};
        if (!box.contains(pos)) continue;
        if (a.gesund < HEIL_AB && !reparieren(i))
            _schwebe("T_ZU_TEUER", trf("T_ZU_TEUER", {reparatur_preis(i)}), ueber_antenne(i, 60), SCHLECHT);
        return true;
    }
    return false;
}

int FunkModell::reparatur_preis(int i) const {
    if (!_gueltig(i)) return 0;
    // Wear times 20 coins, rounded up; the small allowance keeps 0.85 at 3 rather than 4.
    const double schaden = (1.0 - antennen[static_cast<size_t>(i)].gesund) * REPARATUR_PRO_SCHADEN;
    return static_cast<int>(std::max(REPARATUR_MIN, std::ceil(schaden - 1e-9)));
}

bool FunkModell::kann_reparieren(int i) const {
    return _gueltig(i) && antennen[static_cast<size_t>(i)].gesund < HEIL_AB && muenzen() >= reparatur_preis(i);
}

bool FunkModell::reparieren(int i) {
    if (!kann_reparieren(i)) return false;
    const int preis = reparatur_preis(i);
    muenzen() -= preis;
    antennen[static_cast<size_t>(i)].gesund = 1.0;
    _schwebe("T_REPARIERT", trf("T_REPARIERT", {preis}), ueber_antenne(i, 60), GUT);
    speichere();
    return true;
}

bool FunkModell::kann_umsiedeln(int i) const {
    return _gueltig(i) && antennen[static_cast<size_t>(i)].nest && muenzen() >= PREIS_UMSIEDELN;
}

bool FunkModell::umsiedeln(int i) {
    if (!kann_umsiedeln(i)) return false;
    muenzen() -= PREIS_UMSIEDELN;
    antennen[static_cast<size_t>(i)].nest = false;
    plattformen = std::min(plattformen + 1, PLATTFORMEN_MAX);
    _schwebe("T_UMGESIEDELT", trf("T_UMGESIEDELT", {static_cast<int>(PREIS_UMSIEDELN)}),
             ueber_antenne(i, NEST_UEBER + 20), GUT);
    speichere();
    return true;
}

bool FunkModell::_kasse_holen() {
    const double n = std::floor(kasse);
    if (n < 1) return false;
    muenzen() += n;
    kasse -= n;
    _schwebe("", fuelle_text("+%d", {static_cast<int64_t>(n)}), KASSE_TEXT, GUT);
    speichere();
    return true;
}

}  // namespace sulvan
