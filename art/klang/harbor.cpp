// Harbour: an accordion waltz over the low swell of the basin, gulls far off. A minor, 3/4,
// 100 bpm. The waltz's 16 bars, a middle part of 24 with a tune of its own over the minor's
// darker side (the left hand thinned out at first), and the waltz again with a high reed over
// it: 56 bars, about 101 s.
#include "form.hpp"

namespace klang {

namespace {

struct Chord {
    int root;  // octave 2
    int tones[3];
};

const Chord AM = {45, {0, 3, 7}}, DM = {50, {0, 3, 7}}, G = {43, {0, 4, 7}}, C = {48, {0, 4, 7}}, E7 = {40, {0, 4, 10}},
            F = {41, {0, 4, 7}};
const Chord CHORDS[16] = {AM, AM, DM, DM, G, G, C, E7, AM, AM, DM, DM, F, E7, AM, E7};

const Note MELODY[] = {
    {0, 0, 64, 1},  {0, 1, 69, 1},  {0, 2, 72, 1},    {1, 0, 76, 2},     {1, 2, 74, 1},  {2, 0, 72, 1},  {2, 1, 74, 1},
    {2, 2, 77, 1},  {3, 0, 81, 2},  {3, 2, 77, 1},    {4, 0, 74, 1},     {4, 1, 71, 1},  {4, 2, 74, 1},  {5, 0, 79, 2},
    {5, 2, 77, 1},  {6, 0, 76, 1},  {6, 1, 74, 1},    {6, 2, 72, 1},     {7, 0, 71, 2},  {7, 2, 68, 1},  {8, 0, 69, 1},
    {8, 1, 72, 1},  {8, 2, 76, 1},  {9, 0, 81, 2},    {9, 2, 79, 1},     {10, 0, 77, 1}, {10, 1, 76, 1}, {10, 2, 74, 1},
    {11, 0, 69, 2}, {11, 2, 74, 1}, {12, 0, 72, 1.5}, {12, 1.5, 69, .5}, {12, 2, 72, 1}, {13, 0, 71, 1}, {13, 1, 74, 1},
    {13, 2, 68, 1}, {14, 0, 69, 3}, {15, 1, 71, 1},   {15, 2, 68, 1},
};

const Chord MITTE[24] = {DM, AM, E7, AM, F, C, E7, AM, DM, AM, E7, AM, F, C, E7, AM, F, G, C, AM, DM, E7, AM, E7};

void melodie(Mix& mix, const Takt& tk, const std::vector<Note>& noten, int ab, double hoch_gain) {
    for (const Note& m : noten) {
        const double len = m.len * tk.beat_s() * 0.92;
        const long at = tk.at(ab + m.bar, m.beat);
        mix.put(reed(midi_hz(m.midi), len, 0.8), at, 0.34, 0.15, 0.35);
        mix.put(reed(midi_hz(m.midi - 12), len, 0.5), at, 0.10, 0.15, 0.35);
        if (hoch_gain > 0) mix.put(reed(midi_hz(m.midi + 12), len, 0.4), at, hoch_gain, 0.3, 0.45);
    }
}

// Left hand: bass on one (root, then the fifth in a chord's second bar), chord on two and three.
void linke_hand(Mix& mix, const Takt& tk, const Chord* akkorde, int takte, int ab, bool duenn) {
    for (int b = 0; b < takte; ++b) {
        const Chord& c = akkorde[b];
        const bool second = b > 0 && akkorde[b - 1].root == c.root;
        const int bass = c.root + (second ? 7 : 0) - (second && c.root > 44 ? 12 : 0);
        mix.put(reed(midi_hz(bass), tk.beat_s() * 0.8, 0.9), tk.at(ab + b, 0), 0.30, -0.25, 0.2);
        mix.put(round_bass(midi_hz(bass), tk.beat_s() * 0.7, 0.8), tk.at(ab + b, 0), 0.25, 0.0, 0.1);
        for (int s = 1; s <= 2; ++s) {
            if (duenn && s == 2) continue;
            for (int k = 0; k < 3; ++k) {
                int note = c.root + 12 + c.tones[k];
                while (note < 57) note += 12;  // chord buttons sound around middle C
                mix.put(reed(midi_hz(note), tk.beat_s() * 0.45, s == 1 ? 0.55 : 0.45), tk.at(ab + b, s), 0.22,
                        -0.3 + 0.1 * k, 0.25);
            }
        }
    }
}

}  // namespace

Track harbor() {
    const Takt tk = takt(100, 3);
    const int bars = 56;
    const long n = tk.bars(bars);
    Mix mix(n, true);
    Noise rng(37);

    const std::vector<Note> walzer(std::begin(MELODY), std::end(MELODY));
    melodie(mix, tk, walzer, 0, 0.0);
    linke_hand(mix, tk, CHORDS, 16, 0, false);

    MittelTeil m{MELODY, std::size(MELODY), 16, {}, {9, 11, 0, 2, 4, 5, 7, 8}, 62, 79, 69, 29};
    for (const Chord& c : MITTE)
        m.akkorde.push_back({c.root % 12, (c.root + c.tones[1]) % 12, (c.root + c.tones[2]) % 12});
    melodie(mix, tk, mittel_melodie(m), 16, 0.0);
    linke_hand(mix, tk, MITTE, 8, 16, true);
    linke_hand(mix, tk, MITTE + 8, 16, 24, false);

    melodie(mix, tk, walzer, 40, 0.06);
    linke_hand(mix, tk, CHORDS, 16, 40, false);

    // The swell: deep water rising and falling twice per eight bars, with a lapping mid band.
    Track sea(n, true);
    const double period = static_cast<double>(tk.bars(4)) / RATE;
    for (long i = 0; i < n; ++i) sea.add(i, rng.white(), rng.white());
    Svf low[2], mid[2];
    process(sea, [&](float& a, float& b, long i) {
        const double t = static_cast<double>(i) / RATE;
        const double swell = 0.55 + 0.45 * std::sin(2.0 * PI * t / period);
        const double lap = 0.5 + 0.5 * std::sin(2.0 * PI * t / (period / 3.0) + 1.0);
        float* ch[2] = {&a, &b};
        for (int c = 0; c < 2; ++c) {
            low[c].set(140.0 + 90.0 * swell, 0.7);
            mid[c].set(700.0, 0.8);
            low[c].tick(*ch[c]);
            mid[c].tick(*ch[c]);
            *ch[c] = static_cast<float>(1.4 * low[c].low * swell + 0.12 * mid[c].band * lap * swell);
        }
    });
    mix.dry.mix(sea, 0.5);

    const double total = static_cast<double>(n) / RATE;
    for (double t : {0.06, 0.22, 0.47, 0.63, 0.88})
        mix.put(gull(rng, 2 + static_cast<int>(rng.uni() * 2)), sec(total * t), 0.045, rng.range(-0.7, 0.7), 1.0);

    return mix.finish(1.2, 0.78, 0.4);
}

}  // namespace klang
