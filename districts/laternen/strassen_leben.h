#pragma once
// The live street while it is shown: walkers who drop a coin under a bright lantern, and the
// events (cat, pigeon, ball, wind, moth swarm) that come every few minutes once the first tasks
// are done. It runs only in live frames without an open window, never in the catch-up, and
// keeps nothing in the save. Plain state and rules, no drawing: the screen draws what it holds.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "districts/laternen/laternen_modell.h"
#include "districts/laternen/strassen_geometrie.h"
#include "engine/random.h"

namespace sulvan {

struct Laeufer {
    double x = 0;
    int richtung = 1;
    double tempo = 0;
    std::array<bool, LATERNEN_PRO_STRASSE> gesehen{};  // lanterns passed, each pays once
    bool angst = false;                                // walks fast under a dark lantern
    int bild = 0;
    double phase = 0;
};

class StrassenLeben {
public:
    StrassenLeben(LaternenModell& modell, uint64_t seed = engine::Random::entropy_seed());

    std::vector<Laeufer> leute;
    std::optional<Ball> ball;
    double ereignis_takt = 60;                     // seconds to the next event
    double leute_takt = 3;                         // seconds to the next walker
    std::vector<std::string> gesehene_ereignisse;  // kinds of the events so far, for the self-check
    engine::Random zufall;

    // One live frame of dt seconds: walkers, then the events.
    void schritt(double dt) {
        bewege_leute(dt);
        ereignisse(dt);
    }
    void bewege_leute(double dt);
    void ereignisse(double dt);
    void starte_ereignis();
    // A click at pos catches the flying ball: a small reward. False: no ball there.
    bool fange_ball(engine::Vec2 pos);
    std::optional<engine::Vec2> ball_pos() const;
    // Another street is on show: nobody walks there yet.
    void leere() {
        leute.clear();
        ball.reset();
    }

private:
    LaternenModell& m_;
};

}  // namespace sulvan
