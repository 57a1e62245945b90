// A flight in real seconds: the countdown, the ascent against the gusts with the player's (or
// the autopilot's) steering, and the booster's fall to the landing ship with its burn.
#include <algorithm>
#include <cmath>

#include "districts/rakete/rakete_modell.h"

namespace sulvan {

using namespace rakete;

// Handles one phase per call. Time left over at a phase change is dropped, since the next phase
// starts its clock at 0.
void RaketeModell::flug_schritt(double dt) {
    switch (phase) {
        case Phase::Countdown:
            t_phase += dt;
            if (t_phase >= COUNTDOWN_S) {
                phase = Phase::Aufstieg;
                t_phase = kurs = kurs_v = im_gruen = 0;
            }
            break;
        case Phase::Aufstieg:
            _aufstieg(dt);
            break;
        case Phase::Landung:
            _landung(dt);
            break;
        default:
            break;
    }
}

void RaketeModell::_aufstieg(double dt) {
    t_phase += dt;
    boe_takt -= dt;
    // Each gust holds for 0.7 to 1.4 s and pulls with up to 1.1 to either side.
    if (boe_takt <= 0) {
        boe_takt = zufall.uniform(BOE_TAKT_MIN_S, BOE_TAKT_MAX_S);
        boe = zufall.uniform(-1, 1) * BOE_STAERKE;
    }
    // The autopilot steers against both offset and drift: at kurs 0.2 and kurs_v 0.1 it gives -0.8
    // - 0.25 = -1.05. It may reach 1.5, a held key only 1.
    const double kraft = autopilot ? std::clamp(-4 * kurs - 2.5 * kurs_v, -1.5, 1.5) : std::clamp(lenkung, -1, 1);
    kurs_v += (boe - kurs_v) * 1.2 * dt + kraft * 1.6 * dt;
    // The power of dt keeps the damping independent of the frame rate: after one second 0.55 of
    // the speed is left, however many steps it took.
    kurs_v *= std::pow(0.55, dt);
    kurs += kurs_v * dt;
    if (kurs <= -1 || kurs >= 1) {
        kurs = std::clamp(kurs, -1.0, 1.0);
        kurs_v = 0;
    }
    if (std::abs(kurs) <= typ().gruen) im_gruen += dt;
    if (t_phase < AUFSTIEG_S) return;

    const Mission m = auftrag_aktiv.value_or(Mission{});
    ergebnis = {};
    // 4.8 s of the 8 s in the corridor give 0.6, which just reaches orbit.
    ergebnis.anteil = im_gruen / AUFSTIEG_S;
    ergebnis.orbit = ergebnis.anteil >= ORBIT_ANTEIL;
    if (!uebung) {
        // A missed orbit still pays the insured share, rounded down: 145 * 0.3 = 43.5 pays 43.
        ergebnis.lohn = ergebnis.orbit ? m.lohn : static_cast<int>(std::floor(VERSICHERUNG * m.lohn));
        muenzen() += ergebnis.lohn;
        if (ergebnis.orbit) {
            ++satelliten[static_cast<size_t>(std::clamp(m.typ, 0, 2))];
            ++missionen;
        }
    }
    phase = Phase::Landung;
    t_phase = 0;
    hoehe = 1.0;
    landezuendung = -1;
    _klang("rakete_landung");
}

void RaketeModell::_landung(double dt) {
    t_phase += dt;
    if (autopilot && landezuendung < 0 && hoehe <= autopilot_zuendung) landezuendung = hoehe;
    // Before the burn the altitude follows the clock; after it, it sinks step by step from where
    // it was, at 0.45 of the speed.
    if (landezuendung < 0)
        hoehe = std::max(0.0, 1 - t_phase / LANDUNG_S);
    else
        hoehe = std::max(0.0, hoehe - dt / LANDUNG_S * ZUENDUNG_TEMPO);

    // A burn fired at 0.5 runs out below 0.3 and ends the landing there, before the booster
    // reaches the ship.
    const bool zu_hoch = landezuendung > LANDE_FENSTER_OBEN && hoehe < landezuendung - ZUENDUNG_ABBRUCH;
    if (hoehe > 0 && !zu_hoch) return;

    // Without a burn the value is still -1 and fails the lower bound, so an unfired booster is
    // lost.
    ergebnis.gelandet = landezuendung >= LANDE_FENSTER_UNTEN && landezuendung <= LANDE_FENSTER_OBEN;
    phase = Phase::Ergebnis;
    // An exercise leaves here, before booster, counters, mission and save are touched.
    if (uebung) {
        fenster_wunsch_ = "uebung";
        return;
    }
    ++booster.fluege;
    if (ergebnis.gelandet) {
        ++landungen;
        booster.rest_h = AUFBEREITEN_H;
    } else {
        booster.da = false;
        booster.rest_h = 0;
    }
    auftrag_aktiv.reset();
    einweisung = std::max(einweisung, 3);
    speichere();
    fenster_wunsch_ = "ergebnis";
}

// True only if the push had an effect; the autopilot takes none.
bool RaketeModell::druecke(Druck d) {
    if (autopilot) return false;
    if (phase == Phase::Aufstieg) {
        switch (d) {
            case Druck::Links:
                kurs_v -= LENK_IMPULS;
                break;
            case Druck::Rechts:
                kurs_v += LENK_IMPULS;
                break;
            case Druck::Mitte:
                // In the centre there is no side to push back from.
                if (kurs == 0) return false;
                kurs_v += kurs > 0 ? -LENK_IMPULS : LENK_IMPULS;
                break;
        }
        return true;
    }
    if (phase == Phase::Landung && landezuendung < 0) {
        landezuendung = hoehe;
        return true;
    }
    return false;
}

}  // namespace sulvan
