// Lantern street: a calm warm night. A music box sings over a plucked harp waltz,
// a soft pad and crickets. F major, 3/4, 84 bpm, 16 bars.
#include "stuecke.hpp"

namespace klang {

namespace {

struct Chord {
    int root;  // octave 3 area
    int third;
    int seventh;  // 0 = none
};

const Chord CHORDS[16] = {
    {53, 4, 0}, {45, 3, 0}, {46, 4, 0}, {53, 4, 0}, {50, 3, 0}, {55, 3, 0}, {48, 4, 0}, {48, 4, 10},
    {53, 4, 0}, {45, 3, 0}, {46, 4, 0}, {55, 3, 0}, {50, 3, 0}, {46, 4, 0}, {55, 3, 10}, {48, 4, 10},
};

const Note MELODY[] = {
    {0, 0, 69, 2},  {0, 2, 72, 1},   {1, 0, 76, 1.5},  {1, 1.5, 74, .5}, {1, 2, 72, 1},  {2, 0, 74, 2},
    {2, 2, 70, 1},  {3, 0, 69, 2},   {3, 2, 67, 1},    {4, 0, 65, 1},    {4, 1, 69, 1},  {4, 2, 74, 1},
    {5, 0, 74, 1.5}, {5, 1.5, 72, .5}, {5, 2, 70, 1},  {6, 0, 72, 2},    {6, 2, 67, 1},  {7, 0, 70, 1},
    {7, 1, 69, 1},  {7, 2, 67, 1},   {8, 0, 69, 1},    {8, 1, 72, 1},    {8, 2, 77, 1},  {9, 0, 76, 2},
    {9, 2, 72, 1},  {10, 0, 74, 1.5}, {10, 1.5, 72, .5}, {10, 2, 70, 1}, {11, 0, 67, 1}, {11, 1, 70, 1},
    {11, 2, 74, 1}, {12, 0, 77, 2},  {12, 2, 74, 1},   {13, 0, 74, 1.5}, {13, 1.5, 72, .5}, {13, 2, 70, 1},
    {14, 0, 70, 2}, {14, 2, 69, 1},  {15, 0, 67, 2},   {15, 2, 72, 1},
};

}  // namespace

Track laternen() {
    const Takt tk = takt(84, 3);
    const int bars = 16;
    Mix mix(tk.bars(bars), true);
    Noise rng(11);

    for (const Note& n : MELODY) {
        const double vel = 0.75 + 0.25 * rng.uni();
        mix.put(music_box(rng, midi_hz(n.midi + 12), vel), tk.at(n.bar, n.beat), 0.42, 0.15, 0.55);
        // In the second half a soft harp doubles the tune an octave down.
        if (n.bar >= 8) mix.put(pluck(rng, midi_hz(n.midi), 1.6, 0.35, 0.8), tk.at(n.bar, n.beat) + sec(0.012), 0.16, -0.2, 0.4);
    }

    static const int ARP[6] = {0, 7, 12, -1, 12, 7};  // -1: the third above the octave
    for (int b = 0; b < bars; ++b) {
        const Chord& c = CHORDS[b];
        for (int e = 0; e < 6; ++e) {
            const int note = c.root + (ARP[e] < 0 ? 12 + c.third : ARP[e]);
            const double vel = (e == 0 ? 0.9 : 0.6) + 0.1 * rng.uni();
            const long at = tk.at(b, e * 0.5) + static_cast<long>(rng.range(0, 300));
            mix.put(pluck(rng, midi_hz(note), 2.2, 0.25, vel), at, 0.30, -0.35 + 0.1 * e, 0.5);
        }
        mix.put(round_bass(midi_hz(c.root - 12), tk.beat_s() * 2.6, 0.8), tk.at(b, 0), 0.34, 0.0, 0.15);
        const int pad_notes[4] = {c.root + 12, c.root + 12 + c.third, c.root + 19, c.seventh ? c.root + 12 + c.seventh : 0};
        for (int k = 0; k < 4; ++k) {
            if (!pad_notes[k]) continue;
            mix.put(pad(midi_hz(pad_notes[k]), tk.beat_s() * 3.0, 800.0), tk.at(b, 0), 0.045, -0.5 + 0.33 * k, 0.8);
        }
    }

    // Crickets in the gardens, left and right.
    for (double t = 0.4; t < static_cast<double>(tk.bars(bars)) / RATE - 0.2; t += rng.range(0.9, 1.9)) {
        const double pan = rng.uni() < 0.5 ? -0.7 : 0.7;
        mix.put(cricket(rng), sec(t), 0.022 + 0.01 * rng.uni(), pan, 0.6);
    }

    return mix.finish(1.6, 0.86, 0.35);
}

}  // namespace klang
