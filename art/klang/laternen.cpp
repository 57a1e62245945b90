// Lantern street: a calm warm night. A music box sings over a plucked harp waltz,
// a soft pad and crickets. F major, 3/4, 84 bpm. The tune's 16 bars, a middle part of 16 where
// the harp sings a tune of its own over other chords, and the tune again with the harp beside
// the music box all through: 48 bars, about 103 s.
#include "form.hpp"

namespace klang {

namespace {

struct Chord {
    int root;  // octave 3 area
    int third;
    int seventh;  // 0 = none
};

const Chord CHORDS[16] = {
    {53, 4, 0}, {45, 3, 0}, {46, 4, 0}, {53, 4, 0}, {50, 3, 0}, {55, 3, 0}, {48, 4, 0},  {48, 4, 10},
    {53, 4, 0}, {45, 3, 0}, {46, 4, 0}, {55, 3, 0}, {50, 3, 0}, {46, 4, 0}, {55, 3, 10}, {48, 4, 10},
};

const Note MELODY[] = {
    {0, 0, 69, 2},   {0, 2, 72, 1},    {1, 0, 76, 1.5},   {1, 1.5, 74, .5}, {1, 2, 72, 1},     {2, 0, 74, 2},
    {2, 2, 70, 1},   {3, 0, 69, 2},    {3, 2, 67, 1},     {4, 0, 65, 1},    {4, 1, 69, 1},     {4, 2, 74, 1},
    {5, 0, 74, 1.5}, {5, 1.5, 72, .5}, {5, 2, 70, 1},     {6, 0, 72, 2},    {6, 2, 67, 1},     {7, 0, 70, 1},
    {7, 1, 69, 1},   {7, 2, 67, 1},    {8, 0, 69, 1},     {8, 1, 72, 1},    {8, 2, 77, 1},     {9, 0, 76, 2},
    {9, 2, 72, 1},   {10, 0, 74, 1.5}, {10, 1.5, 72, .5}, {10, 2, 70, 1},   {11, 0, 67, 1},    {11, 1, 70, 1},
    {11, 2, 74, 1},  {12, 0, 77, 2},   {12, 2, 74, 1},    {13, 0, 74, 1.5}, {13, 1.5, 72, .5}, {13, 2, 70, 1},
    {14, 0, 70, 2},  {14, 2, 69, 1},   {15, 0, 67, 2},    {15, 2, 72, 1},
};

// The middle part's chords: the subdominant side of the key, then home by the dominant.
const Chord MITTE[16] = {
    {46, 4, 0}, {55, 3, 0}, {48, 4, 0}, {53, 4, 0}, {50, 3, 0}, {46, 4, 0},  {55, 3, 0}, {48, 4, 10},
    {46, 4, 0}, {48, 4, 0}, {45, 3, 0}, {50, 3, 0}, {55, 3, 0}, {48, 4, 10}, {53, 4, 0}, {48, 4, 10},
};

enum class Teil { Thema, Mitte, Wiederkehr };

void begleitung(Mix& mix, Noise& rng, const Takt& tk, int takt, const Chord& c, bool rueckwaerts) {
    static const int ARP[6] = {0, 7, 12, -1, 12, 7};  // -1: the third above the octave
    for (int e = 0; e < 6; ++e) {
        const int stufe = ARP[rueckwaerts ? 5 - e : e];
        const int note = c.root + (stufe < 0 ? 12 + c.third : stufe);
        const double vel = (e == 0 ? 0.9 : 0.6) + 0.1 * rng.uni();
        const long at = tk.at(takt, e * 0.5) + static_cast<long>(rng.range(0, 300));
        mix.put(pluck(rng, midi_hz(note), 2.2, 0.25, vel), at, 0.30, -0.35 + 0.1 * e, 0.5);
    }
    mix.put(round_bass(midi_hz(c.root - 12), tk.beat_s() * 2.6, 0.8), tk.at(takt, 0), 0.34, 0.0, 0.15);
    const int pad_notes[4] = {c.root + 12, c.root + 12 + c.third, c.root + 19, c.seventh ? c.root + 12 + c.seventh : 0};
    for (int k = 0; k < 4; ++k) {
        if (!pad_notes[k]) continue;
        mix.put(pad(midi_hz(pad_notes[k]), tk.beat_s() * 3.0, 800.0), tk.at(takt, 0), 0.045, -0.5 + 0.33 * k, 0.8);
    }
}

void thema(Mix& mix, Noise& rng, const Takt& tk, int ab, Teil teil) {
    for (const Note& n : MELODY) {
        const double vel = 0.75 + 0.25 * rng.uni();
        const long at = tk.at(ab + n.bar, n.beat);
        mix.put(music_box(rng, midi_hz(n.midi + 12), vel), at, 0.42, 0.15, 0.55);
        // A soft harp doubles the tune an octave down: in its second half, and all through when
        // the tune comes back after the middle part.
        if (n.bar >= 8 || teil == Teil::Wiederkehr)
            mix.put(pluck(rng, midi_hz(n.midi), 1.6, 0.35, 0.8), at + sec(0.012), 0.16, -0.2, 0.4);
    }
    for (int b = 0; b < 16; ++b) begleitung(mix, rng, tk, ab + b, CHORDS[b], teil == Teil::Wiederkehr && b % 4 == 3);
}

void mitte(Mix& mix, Noise& rng, const Takt& tk, int ab) {
    MittelTeil m{MELODY, std::size(MELODY), 16, {}, {5, 7, 9, 10, 0, 2, 4}, 62, 77, 69, 17};
    for (const Chord& c : MITTE) {
        Akkordtoene t{c.root % 12, (c.root + c.third) % 12, (c.root + 7) % 12};
        if (c.seventh) t.push_back((c.root + c.seventh) % 12);
        m.akkorde.push_back(t);
    }
    // The harp sings, the music box answers now and then an octave up.
    int i = 0;
    for (const Note& n : mittel_melodie(m)) {
        const long at = tk.at(ab + n.bar, n.beat);
        mix.put(pluck(rng, midi_hz(n.midi), 2.0, 0.4, 0.85 + 0.1 * rng.uni()), at, 0.30, 0.1, 0.5);
        if (i++ % 3 == 0) mix.put(music_box(rng, midi_hz(n.midi + 12), 0.5), at + sec(0.02), 0.2, 0.3, 0.6);
    }
    for (int b = 0; b < 16; ++b) begleitung(mix, rng, tk, ab + b, MITTE[b], b % 2 == 1);
}

}  // namespace

Track laternen() {
    const Takt tk = takt(84, 3);
    const int bars = 48;
    Mix mix(tk.bars(bars), true);
    Noise rng(11);

    thema(mix, rng, tk, 0, Teil::Thema);
    mitte(mix, rng, tk, 16);
    thema(mix, rng, tk, 32, Teil::Wiederkehr);

    // Crickets in the gardens, left and right.
    for (double t = 0.4; t < static_cast<double>(tk.bars(bars)) / RATE - 0.2; t += rng.range(0.9, 1.9)) {
        const double pan = rng.uni() < 0.5 ? -0.7 : 0.7;
        mix.put(cricket(rng), sec(t), 0.022 + 0.01 * rng.uni(), pan, 0.6);
    }

    return mix.finish(1.6, 0.86, 0.35);
}

}  // namespace klang
