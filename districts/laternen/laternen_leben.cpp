// The live street: walkers who drop coins under bright lanterns and the events (cat, pigeon,
// ball, wind, moth swarm). Runs only in live frames without an info window, never in catch-up.
#include <algorithm>
#include <cmath>

#include "core/texte.h"
#include "districts/frame/info_fenster.h"
#include "districts/frame/rahmen_leiste.h"
#include "districts/laternen/laternen_ansicht.h"

namespace sulvan {

namespace {

constexpr engine::Color HELL{240, 240, 255, 255};
// Indexed by Laeufer::bild. Picture 3 walks 1.8 times faster: a drawn 50 px/s becomes 90.
constexpr double TEMPO_FAKTOR[5] = {1.0, 1.0, 1.0, 1.8, 1.0};
// The index is drawn evenly, so a name listed twice comes twice as often: cat and pigeon 2 in 7
// each, the others 1 in 7.
constexpr const char* ARTEN[7] = {"katze", "katze", "vogel", "vogel", "ball", "wind", "schwarm"};

// A tie goes to the lower number: x = 248 lies midway between 150 and 346 and gives lantern 0. A
// position beyond either edge still gives a valid index, 0 or 5.
int naechste_laterne(double x) {
    int best = 0;
    for (int i = 1; i < LATERNEN_PRO_STRASSE; ++i)
        if (std::abs(x - LATERNEN_X[static_cast<size_t>(i)]) < std::abs(x - LATERNEN_X[static_cast<size_t>(best)]))
            best = i;
    return best;
}

}  // namespace

void LaternenViertel::_bewege_leute(double delta) {
    leute_takt -= delta;
    if (leute_takt <= 0) {
        leute_takt = zufall.uniform(6, 12);
        Laeufer l;
        const bool rechts = zufall.chance(0.5);
        l.x = rechts ? -30 : engine::CANVAS_W + 30;
        l.richtung = rechts ? 1 : -1;
        l.bild = zufall.range(0, 5);
        l.tempo = zufall.uniform(45, 70) * TEMPO_FAKTOR[l.bild];
        l.phase = zufall.uniform(0, 1);
        leute.push_back(l);
    }
    for (Laeufer& l : leute) {
        const int i = naechste_laterne(l.x);
        // Taken without flicker, so a dying bulb does not switch a walker between calm and fear
        // from frame to frame.
        const double h = modell._hell_von(modell.laternen()[static_cast<size_t>(i)], i, false);
        l.angst = h < 0.3;
        l.x += l.richtung * l.tempo * (l.angst ? 1.8 : 1.0) * delta;
        // A walker can be within 8 px for several frames; the mark limits it to one draw per
        // lantern, won or lost.
        if (!l.gesehen[static_cast<size_t>(i)] && std::abs(l.x - LATERNEN_X[static_cast<size_t>(i)]) <= 8) {
            l.gesehen[static_cast<size_t>(i)] = true;
            // At full brightness the chance is 2 * 0.12 * 1 = 0.24, at 0.7 it is 0.168; at 0.6 or
            // below nothing is drawn.
            if (h > 0.6 && zufall.uniform() < 2 * MUENZ_CHANCE * h) {
                muenzen() += 1;
                _schwebe({static_cast<float>(l.x), BODEN_Y - 70}, "+1", GOLD);
            }
        }
    }
    std::erase_if(leute, [](const Laeufer& l) { return l.x <= -60 || l.x >= engine::CANVAS_W + 60; });
}

void LaternenViertel::_ereignisse(double delta) {
    for (int i = 0; i < LATERNEN_PRO_STRASSE; ++i) {
        Laterne& l = modell.laternen()[static_cast<size_t>(i)];
        if (l.katze > 0) l.katze = std::max(0.0, l.katze - delta);
        // A cat just leaves when its time is up; a pigeon whose time runs out here dirties the
        // glass. One set to 0 elsewhere skips this branch and leaves no dirt.
        if (l.vogel > 0) {
            l.vogel -= delta;
            if (l.vogel <= 0) {
                l.vogel = 0;
                l.schmutz = std::min(1.0, l.schmutz + 0.25);
                const engine::Vec2 k = _kopf(i);
                _schwebe({k.x + 30, k.y - DACH + 30}, tr("PLATSCH"), HELL);
            }
        }
    }
    if (ball) {
        ball->t += delta / BALL_FLUG_S;
        if (ball->t >= 1) {
            const int i = ball->ziel;
            modell.laternen()[static_cast<size_t>(i)].riss = true;
            const engine::Vec2 k = _kopf(i);
            _schwebe({k.x, k.y - DACH}, tr("KLIRR"), HELL);
            modell._funk(modell.s_idx, i, "FUNK_RISS");
            ball.reset();
        }
    }
    // Stops at 0 and waits there while the task number is below 3, so an event that is due starts
    // in the first frame after task 3 is reached.
    ereignis_takt = std::max(0.0, ereignis_takt - delta);
    if (ereignis_takt <= 0 && auftrag >= 3) {
        ereignis_takt = zufall.uniform(90, 240);
        _starte_ereignis();
    }
}

void LaternenViertel::_starte_ereignis() {
    const int i = zufall.range(0, LATERNEN_PRO_STRASSE);
    const std::string art = ARTEN[zufall.range(0, 7)];
    Laterne& l = modell.laternen()[static_cast<size_t>(i)];
    gesehene_ereignisse.push_back(art);
    std::string_view key;
    if (art == "katze") {
        l.katze = 70;
        key = schluessel("E_KATZE");
    } else if (art == "vogel") {
        l.vogel = 25;
        key = schluessel("E_VOGEL");
    } else if (art == "ball") {
        if (!l.riss) {
            // The ball comes from the far side: lantern 3 at x = 738 gets it from the left edge,
            // lantern 2 at 542 from the right.
            const double x = LATERNEN_X[static_cast<size_t>(i)] > 640 ? -20 : engine::CANVAS_W + 20;
            ball = Ball{i, 0, {static_cast<float>(x), BODEN_Y}};
        }
        key = schluessel("E_BALL");
    } else if (art == "wind") {
        l.schief = zufall.chance(0.5) ? 0.3 : -0.3;
        modell._funk(modell.s_idx, i, "FUNK_SCHIEF");
        key = schluessel("E_WIND");
    } else {
        // At most four moths join, fewer when the lantern fills up: from 6 it goes to 8. The count
        // before is kept so that a lantern already at the warning level is not reported again.
        const int vorher = l.motten.size();
        for (int k = 0; k < 4; ++k)
            if (!l.motten.voll()) modell._neue_motte(l);
        // The swarm brings the second moth as the night does: a radio lantern reports it.
        if (vorher < WARN_MOTTEN && l.motten.size() >= WARN_MOTTEN) modell._funk(modell.s_idx, i, "FUNK_MOTTEN");
        key = schluessel("E_SCHWARM");
    }
    _ansage(trf(key, {i + 1}));
}

void LaternenViertel::stelle_ereignisbild() {
    auftrag = 4;
    if (fenster_offen) {
        fenster_offen = false;
        fenster().hide();
    }
    auto& l = modell.laternen();
    l[0].riss = true;
    l[1].katze = 60;
    l[2].vogel = 20;
    l[4].schief = 0.3;
    l[3].led = true;
    l[3].funk = true;
    // Raises a shorter-lived bulb to 300 hours, the lower end of LED life; a longer one keeps its
    // hours.
    l[3].birne_h = std::max(l[3].birne_h, BIRNE_H_LED[0]);
    ball = Ball{5, 0.45, {-20, BODEN_Y}};
    // The cracked and the leaning lantern carry radio modules too, so the radio box shows what
    // such lanterns report, as the events would have sent it.
    for (int i : {0, 4}) l[static_cast<size_t>(i)].funk = true;
    modell._funk(modell.s_idx, 0, "FUNK_RISS");
    modell._funk(modell.s_idx, 4, "FUNK_SCHIEF");
    strassen_zahl_ = modell.strassen.size();
}

}  // namespace sulvan
