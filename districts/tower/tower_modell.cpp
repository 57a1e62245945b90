// A shift of the control tower: its clock and arrivals, the aircraft's approach, holding,
// heading to a place, go-around, touchdown and roll-out, fuel and maydays, the player's clicks
// and the shift's end with its pay.
#include "districts/tower/tower_modell.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/texte.h"

namespace sulvan {

using namespace tower;

namespace {

// Indexed by the enum's value, so the order must match FlugZustand; the same holds for the next
// table and TowerZustand.
constexpr std::array<std::string_view, 4> FLUG_ZUSTAENDE{"anflug", "warten", "zum_ziel", "landet"};
constexpr std::array<std::string_view, 3> TOWER_ZUSTAENDE{"bereit", "schicht", "ende"};

const engine::Color ROT = engine::Color::hex("#ff6b6b");
const engine::Color ORANGE = engine::Color::hex("#ffa53a");
const engine::Color BLASSGELB = engine::Color::hex("#fff3c4");
const engine::Color FALSCH = engine::Color::hex("#ff8a8a");

// The unit vector along d, or `sonst` where d has no length.
engine::Vec2 einheit(engine::Vec2 d, engine::Vec2 sonst) {
    const double l = std::hypot(d.x, d.y);
    // Dividing by a length near zero would give a useless direction. Callers mostly pass the
    // current heading as the fallback, so an aircraft that did not move keeps facing the same way.
    if (l < 1e-9) return sonst;
    return {static_cast<float>(d.x / l), static_cast<float>(d.y / l)};
}

engine::Vec2 in_rechteck(engine::Vec2 p, const engine::Rect& r) {
    return {std::clamp(p.x, r.x, r.x + r.w), std::clamp(p.y, r.y, r.y + r.h)};
}

// The one index for both PISTEN and belegt; their order has to follow the enum.
size_t index(Piste p) {
    return static_cast<size_t>(p);
}

}  // namespace

const PistenDaten& piste_daten(Piste p) {
    return PISTEN[index(p)];
}
std::string_view ziel_name(Piste p) {
    return piste_daten(p).ziel_name;
}
std::string_view flug_zustand_text(FlugZustand z) {
    return FLUG_ZUSTAENDE[static_cast<size_t>(z)];
}
std::string_view tower_zustand_text(TowerZustand z) {
    return TOWER_ZUSTAENDE[static_cast<size_t>(z)];
}

TowerModell::TowerModell(uint64_t seed) : zufall(seed) {
    _neu();
}

// Clears the saved values as well as the shift, unlike a shift start. naechste_nr_ is left alone,
// so numbers go on rising and are not handed out again.
void TowerModell::_neu() {
    rekord = 0;
    landungen_gesamt = 0;
    schichten_stunde.clear();
    zustand = TowerZustand::Bereit;
    flieger.clear();
    auswahl.reset();
    belegt = {};
    t_schicht = 0;
    spawn_in = 0;
    gelandet = durchstarten = maydays = 0;
    gebuehren = 0;
    ergebnis = {};
}

// --- the shift

bool TowerModell::_starte_schicht() {
    if (!kann_starten()) return false;
    // Called for its effect on the list: old starts are dropped before the new one is appended.
    // The factor itself is worked out at the shift's end.
    _tarif();
    schichten_stunde.push_back(jetzt());
    zustand = TowerZustand::Schicht;
    flieger.clear();
    auswahl.reset();
    belegt = {};
    t_schicht = 0;
    spawn_in = ERSTER_FLIEGER_S;
    gelandet = durchstarten = maydays = 0;
    gebuehren = 0;
    // Saved right at the start, so the used start is on record even if the shift never reaches its
    // end.
    speichere();
    return true;
}

void TowerModell::schicht_schritt(double dt) {
    if (zustand != TowerZustand::Schicht) return;
    t_schicht += dt;
    // Counted down before the moves, so a place that becomes free in this step can be landed on in
    // the same step, and a fresh touchdown keeps its full time until the next one.
    for (double& b : belegt) b = std::max(0.0, b - dt);
    if (t_schicht < SCHICHT_S) {
        spawn_in -= dt;
        if (spawn_in <= 0) {
            // Linear from 7.0 to 3.2 seconds: at 60 of 120 seconds it is 5.1, which the spread
            // then turns into 4.08 to 6.12.
            const double takt = TAKT_ANFANG_S + (TAKT_ENDE_S - TAKT_ANFANG_S) * t_schicht / SCHICHT_S;
            spawn_in = takt * zufall.uniform(TAKT_STREUUNG_MIN, TAKT_STREUUNG_MAX);
            _neuer_flieger();
        }
    }
    // Moving never adds an aircraft, so the references stay valid; the gone ones leave after.
    for (Flieger& f : flieger) _bewege(f, dt);
    std::erase_if(flieger, [](const Flieger& f) { return f.weg; });
    // From 120 seconds on the shift ends as soon as the sky is empty, and at 145 seconds at the
    // latest. Aircraft still flying then bring neither a fee nor a mayday.
    if (t_schicht >= SCHICHT_S && (flieger.empty() || t_schicht >= SCHICHT_S + NACHLAUF_S)) _schicht_ende();
}

void TowerModell::_neuer_flieger() {
    Flieger f;
    f.nr = naechste_nr_++;
    const double r = zufall.uniform();
    // Cumulative thresholds: with r spread evenly from 0 to 1 that is 35 % propeller, 30 % wasser,
    // 17 % heli and the remaining 18 % zweimot.
    f.typ = r < 0.35 ? PROPELLER : r < 0.65 ? WASSER : r < 0.82 ? HELI : ZWEIMOT;
    // The start points lie just outside the 1280 x 720 canvas but inside GEBIET; beyond GEBIET the
    // approach would end on its first move. Every draw other than 0 and 1 comes in from the
    // bottom.
    switch (zufall.range(0, 3)) {
        case 0:
            f.pos = {static_cast<float>(zufall.uniform(300, 1200)), -30};
            break;
        case 1:
            f.pos = {1310, static_cast<float>(zufall.uniform(60, 560))};
            break;
        default:
            f.pos = {static_cast<float>(zufall.uniform(500, 1250)), 750};
            break;
    }
    // Aiming at a random point around the middle, not at MITTE itself, varies the paths. Some may
    // therefore miss the holding radius and leave the area on the far side.
    const engine::Vec2 ziel{static_cast<float>(zufall.uniform(450, 850)), static_cast<float>(zufall.uniform(250, 500))};
    f.richtung = einheit(ziel - f.pos, {-1, 0});
    f.zustand = FlugZustand::Anflug;
    // Between 38.25 and 51.75 seconds of flight, holding included.
    f.sprit = SPRIT_S * zufall.uniform(SPRIT_STREUUNG_MIN, SPRIT_STREUUNG_MAX);
    flieger.push_back(f);
}

void TowerModell::_bewege(Flieger& f, double dt) {
    if (f.weg) return;
    // Fuel no longer counts after touchdown, so an aircraft that is rolling out cannot be lost.
    if (f.zustand != FlugZustand::Landet) {
        f.sprit -= dt;
        if (f.sprit <= 0) {
            _mayday(f);
            return;
        }
    }
    const double tempo = f.art().tempo;
    switch (f.zustand) {
        case FlugZustand::Anflug: {
            f.pos = f.pos + f.richtung * static_cast<float>(tempo * dt);
            const bool draussen = !GEBIET.contains(f.pos);
            if (draussen || engine::distance(f.pos, MITTE) <= ANFLUG_RADIUS) {
                // One that crossed the whole airspace unseen circles at the edge of the screen,
                // where it can still be called in, rather than out of sight until its fuel ends.
                if (draussen) f.pos = in_rechteck(f.pos, SICHTBAR);
                _warteschleife(f);
            }
            break;
        }
        case FlugZustand::Warten: {
            // Speed divided by radius gives radians per second, so the speed along the circle
            // stays that of the type: a propeller turns 70 / 55 = 1.27 radians a second, about 4.9
            // seconds per round.
            f.winkel += dt * tempo / KREIS_RADIUS;
            const engine::Vec2 neu{f.kreis.x + static_cast<float>(std::cos(f.winkel) * KREIS_RADIUS),
                                   f.kreis.y + static_cast<float>(std::sin(f.winkel) * KREIS_RADIUS)};
            f.richtung = einheit(neu - f.pos, f.richtung);
            f.pos = neu;
            break;
        }
        case FlugZustand::ZumZiel: {
            const Piste p = f.ziel.value_or(f.art().piste);
            const engine::Vec2 ziel = piste_daten(p).von;
            const double rest = engine::distance(ziel, f.pos);
            f.richtung = einheit(ziel - f.pos, f.richtung);
            // Never past the place, however long the frame.
            f.pos = f.pos + f.richtung * static_cast<float>(std::min(tempo * ZIEL_TEMPO * dt, rest));
            if (engine::distance(ziel, f.pos) >= ZIEL_NAEHE) break;
            // Checked only on arrival, so an aircraft may be sent to an occupied place and lands
            // if it is free by then.
            if (belegt[index(p)] > 0) {
                ++durchstarten;
                _schwebe("L_DURCHSTARTEN", tr("L_DURCHSTARTEN"), f.pos, ORANGE);
                // The climb must come before _warteschleife, which lays the circle from the
                // current position. The target is cleared there, so the player has to send the
                // aircraft again.
                f.pos.y -= static_cast<float>(DURCHSTART_HOCH);
                _warteschleife(f);
            } else {
                _aufsetzen(f, p);
            }
            break;
        }
        case FlugZustand::Landet: {
            f.t += dt;
            const PistenDaten& p = piste_daten(f.ziel.value_or(f.art().piste));
            // The helipad's start and end are the same point, so there is nothing to roll along:
            // the helicopter stays where it touched down until its time is up.
            if (f.typ == HELI) {
                if (f.t >= HELI_LANDUNG_S) _gelandet(f);
                break;
            }
            // The position follows from the time since touchdown, not from the previous one.
            // Halfway through, at 1.8 seconds, weg is 0.75, which on the runway is x = 90 + 930 *
            // 0.75 = 787.5.
            const double anteil = std::clamp(f.t / AUSROLLEN_S, 0.0, 1.0);
            const auto weg = static_cast<float>(1 - (1 - anteil) * (1 - anteil));  // slows to a stop
            f.pos = p.von + (p.bis - p.von) * weg;
            f.richtung = einheit(p.bis - p.von, f.richtung);
            if (anteil >= 1) _gelandet(f);
            break;
        }
    }
}

void TowerModell::_warteschleife(Flieger& f) {
    f.zustand = FlugZustand::Warten;
    f.ziel.reset();
    // Screen y grows downwards, so the centre lies below the aircraft. From (640, 300) it is (640,
    // 355), and the angle of -90 degrees leads back to (640, 300).
    f.kreis = {f.pos.x, f.pos.y + static_cast<float>(KREIS_RADIUS)};
    f.winkel = -std::numbers::pi / 2;  // on top of the circle: it goes on from where it is
}

void TowerModell::_aufsetzen(Flieger& f, Piste p) {
    f.zustand = FlugZustand::Landet;
    f.ziel = p;
    f.t = 0;
    // Both times outlast the landing itself (4.0 against 3.6 seconds, 2.5 against 2.2), so a place
    // stays blocked briefly after the aircraft has gone.
    belegt[index(p)] = p == Piste::Heli ? BELEGT_HELI_S : BELEGT_S;
    // An aircraft already on its way can be selected again; once down it takes no more orders, so
    // the selection must not stay on it.
    if (auswahl == f.nr) auswahl.reset();
}

void TowerModell::_mayday(Flieger& f) {
    ++maydays;
    // The sum may go below zero during a shift; _schicht_ende limits the pay.
    gebuehren -= MAYDAY_KOSTEN;
    _schwebe("L_MAYDAY_WEG", tr("L_MAYDAY_WEG"), f.pos, ROT);
    if (auswahl == f.nr) auswahl.reset();
    // Only marked here, because schicht_schritt is still looping over the vector; erasing now
    // would invalidate its references.
    f.weg = true;
}

void TowerModell::_gelandet(Flieger& f) {
    ++gelandet;
    ++landungen_gesamt;
    gebuehren += f.art().gebuehr;
    _schwebe("", fuelle_text("+%d", {f.art().gebuehr}), {f.pos.x, f.pos.y - static_cast<float>(GEBUEHR_HOEHE)},
             BLASSGELB);
    if (auswahl == f.nr) auswahl.reset();
    f.weg = true;
}

void TowerModell::_schwebe(std::string_view schluessel, std::string text, engine::Vec2 pos, engine::Color farbe) const {
    melde(Meldung{.text = std::move(text), .pos = pos, .farbe = farbe, .schluessel = std::string(schluessel)});
}

bool TowerModell::_klick(engine::Vec2 pos) {
    if (zustand != TowerZustand::Schicht) return false;
    // The nearest aircraft in reach becomes the selection; landing ones are past calling.
    const Flieger* naechster = nullptr;
    double bester = FANG_RADIUS;
    for (const Flieger& f : flieger) {
        if (f.weg || f.zustand == FlugZustand::Landet) continue;
        const double a = engine::distance(f.pos, pos);
        // Strictly less, starting from the catch radius: an aircraft exactly 40 away is not
        // caught, and of two equally near ones the first in the list wins.
        if (a < bester) {
            bester = a;
            naechster = &f;
        }
    }
    // Aircraft come before zones, so a click on one inside a landing zone selects it and does not
    // send the previous selection there.
    if (naechster) {
        auswahl = naechster->nr;
        return true;
    }
    Flieger* f = auswahl ? finde(*auswahl) : nullptr;
    if (!f) return false;
    for (size_t i = 0; i < PISTEN.size(); ++i) {
        if (!PISTEN[i].zone.contains(pos)) continue;
        const auto p = static_cast<Piste>(i);
        if (f->art().piste != p) {
            // Said where it does belong; it stays selected for the right click.
            const std::string_view falsch = piste_daten(f->art().piste).falsch;
            _schwebe(falsch, tr(falsch), pos, FALSCH);
            return false;
        }
        f->zustand = FlugZustand::ZumZiel;
        f->ziel = p;
        auswahl.reset();
        return true;
    }
    // Anywhere else: circle the clicked point, from the next move on.
    f->zustand = FlugZustand::Warten;
    f->ziel.reset();
    f->kreis = pos;
    f->winkel = 0;
    auswahl.reset();
    return true;
}

void TowerModell::_schicht_ende() {
    // Guards against paying the same shift twice.
    if (zustand != TowerZustand::Schicht) return;
    zustand = TowerZustand::Ende;
    const bool sauber = durchstarten == 0 && maydays == 0 && gelandet >= SAUBER_AB;
    const double tarif = _tarif_der_schicht();
    // Example: 12 in fees plus the clean bonus of 10 at a third gives 7.33, rounded to 7. Lost
    // aircraft can push the fees below zero; the max keeps that from taking coins the player
    // already has.
    const double brutto = std::max(0.0, gebuehren + (sauber ? BONUS_SAUBER : 0.0));
    const auto lohn = static_cast<int64_t>(std::llround(brutto * tarif));
    muenzen() += static_cast<double>(lohn);
    // Compared before the record is overwritten; merely equalling it does not count as new.
    const bool neuer_rekord = gelandet > rekord;
    if (neuer_rekord) rekord = gelandet;
    ergebnis = {.gelandet = gelandet,
                .durchstarten = durchstarten,
                .maydays = maydays,
                .sauber = sauber,
                .lohn = lohn,
                .ueberstunden = tarif < 1,
                .rekord = neuer_rekord};
    flieger.clear();
    auswahl.reset();
    speichere();
}

void TowerModell::verstecke() {
    // The pay-out has to run while the state is still Schicht, since _schicht_ende does nothing
    // otherwise. Its Ende is then replaced by Bereit, so the result board is not shown on return.
    if (zustand == TowerZustand::Schicht) _schicht_ende();
    zustand = TowerZustand::Bereit;
}

const Flieger* TowerModell::ausgewaehlt() const {
    if (!auswahl) return nullptr;
    for (const Flieger& f : flieger)
        if (f.nr == *auswahl && !f.weg) return &f;
    return nullptr;
}

// The pointer leads into the vector and is good only until aircraft are added or removed; to
// remember one for longer, keep its number.
Flieger* TowerModell::finde(int nr) {
    for (Flieger& f : flieger)
        if (f.nr == nr && !f.weg) return &f;
    return nullptr;
}

int TowerModell::rest_s() const {
    // The small amount taken off absorbs rounding residue: 60.0000000001 seconds left shows 60,
    // not 61. During the run-out after 120 seconds the result stays 0.
    return static_cast<int>(std::max(0.0, std::ceil(SCHICHT_S - t_schicht - 1e-9)));
}

}  // namespace sulvan
