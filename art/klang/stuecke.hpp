// The pieces: every music loop and one-shot sound of the game, and the grid they are written on.
#pragma once
#include <string>

#include "instrumente.hpp"

namespace klang {

// Tempo grid. The beat is a whole number of samples, so whole bars give an exact loop length.
struct Takt {
    long spb;
    int beats;
    long at(double bar, double beat) const { return std::lround((bar * beats + beat) * static_cast<double>(spb)); }
    long bars(int n) const { return static_cast<long>(n) * beats * spb; }
    double beat_s() const { return static_cast<double>(spb) / RATE; }
};

// bpm must divide 60 * RATE (e.g. 72, 84, 90, 100, 105, 140).
inline Takt takt(int bpm, int beats) { return {RATE * 60L / bpm, beats}; }

// One melody note: bar from 0, beat within the bar from 0, length in beats.
struct Note {
    int bar;
    double beat;
    int midi;
    double len;
};

// A dry bus and a reverb send; the finished piece is dry plus the room.
struct Mix {
    Track dry, send;
    Mix(long n, bool loop) : dry(n, loop), send(n, loop) {}
    void put(const Mono& m, long at, double gain, double pan, double rev) {
        dry.place(m, at, gain, pan);
        if (rev > 0) send.place(m, at, gain * rev, pan);
    }
    Track finish(double wet, double room = 0.84, double damp = 0.3) {
        add_reverb(dry, send, wet, room, damp);
        return dry;
    }
};

Track laternen();
Track beach();
Track harbor();
Track orange();
Track fitnes_run();
Track rakete_start();
Track rakete_landung();

// Sound effects.
Track fx_klick();
Track fx_muenzen();
Track fx_verlust();
Track fx_platsch();
Track fx_rolle();
Track fx_biss();
Track fx_rad_tick();
Track fx_rad_preis();
Track fx_quak();
Track fx_laterne_an();

// Renders the piece of that name and its loudness trim; false for an unknown name.
bool render(const std::string& name, Track& out, double& trim_db);

}  // namespace klang
