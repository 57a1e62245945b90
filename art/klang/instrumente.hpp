// The voices of the game's music: each renders one note or hit as a mono buffer.
#pragma once
#include "dsp.hpp"

namespace klang {

// Sum of decaying sine partials {ratio to the pitch, amplitude, decay seconds}.
struct Partial {
    double ratio, amp, decay;
};
Mono partials(double hz, const Partial* p, int count, double seconds, double attack);
// Noise through a state-variable filter (mode 0 low, 1 band, 2 high), shaped by a decay.
Mono noise_hit(Noise& rng, double seconds, double hz, double q, int mode, double attack, double decay);

// Tuned instruments (hz = pitch, dur = held seconds, vel = 0..1).
Mono pluck(Noise& rng, double hz, double t60, double bright, double vel);  // plucked string
Mono music_box(Noise& rng, double hz, double vel);
Mono marimba(Noise& rng, double hz, double vel);
Mono reed(double hz, double dur, double vel);  // accordion, two reeds beating
Mono pad(double hz, double dur, double cutoff);
Mono round_bass(double hz, double dur, double vel);
Mono flute(Noise& rng, double hz, double dur, double vel);
Mono synth_bass(double hz, double dur, double vel);
Mono synth_lead(double hz, double dur, double vel);
Mono synth_arp(double hz, double vel);

// Percussion.
Mono kick(Noise& rng, double vel);
Mono snare(Noise& rng, double vel);
Mono clap(Noise& rng, double vel);
Mono hat(Noise& rng, double decay, double vel);
Mono shaker(Noise& rng, double vel);
Mono bongo(Noise& rng, double hz, double vel);
Mono tambourine(Noise& rng, double vel);
Mono crash(Noise& rng, double vel);
Mono cajon(Noise& rng, double vel);

// Surroundings.
Mono gull(Noise& rng, int calls);
Mono cricket(Noise& rng);
Mono bird(Noise& rng, int chirps);

}  // namespace klang
