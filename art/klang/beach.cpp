// Beach: waves roll in under a relaxed marimba. D major, 4/4, 90 bpm. The tune's 12 bars, a
// middle part of 12 with a tune of its own over other chords and a lighter comping, and the tune
// again with a high echo on its long notes: 36 bars, 96 s.
#include "form.hpp"

namespace klang {

namespace {

struct Chord {
    int root;      // octave 2/3
    int tones[4];  // above the root
};

const Chord CHORDS[12] = {
    {43, {4, 7, 11, 14}}, {42, {3, 7, 10, 14}}, {40, {3, 7, 10, 14}}, {45, {5, 7, 10, 14}},
    {43, {4, 7, 11, 14}}, {42, {3, 7, 10, 14}}, {47, {3, 7, 10, 14}}, {45, {4, 7, 12, 16}},
    {43, {4, 7, 11, 14}}, {42, {3, 7, 10, 14}}, {40, {3, 7, 10, 14}}, {45, {4, 7, 10, 16}},
};

const Note MELODY[] = {
    {0, 0, 71, 1},     {0, 1, 74, .5},   {0, 1.5, 78, 1.5}, {0, 3.5, 76, .5}, {1, 0, 76, 1},    {1, 1, 73, 1},
    {1, 2.5, 69, 1.5}, {2, 0, 71, .5},   {2, .5, 74, .5},   {2, 1, 76, 1},    {2, 2, 79, 1},    {2, 3, 78, 1},
    {3, 0, 76, 2},     {3, 2.5, 73, .5}, {3, 3, 76, 1},     {4, 0, 78, 1.5},  {4, 1.5, 81, .5}, {4, 2, 83, 1},
    {4, 3, 81, 1},     {5, 0, 78, 1},    {5, 1, 76, 1},     {5, 2, 73, 2},    {6, 0, 74, .5},   {6, .5, 78, 1},
    {6, 1.5, 81, 1},   {6, 2.5, 78, .5}, {6, 3, 76, 1},     {7, 0, 76, 3},    {7, 3.5, 73, .5}, {8, 0, 74, 1.5},
    {8, 1.5, 71, .5},  {8, 2, 74, .5},   {8, 2.5, 76, .5},  {8, 3, 78, 1},    {9, 0, 81, 1.5},  {9, 1.5, 78, .5},
    {9, 2, 76, 1},     {9, 3, 73, 1},    {10, 0, 71, 1},    {10, 1, 76, 1},   {10, 2, 79, 1},   {10, 3, 78, 1},
    {11, 0, 76, 2},    {11, 2, 73, 1},   {11, 3, 69, 1},
};

// One wave: the water rises with a brightening rush, breaks, then foam hisses back out.
void wave(Track& out, Noise& rng, long at, double size) {
    const double len = 6.5, crest = rng.range(1.6, 2.2);
    Mono ch[2] = {Mono(static_cast<size_t>(sec(len))), Mono(static_cast<size_t>(sec(len)))};
    for (int c = 0; c < 2; ++c) {
        Svf body, foam;
        for (size_t i = 0; i < ch[c].size(); ++i) {
            const double t = static_cast<double>(i) / RATE;
            const double rise = t < crest ? std::pow(t / crest, 2.0) : std::exp(-(t - crest) / 1.1);
            const double hiss = t < crest ? 0.0 : std::exp(-(t - crest) / 1.8) * (1.0 - std::exp(-(t - crest) / 0.15));
            body.set(180.0 + 1900.0 * rise, 0.6);
            foam.set(2600.0, 0.45);
            const double n = rng.white();
            body.tick(n);
            foam.tick(n);
            const double fade = std::min(1.0, (len - t) / 0.5);
            ch[c][i] = static_cast<float>((body.low * (0.25 + 0.75 * rise) + 0.5 * foam.band * hiss) * fade * size);
        }
    }
    out.place2(ch[0], ch[1], at, 1.0);
}

const Chord MITTE[12] = {
    {40, {3, 7, 10, 14}}, {45, {4, 7, 10, 14}}, {38, {4, 7, 11, 14}}, {47, {3, 7, 10, 14}},
    {43, {4, 7, 11, 14}}, {45, {4, 7, 10, 14}}, {42, {3, 7, 10, 14}}, {47, {3, 7, 10, 14}},
    {40, {3, 7, 10, 14}}, {43, {4, 7, 11, 14}}, {45, {4, 7, 10, 14}}, {45, {4, 7, 10, 16}},
};

void melodie(Mix& mix, Noise& rng, const Takt& tk, const std::vector<Note>& noten, int ab, bool echo) {
    for (const Note& m : noten) {
        const double hz = midi_hz(m.midi);
        const long at = tk.at(ab + m.bar, m.beat);
        if (m.len >= 1.5) {  // long notes are rolled, as a marimba player would
            const int hits = static_cast<int>(m.len * 4.0);
            for (int k = 0; k < hits; ++k) {
                const double vel = (k == 0 ? 0.85 : 0.45 + 0.1 * std::sin(k * 1.3)) * (1.0 - 0.4 * k / hits);
                mix.put(marimba(rng, hz, vel), at + k * tk.spb / 4 + static_cast<long>(rng.range(0, 200)), 0.40, 0.2,
                        0.35);
            }
            if (echo) mix.put(marimba(rng, hz * 2, 0.5), at + tk.spb / 2, 0.16, -0.3, 0.6);
        } else {
            mix.put(marimba(rng, hz, 0.8 + 0.15 * rng.uni()), at, 0.40, 0.2, 0.35);
        }
    }
}

// Low marimba comping on the off-beats (only two of them when `leicht`), bass on one and the
// "and" of three, a soft shaker like sand.
void begleitung(Mix& mix, Noise& rng, const Takt& tk, const Chord* akkorde, int ab, bool leicht) {
    static const double COMP[5] = {0.5, 1.5, 2.0, 3.0, 3.5};
    static const int COMP_TONE[5] = {1, 2, 0, 3, 1};
    for (int b = 0; b < 12; ++b) {
        const Chord& c = akkorde[b];
        for (int k = 0; k < 5; ++k) {
            if (leicht && (k == 2 || k == 4)) continue;
            const int note = c.root + 12 + c.tones[COMP_TONE[k]];
            mix.put(marimba(rng, midi_hz(note), 0.5 + 0.15 * rng.uni()), tk.at(ab + b, COMP[k]), 0.30, -0.35, 0.3);
        }
        mix.put(round_bass(midi_hz(c.root), tk.beat_s() * 1.8, 0.9), tk.at(ab + b, 0), 0.42, 0.0, 0.1);
        mix.put(round_bass(midi_hz(c.root + 7), tk.beat_s() * 0.8, 0.7), tk.at(ab + b, 2.5), 0.36, 0.0, 0.1);
        for (int s = 0; s < 8; ++s)
            mix.put(shaker(rng, s % 2 ? 0.45 : 0.25), tk.at(ab + b, s * 0.5 + 0.5 * (s % 2 ? 0.08 : 0.0)), 0.06, 0.4,
                    0.3);
    }
}

}  // namespace

Track beach() {
    const Takt tk = takt(90, 4);
    const int bars = 36;
    const long n = tk.bars(bars);
    Mix mix(n, true);
    Noise rng(23);

    const std::vector<Note> lied(std::begin(MELODY), std::end(MELODY));
    melodie(mix, rng, tk, lied, 0, false);
    begleitung(mix, rng, tk, CHORDS, 0, false);

    MittelTeil m{MELODY, std::size(MELODY), 12, {}, {2, 4, 6, 7, 9, 11, 1}, 66, 83, 74, 31};
    for (const Chord& c : MITTE)
        m.akkorde.push_back({c.root % 12, (c.root + c.tones[0]) % 12, (c.root + c.tones[1]) % 12});
    melodie(mix, rng, tk, mittel_melodie(m), 12, false);
    begleitung(mix, rng, tk, MITTE, 12, true);

    melodie(mix, rng, tk, lied, 24, true);
    begleitung(mix, rng, tk, CHORDS, 24, false);

    // Waves at uneven spacing; their tails wrap round into the start.
    Track sea(n, true);
    const double total = static_cast<double>(n) / RATE;
    const int count = static_cast<int>(std::lround(total / 5.4));
    for (int k = 0; k < count; ++k)
        wave(sea, rng, sec((k + rng.range(-0.15, 0.15)) * total / count), rng.range(0.7, 1.0));
    mix.dry.mix(sea, 0.55);
    mix.send.mix(sea, 0.2);

    return mix.finish(1.4, 0.8, 0.4);
}

}  // namespace klang
