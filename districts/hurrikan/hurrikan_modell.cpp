/*
 * Runs one storm at a time in small time steps. starte() fixes the pay factor and resets the
 * drill; _live() then advances it through schritt(), which spawns objects and moves them through
 * their phases, until the time is up, the quay is clear and _ende() pays the bonus. Between steps,
 * sichere_bei() takes an object out of the storm and pays its wage at once. The counts gerettet
 * and verloren feed the quota, and the list of start times sets the pay of later drills.
 */
#include "districts/hurrikan/hurrikan_modell.h"

#include <algorithm>
#include <cmath>

#include "core/texte.h"

namespace sulvan {

using namespace hurrikan;

std::string_view phase_text(DingPhase p) {
    switch (p) {
        case DingPhase::Steht:
            return "steht";
        case DingPhase::Wackelt:
            return "wackelt";
        case DingPhase::Rutscht:
            return "rutscht";
        case DingPhase::Fliegt:
            return "fliegt";
        case DingPhase::Gesichert:
            return "gesichert";
        case DingPhase::Weg:
            return "weg";
    }
    // The switch has no default, so a compiler can warn about a phase left out; this return covers
    // values outside the enum.
    return "weg";
}

engine::Rect Ding::box() const {
    const DingArt& a = DINGE[art];
    const float mitte = x + static_cast<float>(dx);
    return {mitte - a.breite / 2, BODEN_Y - a.hoehe, a.breite, a.hoehe};
}

// The tolerance absorbs the error of summed thirds: six wages of 0.5 / 3 show as "1", a single one
// as "0.2".
std::string _zahl(double v) {
    const double ganz = std::round(v);
    if (std::abs(v - ganz) <= 0.01) return fuelle_text("%d", {static_cast<int64_t>(ganz)});
    return fuelle_text("%.1f", {v});
}

HurrikanModell::HurrikanModell(uint64_t seed) : zufall(seed) {}

// The time, the counts and the pay factor are left alone, since starte() sets them anew.
void HurrikanModell::_neu() {
    rekord = 0;
    einsaetze_stunde.clear();
    laeuft = false;
    ergebnis = false;
    dinge.clear();
}

// --- pay

double HurrikanModell::_tarif() {
    const double jetzt_s = jetzt();
    // A start "in the future" (the clock was set back) is no start of the last hour either.
    std::erase_if(einsaetze_stunde, [jetzt_s](double s) { return jetzt_s - s > STUNDE_S || s > jetzt_s; });
    return starts_der_stunde() < VOLLE_EINSAETZE ? 1.0 : UEBERSTUNDEN;
}

int HurrikanModell::starts_der_stunde() const {
    const double jetzt_s = jetzt();
    return static_cast<int>(std::count_if(einsaetze_stunde.begin(), einsaetze_stunde.end(),
                                          [jetzt_s](double s) { return jetzt_s - s <= STUNDE_S && s <= jetzt_s; }));
}

int HurrikanModell::volle_uebrig() const {
    return std::max(0, VOLLE_EINSAETZE - starts_der_stunde());
}

// --- the drill

double HurrikanModell::wind() const {
    // Clamped because t runs on past DAUER while the last objects leave.
    return std::clamp(t / DAUER, 0.0, 1.0);
}

int HurrikanModell::sekunden_uebrig() const {
    return std::max(0, static_cast<int>(DAUER - t));
}

double HurrikanModell::quote() const {
    // With nothing counted yet the divisor is 1 and the quota 0, so there is no division by zero.
    return static_cast<double>(gerettet) / static_cast<double>(std::max(1, gerettet + verloren));
}

bool HurrikanModell::kai_leer() const {
    // True for an empty quay as well, also in the pauses between spawns, so it ends a drill only
    // together with the time check in _live(). Secured objects need not finish fading.
    return std::none_of(dinge.begin(), dinge.end(),
                        [](const Ding& d) { return d.phase != DingPhase::Gesichert && d.phase != DingPhase::Weg; });
}

bool HurrikanModell::starte() {
    if (laeuft) return false;
    // Counting the new start first would cut the second drill to a third. This way the factors run
    // 1, 1, 1/3 within an hour.
    faktor = _tarif();  // before this start counts
    einsaetze_stunde.push_back(jetzt());
    laeuft = true;
    ergebnis = false;
    t = 0;
    dinge.clear();
    spawn_rest = ERSTER_SPAWN_S;
    gerettet = verloren = 0;
    verdient = 0;
    bonus = 0;
    // Saved at once, so an aborted drill still uses up one of the hour's full-pay starts.
    speichere();
    return true;
}

void HurrikanModell::_animiere(double dt) {
    // A full flash is gone after a third of a second.
    blitz = std::max(0.0, blitz - 3 * dt);
}

void HurrikanModell::_live(double dt) {
    if (!laeuft) return;
    schritt(dt);
    if (t >= DAUER && kai_leer()) _ende();
}

void HurrikanModell::schritt(double delta) {
    if (!laeuft) return;
    t += delta;
    // The chance scales with the step, so the rate hardly depends on the frame rate: about 9
    // flashes in 75 s.
    if (zufall.chance(BLITZ_RATE * delta)) blitz = 1;
    spawn_rest -= delta;
    // Spawning comes before the loop because it may grow dinge and so invalidate references into
    // it. A long step brings at most one spawn round.
    if (spawn_rest <= 0 && t < SPAWN_ENDE_S) _spawne();
    for (Ding& d : dinge) _bewege(d, delta);
    std::erase_if(dinge, [](const Ding& d) { return d.phase == DingPhase::Weg; });
}

void HurrikanModell::_spawne() {
    const double w = wind();
    // The pause shrinks with the wind: 2.6 s at the start, 1.8 s halfway.
    spawn_rest = SPAWN_TAKT_S - SPAWN_TAKT_ZUG * w;
    int anzahl = 1;
    if (w > DREIER_AB_WIND && zufall.chance(DREIER_CHANCE)) {
        anzahl = 3;
        blitz = std::max(blitz, 0.6);
    }
    for (int i = 0; i < anzahl; ++i) _neues_ding();
}

bool HurrikanModell::_platz_frei(float x) const {
    // Compares the slot x, not the slid position, so an object holds its slot until it is gone,
    // even while it flies or fades under its sandbag.
    return std::none_of(dinge.begin(), dinge.end(),
                        [x](const Ding& d) { return d.phase != DingPhase::Weg && std::abs(d.x - x) < PLATZ_ABSTAND; });
}

void HurrikanModell::_neues_ding() {
    std::array<float, PLAETZE.size()> frei{};
    size_t n = 0;
    for (float x : PLAETZE)
        if (_platz_frei(x)) frei[n++] = x;
    // With all slots taken the spawn is simply skipped; of a group of three, only as many appear
    // as find room.
    if (n == 0) return;
    Ding d;
    d.x = frei[static_cast<size_t>(zufall.range(0, static_cast<int>(n)))];
    d.art = static_cast<size_t>(zufall.range(0, static_cast<int>(DINGE.size())));
    // Gives 2.5 to 3.1 s of wobbling in calm air, but only 0.7 to 1.3 s at full wind.
    d.w = WACKEL_S - WACKEL_ZUG * wind() + zufall.uniform(-WACKEL_STREUUNG, WACKEL_STREUUNG);
    dinge.push_back(d);
}

void HurrikanModell::_bewege(Ding& d, double delta) {
    d.pt += delta;
    // Each phase counts its own seconds from 0; time beyond a phase's end is not carried over.
    auto weiter = [&d](DingPhase p) {
        d.phase = p;
        d.pt = 0;
    };
    switch (d.phase) {
        case DingPhase::Steht:
            if (d.pt >= STEHT_S) weiter(DingPhase::Wackelt);
            break;
        case DingPhase::Wackelt:
            if (d.pt >= d.w) weiter(DingPhase::Rutscht);
            break;
        case DingPhase::Rutscht:
            // The slide speeds up from 40 to 200 px/s, which makes about 120 px in its one second.
            d.dx -= (RUTSCH_TEMPO + RUTSCH_ZUG * d.pt) * delta;
            if (d.pt >= RUTSCH_S) {
                weiter(DingPhase::Fliegt);
                // Flight starts from the feet, where the slide ended. y grows downwards, so the
                // negative v.y lifts the object and FLUG_SCHWERE slows its rise.
                d.pos = {d.x + static_cast<float>(d.dx), BODEN_Y};
                d.v = {-static_cast<float>(zufall.uniform(FLUG_VX_MIN, FLUG_VX_MAX)),
                       -static_cast<float>(zufall.uniform(FLUG_VY_MIN, FLUG_VY_MAX))};
            }
            break;
        case DingPhase::Fliegt:
            d.v.y += static_cast<float>(FLUG_SCHWERE * delta);
            d.pos.x += static_cast<float>(d.v.x * delta);
            d.pos.y += static_cast<float>(d.v.y * delta);
            d.rot += FLUG_DREHUNG * delta;
            // The steady drift to the left brings every flying object past this edge in the end,
            // so the drill can finish. The loss counts once, as schritt() then erases the object.
            if (d.pos.x < WEG_RAND || d.pos.y < WEG_RAND) {
                weiter(DingPhase::Weg);
                ++verloren;
            }
            break;
        case DingPhase::Gesichert:
            if (d.pt >= GESICHERT_S) weiter(DingPhase::Weg);
            break;
        case DingPhase::Weg:
            break;
    }
}

// One click secures one object, the earliest in the list where boxes overlap. A chair at slot 400
// takes clicks from x 324 to 476 and y 399 to 574.
bool HurrikanModell::sichere_bei(engine::Vec2 punkt) {
    if (!laeuft) return false;
    for (Ding& d : dinge) {
        if (!d.sicherbar()) continue;
        const engine::Rect b = d.box();
        const engine::Rect gross{b.x - KLICK_RAND, b.y - KLICK_RAND, b.w + 2 * KLICK_RAND, b.h + 2 * KLICK_RAND};
        if (!gross.contains(punkt)) continue;
        // The new phase is no longer sicherbar(), so a second click cannot pay for the same object
        // again.
        d.phase = DingPhase::Gesichert;
        d.pt = 0;
        ++gerettet;
        const double lohn = LOHN_DING * faktor;
        verdient += lohn;
        muenzen() += lohn;
        melde(Meldung{.text = "+" + _zahl(lohn), .pos = {b.x + b.w / 2, BODEN_Y - LOHN_TEXT_HOEHE}});
        return true;
    }
    return false;
}

void HurrikanModell::_ende() {
    if (!laeuft) return;
    laeuft = false;
    ergebnis = true;
    const double q = quote();
    bonus = 0;
    // Relies on BONUS being sorted from the highest quota down. At 0.8 the second step applies: 8
    // taler in full, or 8 / 3 rounded to 3 at the reduced rate.
    for (const BonusStufe& s : BONUS) {
        if (q >= s.quote) {
            bonus = static_cast<int>(std::lround(s.taler * faktor));
            break;
        }
    }
    muenzen() += bonus;
    rekord = std::max(rekord, gerettet);
    dinge.clear();
    speichere();
}

bool HurrikanModell::_abbrechen() {
    if (!laeuft) return false;
    laeuft = false;
    ergebnis = false;
    dinge.clear();
    speichere();
    return true;
}

void HurrikanModell::setze_aktiv(bool an) {
    // The counts and wages stay until the next starte(); only the flag that shows them is cleared.
    if (an) {
        ergebnis = false;
        return;
    }
    // Left unseen, a drill is dropped as it stands: no end, no bonus, no save.
    laeuft = false;
    dinge.clear();
}

// --- save: "rekord" and "einsaetze" ("version" is the frame's)

void HurrikanModell::nach_json(Json& d) const {
    d["rekord"] = rekord;
    Json liste = Json::array();
    for (double s : einsaetze_stunde) liste.push_back(s);
    d["einsaetze"] = std::move(liste);
}

void HurrikanModell::aus_json(const Json& d) {
    _neu();
    // Clamped as a 64-bit value before it is narrowed, so an oversized number cannot wrap round in
    // the int.
    rekord = static_cast<int>(std::clamp<int64_t>(lies_ganz(d, "rekord", 0), 0, 1'000'000));
    for (const Json& s : lies_liste(d, "einsaetze")) {
        // The fallback of -1 fails the test below, so an unreadable entry is dropped.
        const double v = als_real(s, -1);
        if (std::isfinite(v) && v >= 0) einsaetze_stunde.push_back(v);
    }
    // Only the starts of the last hour matter; older ones (or a long list) go at once.
    _tarif();
}

}  // namespace sulvan
