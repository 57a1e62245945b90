// The rocket base outside a flight: the offer board, assembly, the booster, the wind and the
// player's actions on the pad.
#include "districts/rakete/rakete_modell.h"

#include <algorithm>
#include <utility>

#include "core/texte.h"

namespace sulvan {

using namespace rakete;

namespace {

// In the order of the enum Phase, because both functions below convert by index. The names also
// stand for the phase in the save, so renaming one makes older saves load as Frei.
constexpr std::array<std::string_view, 8> PHASEN{"frei",      "aufbau",   "bereit",  "betankt",
                                                 "countdown", "aufstieg", "landung", "ergebnis"};

}  // namespace

std::string_view phase_text(Phase p) {
    return PHASEN[static_cast<size_t>(p)];
}

Phase phase_aus_text(std::string_view s) {
    for (size_t i = 0; i < PHASEN.size(); ++i)
        if (PHASEN[i] == s) return static_cast<Phase>(i);
    return Phase::Frei;
}

// The generator must be seeded before _neu runs, as the first board is drawn from it.
RaketeModell::RaketeModell(uint64_t seed) : zufall(seed) {
    _neu();
}

// Resets the base but not the flight values; those are set when a countdown or an ascent begins.
void RaketeModell::_neu() {
    phase = Phase::Frei;
    rest_h = 0;
    booster = {};
    auftrag_aktiv.reset();
    wind = WIND_START;
    wind_takt = 0;
    satelliten = {};
    missionen = 0;
    landungen = 0;
    einweisung = 0;
    uebung = false;
    autopilot = false;
    vorher = {};
    fenster_wunsch_.clear();
    neue_tafel();
}

void RaketeModell::neue_tafel() {
    angebote.clear();
    for (int t = 0; t < static_cast<int>(TYPEN.size()); ++t) {
        const Typ& typ = TYPEN[static_cast<size_t>(t)];
        // The upper end of range is exclusive, hence the + 1: a type paying 140 to 170 can really
        // pay 170.
        angebote.push_back({t, zufall.range(typ.lohn_min, typ.lohn_max + 1)});
    }
    // Random order: shuffle the three in place.
    for (size_t i = angebote.size() - 1; i > 0; --i)
        std::swap(angebote[i], angebote[static_cast<size_t>(zufall.range(0, static_cast<int>(i) + 1))]);
    angebote_h = ANGEBOTE_H;
}

const Typ& RaketeModell::typ() const {
    return TYPEN[static_cast<size_t>(auftrag_aktiv ? auftrag_aktiv->typ : 0)];
}

bool RaketeModell::_sturm() const {
    return wetter_ && (wetter_->_sturm() || wetter_->_warnung());
}

void RaketeModell::_klang(const std::string& id) const {
    if (bei_klang) bei_klang(id);
}

// --- steps

void RaketeModell::_simuliere(double h) {
    // During a flight assembly, booster, board and wind stand still; the flight runs in _live.
    if (!im_flug()) basis_schritt(h);
}

// Takes one step of any length. Hours beyond the end of assembly or delivery are not carried into
// the next stage.
void RaketeModell::basis_schritt(double stunden) {
    if (im_flug()) return;
    if (phase == Phase::Aufbau) {
        rest_h -= stunden;
        if (rest_h <= 0) {
            rest_h = 0;
            phase = Phase::Bereit;
        }
    }
    // Skips a ready booster. A refurbished one becomes ready by reaching 0, an ordered one is
    // replaced by a new booster with no flights, and a lost one without an order stays lost.
    if (!booster.da || booster.rest_h > 0) {
        booster.rest_h = std::max(0.0, booster.rest_h - stunden);
        if (booster.rest_h <= 0 && booster.bestellt)
            booster = {.da = true, .rest_h = 0, .fluege = 0, .bestellt = false};
    }
    angebote_h -= stunden;
    // The clock runs in other phases too, but the board changes only on a free pad. An expired
    // board is therefore renewed with the first step after the pad is free again.
    if (angebote_h <= 0 && phase == Phase::Frei) neue_tafel();
    wind_takt -= stunden;
    if (wind_takt <= 0) {
        wind_takt = zufall.uniform(WIND_TAKT_MIN_H, WIND_TAKT_MAX_H);
        // Each change pulls the wind a fifth of the way towards 15 and adds up to 6 either way:
        // from 30 it goes to 27, give or take 6. The clamp keeps it between 3 and 40.
        wind = std::clamp(wind + (15 - wind) * 0.2 + zufall.uniform(-6, 6), WIND_MIN, WIND_MAX);
    }
}

std::vector<double> RaketeModell::_aufhol_summen(const AufholSummen&) {
    // Silent: no totals. The board is never left empty on a free pad.
    if (phase == Phase::Frei && angebote.empty()) neue_tafel();
    return {};
}

void RaketeModell::_live(double dt) {
    if (im_flug()) flug_schritt(dt);
}

// --- actions

bool RaketeModell::angebot_nehmen(size_t i) {
    if (phase != Phase::Frei || i >= angebote.size()) return false;
    if (!booster.bereit()) {
        melde(Meldung{.text = tr("R_KEIN_BOOSTER"),
                      .pos = {TAFEL.x + TAFEL.w / 2, TAFEL.y + TAFEL.h + 20},
                      .farbe = engine::Color::hex("#ff8a8a"),
                      .schluessel = "R_KEIN_BOOSTER"});
        return false;
    }
    // Refurbishing is paid when the next mission is taken, not after the landing, so a booster's
    // first flight is free of it.
    if (booster.fluege > 0) {
        if (muenzen() < PREIS_AUFBEREITEN) return false;
        muenzen() -= PREIS_AUFBEREITEN;
    }
    // Copy the offer before erasing it; afterwards index i belongs to the next one or to none.
    auftrag_aktiv = angebote[i];
    angebote.erase(angebote.begin() + static_cast<std::ptrdiff_t>(i));
    phase = Phase::Aufbau;
    // missionen counts orbits, not launches, so the short assembly stays until the first success.
    rest_h = missionen == 0 ? AUFBAU_ERSTE_H : AUFBAU_H;
    if (einweisung == 0) einweisung = 1;
    speichere();
    return true;
}

bool RaketeModell::kann_tanken() const {
    return phase == Phase::Bereit && muenzen() >= PREIS_TANK;
}

bool RaketeModell::tanken() {
    if (!kann_tanken()) return false;
    muenzen() -= PREIS_TANK;
    phase = Phase::Betankt;
    // Moves the briefing on from its own step only, so later missions do not bring it back.
    if (einweisung == 1) einweisung = 2;
    speichere();
    return true;
}

// Shared by both launches and the exercise; callers set autopilot and mission first.
void RaketeModell::_countdown_los() {
    phase = Phase::Countdown;
    t_phase = 0;
    _klang("rakete_start");
}

bool RaketeModell::starten() {
    if (!kann_starten()) return false;
    // Clears the flag a previous autopilot flight has left set, which would block the player's
    // pushes.
    autopilot = false;
    _countdown_los();
    return true;
}

bool RaketeModell::kann_autopilot() const {
    return kann_starten() && muenzen() >= PREIS_AUTOPILOT;
}

bool RaketeModell::starten_mit_autopilot() {
    if (!kann_autopilot()) return false;
    muenzen() -= PREIS_AUTOPILOT;
    autopilot = true;
    // Drawn once per flight between 0.13 and 0.19, well inside the landing range of 0.1 to 0.22.
    autopilot_zuendung = zufall.uniform(AUTOPILOT_ZUENDUNG_MIN, AUTOPILOT_ZUENDUNG_MAX);
    _countdown_los();
    return true;
}

bool RaketeModell::kann_ueben() const {
    return !im_flug() && phase != Phase::Ergebnis;
}

// Needs no fuel, coins, booster or open launch window, as nothing real is flown.
bool RaketeModell::ueben(int t) {
    if (!kann_ueben() || t < 0 || t >= static_cast<int>(TYPEN.size())) return false;
    // Must come before the mission and phase are overwritten, since fenster_zu restores from it.
    vorher = {phase, auftrag_aktiv};
    uebung = true;
    autopilot = false;
    auftrag_aktiv = Mission{t, 0};
    _countdown_los();
    return true;
}

bool RaketeModell::booster_kaufbar() const {
    return !booster.da && !booster.bestellt && phase == Phase::Frei;
}

bool RaketeModell::kann_booster_kaufen() const {
    return booster_kaufbar() && muenzen() >= PREIS_BOOSTER;
}

bool RaketeModell::booster_kaufen() {
    if (!kann_booster_kaufen()) return false;
    muenzen() -= PREIS_BOOSTER;
    // The order is a booster that is not there yet; basis_schritt counts its hour down and puts it
    // on the base.
    booster = {.da = false, .rest_h = BOOSTER_BAU_H, .fluege = 0, .bestellt = true};
    speichere();
    return true;
}

bool RaketeModell::fenster_zu() {
    _klang("");
    // Checked before the phase, because an exercise also ends in Ergebnis but has to return to the
    // phase it began in.
    if (uebung) {
        uebung = false;
        phase = vorher.phase;
        auftrag_aktiv = vorher.auftrag;
        return false;
    }
    if (phase == Phase::Ergebnis) {
        phase = Phase::Frei;
        // After one mission two offers remain and the board stays; after a second only one is left
        // and a new board is drawn.
        if (angebote.size() < 2) neue_tafel();
    }
    return true;
}

std::string RaketeModell::nimm_fenster_wunsch() {
    // Hands the request out and empties it in one step, so the same window does not open twice.
    return std::exchange(fenster_wunsch_, {});
}

// --- contract values

KartenStatus RaketeModell::karten_status() const {
    // The base counts as waiting when the player can act: fuel, launch, or take an offer with a
    // ready booster.
    const bool wartet = phase == Phase::Bereit || phase == Phase::Betankt || (phase == Phase::Frei && booster.bereit());
    return {.pflege = wartet ? 1 : 0, .ereignis = im_flug()};
}

}  // namespace sulvan
