// What the harbour does only in live frames: the boats' display values, the announcements and
// floating texts of a step, the pelican, the gull and the player's clicks. Never in the catch-up.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/texte.h"
#include "districts/hafen/hafen_modell.h"

namespace sulvan {

using namespace hafen;

// Moves each display value toward 1 at sea or 0 otherwise at a constant rate and clamps it at the
// target, so it never overshoots. At 0.35 per second a full glide takes about 2.9 seconds.
void HafenModell::_animiere(double dt) {
    const double schritt = ANZEIGE_TEMPO * dt;
    for (Boot& b : boote) {
        const double ziel = b.zustand == BootZustand::Draussen ? 1.0 : 0.0;
        b.anzeige = b.anzeige < ziel ? std::min(ziel, b.anzeige + schritt) : std::max(ziel, b.anzeige - schritt);
    }
}

// Skips the glide, so boats that left or came home during a catch-up stand in their place on the
// first frame.
void HafenModell::setze_anzeige() {
    for (Boot& b : boote) b.anzeige = b.zustand == BootZustand::Draussen ? 1.0 : 0.0;
}

// Clearing the report after announcing it keeps a later frame without a simulation step from
// announcing the same storm or homecoming again.
void HafenModell::_live(double dt) {
    _live(dt, zeit(), bericht_);
    bericht_ = {};
}

void HafenModell::_live(double dt, double zeit, const HafenBericht& b) {
    const engine::Vec2 mitte{640, 360};
    if (b.sturm)
        _melde(schluessel("F_STURM_DA"), {}, mitte, false, true);
    else if (b.warnung)
        _melde(schluessel("F_STURM_WARNUNG"), {}, mitte, false, true);
    for (int i = 0; i < BOOTE; ++i) {
        // Zero is a real arrival: a boat whose catch the storm took still came home. Only -1 means
        // that no boat arrived in this slot.
        const int fang = b.heim_fang[static_cast<size_t>(i)];
        if (fang >= 0) _melde(schluessel("F_ZURUECK"), {fang}, {BOOT_X[static_cast<size_t>(i)], BOOT_OBEN - 40}, true);
    }
    _pelikan_live(dt);
    _moewe_live(dt, zeit);
}

void HafenModell::_pelikan_live(double dt) {
    if (!pelikan) {
        ereignis_takt -= dt;
        const bool beute = lager > 0 || karten_pflege() > 0;
        // The timer runs on below zero while the tutorial or a lack of prey blocks the visit, so
        // the pelican comes on the first frame that allows it.
        if (ereignis_takt <= 0 && auftrag() >= AUFTRAEGE && beute) {
            pelikan = Pelikan{PELIKAN_START};
            ereignis_takt = zufall.uniform(EREIGNIS_MIN_S, EREIGNIS_MAX_S);
            _melde(schluessel("F_PELIKAN"), {}, PELIKAN_START, false, true);
        }
        return;
    }
    Pelikan& p = *pelikan;
    const float weg = static_cast<float>(PELIKAN_TEMPO * dt);
    if (p.fliegt_weg) {
        if (engine::move_toward(p.pos, PELIKAN_START, weg)) pelikan.reset();
        return;
    }
    if (!p.am_steg) {
        if (engine::distance(p.pos, PELIKAN_ZIEL) <= PELIKAN_NAH || engine::move_toward(p.pos, PELIKAN_ZIEL, weg))
            p.am_steg = true;
        return;
    }
    const double vorher = p.gewartet;
    p.gewartet += dt;
    // Compares whole 4-second marks before and after the frame: 3.99 to 4.01 goes from 0 to 1 and
    // acts, 4.01 to 4.03 stays at 1 and returns.
    if (std::floor(p.gewartet / PELIKAN_KLAU_S) <= std::floor(vorher / PELIKAN_KLAU_S)) return;
    // A 4-second mark: one crab from the store, or off when it is empty. Catch aboard is safe.
    if (lager > 0) {
        --lager;
        _melde(schluessel("F_GEKLAUT"), {}, p.pos - engine::Vec2{0, 70}, false);
    } else {
        p.fliegt_weg = true;
    }
}

void HafenModell::_moewe_live(double dt, double zeit) {
    if (!moewe) {
        moewe_takt -= dt;
        if (moewe_takt > 0) return;
        moewe_takt = zufall.uniform(MOEWE_MIN_S, MOEWE_MAX_S);
        const bool von_links = zufall.chance(0.5);
        Moewe m;
        // The gull starts inside the removal limits, at -120 or 1400 against -160 and 1440;
        // starting beyond them would remove it at once.
        m.pos = {von_links ? MOEWE_LINKS : MOEWE_RECHTS, static_cast<float>(zufall.uniform(MOEWE_Y_MIN, MOEWE_Y_MAX))};
        const auto tempo = static_cast<float>(zufall.uniform(MOEWE_TEMPO_MIN, MOEWE_TEMPO_MAX));
        m.tempo = von_links ? tempo : -tempo;
        m.phase = zufall.uniform(0.0, 2.0 * std::numbers::pi);
        moewe = m;
        return;
    }
    Moewe& m = *moewe;
    m.pos.x += static_cast<float>(m.tempo * dt);
    m.pos.y += static_cast<float>(12.0 * std::sin(1.3 * zeit + m.phase) * dt);
    if (m.pos.x < MOEWE_WEG_LINKS || m.pos.x > MOEWE_WEG_RECHTS) moewe.reset();
}

bool HafenModell::klick(engine::Vec2 pos) {
    // The hit circle lies 50 pixels above the pelican's position. One that is flying off no longer
    // counts, so a visit pays its reward once.
    if (pelikan && !pelikan->fliegt_weg &&
        engine::distance(pos, pelikan->pos - engine::Vec2{0, PELIKAN_KLICK_HOEHE}) <= PELIKAN_KLICK_R) {
        muenzen() += PELIKAN_LOHN;
        _melde(schluessel("F_PELIKAN_WEG"), {}, pelikan->pos - engine::Vec2{0, 70}, true);
        pelikan->fliegt_weg = true;
        return true;
    }
    if (moewe && engine::distance(pos, moewe->pos) <= MOEWE_KLICK_R) {
        muenzen() += MOEWE_LOHN;
        _melde(schluessel("F_KREISCH"), {}, moewe->pos, true);
        moewe.reset();
        return true;
    }
    for (int i = 0; i < BOOTE; ++i) {
        const float x = BOOT_X[static_cast<size_t>(i)];
        if (pos.x < x - BOOT_BREITE / 2 || pos.x > x + BOOT_BREITE / 2 || pos.y < BOOT_OBEN || pos.y > BOOT_UNTEN)
            continue;
        auswahl = i;
        // Refused unless a catch is waiting, so a click on any other boat only selects it.
        ausladen(i);
        return true;
    }
    return false;
}

}  // namespace sulvan
