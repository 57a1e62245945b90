/*
 * Advances the walkers and events of the shown street by counting timers down with the frame's
 * seconds. Results go straight into the model: coins, and each lantern's katze, vogel, schief,
 * riss, schmutz and motten. bewege_leute spawns, moves and drops walkers; ereignisse runs down
 * what is under way and then may call starte_ereignis for the next event. A ball is held here
 * until it lands or fange_ball takes it. Spawning and events draw from the same generator, so the
 * order of the draws decides what a given seed produces.
 */
#include "districts/laternen/strassen_leben.h"

#include <algorithm>
#include <cmath>

#include "core/texte.h"
#include "districts/frame/rahmen_leiste.h"

namespace sulvan {

namespace {

constexpr engine::Color HELL{240, 240, 255, 255};
// Indexed by Laeufer::bild: figure 3 draws a tempo of 45..70 like the rest but moves at 81..126 px
// per second.
constexpr double TEMPO_FAKTOR[5] = {1.0, 1.0, 1.0, 1.8, 1.0};
// Repeated entries are weights: a cat or a pigeon comes with 2/7 each, a ball, wind or swarm with
// 1/7 each.
constexpr const char* ARTEN[7] = {"katze", "katze", "vogel", "vogel", "ball", "wind", "schwarm"};
constexpr int BALL_LOHN = 3;

// The strict comparison leaves a tie with the lower index, so a walker exactly midway still counts
// to the left lantern if the positions ascend.
int naechste_laterne(double x) {
    int best = 0;
    for (int i = 1; i < LATERNEN_PRO_STRASSE; ++i)
        if (std::abs(x - LATERNEN_X[static_cast<size_t>(i)]) < std::abs(x - LATERNEN_X[static_cast<size_t>(best)]))
            best = i;
    return best;
}

}  // namespace

StrassenLeben::StrassenLeben(LaternenModell& modell, uint64_t seed) : zufall(seed), m_(modell) {}

void StrassenLeben::bewege_leute(double delta) {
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
        const double h = m_._hell_von(m_.laternen()[static_cast<size_t>(i)], i, false);
        // Fear is worked out anew each frame, so a walker slows down again once the nearest
        // lantern reaches 0.3.
        l.angst = h < 0.3;
        l.x += l.richtung * l.tempo * (l.angst ? 1.8 : 1.0) * delta;
        if (!l.gesehen[static_cast<size_t>(i)] && std::abs(l.x - LATERNEN_X[static_cast<size_t>(i)]) <= 8) {
            // Set before the roll, so a walker gets one chance per lantern, even when it is too
            // dim or the roll fails.
            l.gesehen[static_cast<size_t>(i)] = true;
            if (h > 0.6 && zufall.uniform() < 2 * MUENZ_CHANCE * h) {
                m_.muenzen() += 1;
                m_.melde({.text = "+1", .pos = {static_cast<float>(l.x), BODEN_Y - 70}, .farbe = GOLD});
            }
        }
    }
    // Walkers enter 30 px outside the canvas and go at 60 px, so a new one is not erased in the
    // frame it appears.
    std::erase_if(leute, [](const Laeufer& l) { return l.x <= -60 || l.x >= engine::CANVAS_W + 60; });
}

void StrassenLeben::ereignisse(double delta) {
    for (int i = 0; i < LATERNEN_PRO_STRASSE; ++i) {
        Laterne& l = m_.laternen()[static_cast<size_t>(i)];
        if (l.katze > 0) l.katze = std::max(0.0, l.katze - delta);
        if (l.vogel > 0) {
            l.vogel -= delta;
            if (l.vogel <= 0) {
                // Zero means no pigeon; landing exactly there makes the dirt fall once.
                l.vogel = 0;
                l.schmutz = std::min(1.0, l.schmutz + 0.25);
                m_.melde(
                    {.text = tr("PLATSCH"), .pos = vogel_pos(kopf_pos(l, i)), .farbe = HELL, .schluessel = "PLATSCH"});
            }
        }
    }
    if (ball) {
        ball->t += delta / BALL_FLUG_S;
        if (ball->t >= 1) {
            const int i = ball->ziel;
            Laterne& l = m_.laternen()[static_cast<size_t>(i)];
            l.riss = true;
            m_.melde({.text = tr("KLIRR"), .pos = ueber_dach(kopf_pos(l, i)), .farbe = HELL, .schluessel = "KLIRR"});
            m_._funk(m_.s_idx, i, "FUNK_RISS");
            ball.reset();
        }
    }
    // Held at 0 while auftrag is below 3, so the first event comes in the very frame the third
    // task is reached.
    ereignis_takt = std::max(0.0, ereignis_takt - delta);
    if (ereignis_takt <= 0 && m_.auftrag() >= 3) {
        ereignis_takt = zufall.uniform(90, 240);
        starte_ereignis();
    }
}

void StrassenLeben::starte_ereignis() {
    const int i = zufall.range(0, LATERNEN_PRO_STRASSE);
    const std::string art = ARTEN[zufall.range(0, 7)];
    Laterne& l = m_.laternen()[static_cast<size_t>(i)];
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
            // The ball comes from the far side: a lantern right of x = 640 is kicked at from the
            // left edge.
            const double x = LATERNEN_X[static_cast<size_t>(i)] > 640 ? -20 : engine::CANVAS_W + 20;
            ball = Ball{i, 0, {static_cast<float>(x), BODEN_Y}};
        }
        key = schluessel("E_BALL");
    } else if (art == "wind") {
        l.schief = zufall.chance(0.5) ? 0.3 : -0.3;
        m_._funk(m_.s_idx, i, "FUNK_SCHIEF");
        key = schluessel("E_WIND");
    } else {
        // Up to four moths join until the list is full. The size before is kept so that only
        // crossing WARN_MOTTEN is reported, not a swarm joining an already warned lantern.
        const int vorher = l.motten.size();
        for (int k = 0; k < 4; ++k)
            if (!l.motten.voll()) m_._neue_motte(l);
        // The swarm brings the second moth as the night does: a radio lantern reports it.
        if (vorher < WARN_MOTTEN && l.motten.size() >= WARN_MOTTEN) m_._funk(m_.s_idx, i, "FUNK_MOTTEN");
        key = schluessel("E_SCHWARM");
    }
    m_.melde({.text = trf(key, {i + 1}),
              .ansage = true,
              .schluessel = std::string(key),
              .werte = std::vector<Arg>{Arg(i + 1)}});
}

std::optional<engine::Vec2> StrassenLeben::ball_pos() const {
    if (!ball) return std::nullopt;
    // The namespace is spelled out because the member of the same name hides the free function.
    return sulvan::ball_pos(*ball, m_.laternen()[static_cast<size_t>(ball->ziel)]);
}

bool StrassenLeben::fange_ball(engine::Vec2 pos) {
    const std::optional<engine::Vec2> wo = ball_pos();
    if (!wo || engine::distance(pos, *wo) > 22) return false;
    m_.belohne(*wo, "GEFANGEN", BALL_LOHN);
    // Dropping the ball before its t reaches 1 is what spares the lantern the crack.
    ball.reset();
    return true;
}

}  // namespace sulvan
