// Orange grove: a sunny afternoon. Strummed nylon guitar, a whistling flute, shaker, bongos and
// birds. A major, 4/4, 105 bpm. The tune's 12 bars, a middle part of 20 where the flute finds a
// tune of its own over other chords and the guitar only strums down, and the tune again with a
// plucked guitar under the flute: 44 bars, about 101 s.
#include "form.hpp"

namespace klang {

namespace {

struct Chord {
    int root;      // octave 2/3
    int tones[6];  // strum voicing above the root, low to high
};

const Chord A = {45, {0, 7, 12, 16, 19, 24}}, D = {50, {0, 7, 12, 16, 19, 24}}, E = {40, {0, 7, 12, 16, 19, 24}},
            FSM = {42, {0, 7, 12, 15, 19, 24}}, BM = {47, {0, 7, 12, 15, 19, 24}}, CSM = {49, {0, 7, 12, 15, 19, 24}};
const Chord CHORDS[12] = {A, D, A, E, FSM, D, BM, E, A, CSM, D, E};

const Note MELODY[] = {
    {0, 0, 73, .5},   {0, .5, 76, .5},   {0, 1, 81, 1.5},  {0, 2.5, 78, .5},  {0, 3, 76, 1},     {1, 0, 78, 1.5},
    {1, 1.5, 76, .5}, {1, 2, 74, 1},     {1, 3, 69, 1},    {2, 0, 73, 1},     {2, 1, 76, .5},    {2, 1.5, 73, .5},
    {2, 2, 69, 2},    {3, 0, 71, .5},    {3, .5, 73, .5},  {3, 1, 76, 1},     {3, 2, 76, 1},     {3, 3, 74, .5},
    {3, 3.5, 73, .5}, {4, 0, 73, 1},     {4, 1, 78, 1.5},  {4, 2.5, 76, .5},  {4, 3, 73, 1},     {5, 0, 74, 1},
    {5, 1, 78, 1},    {5, 2, 81, 1.5},   {5, 3.5, 78, .5}, {6, 0, 78, 1},     {6, 1, 74, .5},    {6, 1.5, 71, .5},
    {6, 2, 74, 1},    {6, 3, 78, 1},     {7, 0, 76, 2.5},  {7, 3, 71, .5},    {7, 3.5, 73, .5},  {8, 0, 76, 1.5},
    {8, 1.5, 73, .5}, {8, 2, 76, .5},    {8, 2.5, 78, .5}, {8, 3, 76, 1},     {9, 0, 80, 1.5},   {9, 1.5, 76, .5},
    {9, 2, 73, 2},    {10, 0, 78, .5},   {10, .5, 81, 1},  {10, 1.5, 78, .5}, {10, 2, 74, 1},    {10, 3, 78, 1},
    {11, 0, 76, 1.5}, {11, 1.5, 74, .5}, {11, 2, 71, 1},   {11, 3, 68, .5},   {11, 3.5, 71, .5},
};

// Strums on a guitar: down strokes go low to high, up strokes take the top strings only.
struct Strum {
    double beat;
    bool down;
    double vel;
};
const Strum STRUMS[5] = {{0, true, 0.9}, {1.5, false, 0.55}, {2.5, false, 0.5}, {3, true, 0.75}, {3.5, false, 0.5}};

const Chord E7 = {40, {0, 7, 10, 16, 19, 24}};
const Chord MITTE[20] = {D, E, CSM, FSM, BM, E, A, A, D, E, CSM, FSM, BM, D, E, E7, FSM, D, E, E7};

void floete(Mix& mix, Noise& rng, const Takt& tk, const std::vector<Note>& noten, int ab, bool gitarre) {
    for (const Note& m : noten) {
        const long at = tk.at(ab + m.bar, m.beat);
        mix.put(flute(rng, midi_hz(m.midi), m.len * tk.beat_s() * 0.9, 0.8), at, 0.26, 0.2, 0.45);
        if (gitarre) mix.put(pluck(rng, midi_hz(m.midi - 12), 1.0, 0.5, 0.7), at, 0.12, -0.2, 0.35);
    }
}

void band(Mix& mix, Noise& rng, const Takt& tk, const Chord* akkorde, int takte, int ab, bool nur_ab) {
    for (int b = 0; b < takte; ++b) {
        const Chord& c = akkorde[b];
        const int t = ab + b;
        for (const Strum& s : STRUMS) {
            if (nur_ab && !s.down) continue;
            const int first = s.down ? 1 : 3, last = 5;
            for (int k = first; k <= last; ++k) {
                const int idx = s.down ? k : last - (k - first);
                const long at = tk.at(t, s.beat) + sec(0.011 * (k - first));
                mix.put(pluck(rng, midi_hz(c.root + c.tones[idx]), 1.2, 0.45, s.vel), at, 0.15, -0.35, 0.35);
            }
        }
        // Plucked bass: root on one, fifth on three, a pickup into the next bar.
        mix.put(pluck(rng, midi_hz(c.root), 1.4, 0.15, 0.9), tk.at(t, 0), 0.34, 0.0, 0.1);
        mix.put(pluck(rng, midi_hz(c.root + 7), 1.0, 0.15, 0.75), tk.at(t, 2), 0.30, 0.0, 0.1);
        mix.put(pluck(rng, midi_hz(c.root + 12), 0.6, 0.15, 0.6), tk.at(t, 3.5), 0.24, 0.0, 0.1);

        for (int s = 0; s < 16; ++s) {
            const double accent = s % 4 == 2 ? 1.0 : s % 2 ? 0.4 : 0.65;
            mix.put(shaker(rng, accent), tk.at(t, s * 0.25 + (s % 2 ? 0.04 : 0.0)), 0.10, 0.45, 0.2);
        }
        mix.put(tambourine(rng, 0.7), tk.at(t, 1), 0.09, -0.5, 0.3);
        mix.put(tambourine(rng, 0.8), tk.at(t, 3), 0.09, -0.5, 0.3);
        static const double BONGO[6] = {0, 0.75, 1.5, 2, 2.75, 3.5};
        static const bool HIGH[6] = {false, true, true, false, true, true};
        for (int k = 0; k < 6; ++k)
            mix.put(bongo(rng, HIGH[k] ? 390.0 : 260.0, k == 0 ? 0.9 : 0.6), tk.at(t, BONGO[k]), 0.12,
                    0.3 - 0.2 * HIGH[k], 0.2);
        mix.put(cajon(rng, 0.8), tk.at(t, 0), 0.22, 0.0, 0.1);
        mix.put(cajon(rng, 0.6), tk.at(t, 2.5), 0.18, 0.0, 0.1);
    }
}

}  // namespace

Track orange() {
    const Takt tk = takt(105, 4);
    const int bars = 44;
    const long n = tk.bars(bars);
    Mix mix(n, true);
    Noise rng(41);

    const std::vector<Note> lied(std::begin(MELODY), std::end(MELODY));
    floete(mix, rng, tk, lied, 0, false);
    band(mix, rng, tk, CHORDS, 12, 0, false);

    MittelTeil m{MELODY, std::size(MELODY), 12, {}, {9, 11, 1, 2, 4, 6, 8}, 66, 83, 76, 43};
    for (const Chord& c : MITTE)
        m.akkorde.push_back({c.root % 12, (c.root + c.tones[3]) % 12, (c.root + c.tones[1]) % 12});
    floete(mix, rng, tk, mittel_melodie(m), 12, false);
    band(mix, rng, tk, MITTE, 20, 12, true);

    floete(mix, rng, tk, lied, 32, true);
    band(mix, rng, tk, CHORDS, 12, 32, false);

    const double total = static_cast<double>(n) / RATE;
    for (double t : {0.05, 0.13, 0.27, 0.41, 0.58, 0.72, 0.86, 0.95})
        mix.put(bird(rng, 2 + static_cast<int>(rng.uni() * 3)), sec(t * total), 0.035, rng.range(-0.8, 0.8), 0.8);

    return mix.finish(0.9, 0.7, 0.45);
}

}  // namespace klang
