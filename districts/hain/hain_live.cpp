// What the grove does only in live frames: the oranges flying to the crate, the splashes and
// the parrot. Never in the catch-up.
#include <algorithm>
#include <cmath>

#include "core/texte.h"
#include "districts/hain/hain_modell.h"

namespace sulvan {

using namespace hain;

namespace {

engine::Vec2 papagei_ziel(int platz) {
    return HainModell::krone(platz) + PAPAGEI_VERSATZ;
}

}  // namespace

void HainModell::_animiere(double dt) {
    for (FliegendeOrange& o : fliegend) o.t += FLUG_TEMPO * dt;
    std::erase_if(fliegend, [](const FliegendeOrange& o) { return o.t >= 1.0; });
    for (Spritzer& s : spritzer) s.rest -= dt;
    std::erase_if(spritzer, [](const Spritzer& s) { return s.rest <= 0; });
}

void HainModell::_live(double dt) {
    _papagei_live(dt);
}

void HainModell::_papagei_kommt() {
    ereignis_takt = zufall.uniform(EREIGNIS_MIN_S, EREIGNIS_MAX_S);
    int reife[PLAETZE];
    int n = 0;
    for (int i = 0; i < PLAETZE; ++i)
        if (_platz(i).erntereif()) reife[n++] = i;
    // No ripe tree: this visit is spent, the timer starts over.
    if (n == 0) return;
    Papagei p;
    p.ziel = reife[zufall.range(0, n)];
    papagei = p;
    _melde(schluessel("H_PAPAGEI"), {}, PAPAGEI_START, false, true);
}

void HainModell::_papagei_live(double dt) {
    if (!papagei) {
        ereignis_takt -= dt;
        if (ereignis_takt <= 0 && auftrag() >= AUFTRAEGE) _papagei_kommt();
        return;
    }
    Papagei& p = *papagei;
    const float weg = static_cast<float>(PAPAGEI_TEMPO * dt);
    if (p.fliegt_weg) {
        if (engine::move_toward(p.pos, PAPAGEI_START, weg)) papagei.reset();
        return;
    }
    if (!p.angekommen) {
        const engine::Vec2 ziel = papagei_ziel(p.ziel);
        if (engine::distance(p.pos, ziel) <= PAPAGEI_NAH || engine::move_toward(p.pos, ziel, weg)) p.angekommen = true;
        return;
    }
    const double vorher = p.gewartet;
    p.gewartet += dt;
    if (std::floor(p.gewartet / PAPAGEI_KLAU_S) <= std::floor(vorher / PAPAGEI_KLAU_S)) return;
    // A 4-second mark: one orange while its tree bears any, else off it goes.
    Baum& b = _platz(p.ziel);
    if (!b.erntereif()) {
        p.fliegt_weg = true;
        return;
    }
    --b.fruechte;
    _melde(schluessel("H_GEKLAUT"), {}, p.pos - engine::Vec2{0, 30}, false);
    if (b.fruechte == 0) {
        b.stufe = Stufe::Blatt;
        b.rest_h = dauer_h(Stufe::Blatt);
        b.reif_h = 0;
    }
}

}  // namespace sulvan
