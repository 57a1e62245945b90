// Park run: upbeat and driving. Four-on-the-floor, pumping bass, a running arpeggio,
// and a lead hook in the second half. A minor, 4/4, 140 bpm, 16 bars.
#include "stuecke.hpp"

namespace klang {

namespace {

struct Chord {
    int root;  // octave 2
    int third;
};

const Chord CHORDS[4] = {{45, 3}, {41, 4}, {48, 4}, {43, 4}};  // Am F C G

const Note HOOK[] = {
    {8, 0, 76, .5},  {8, .5, 76, .5},  {8, 1, 74, .5},   {8, 1.5, 76, 1},  {8, 2.5, 79, .5}, {8, 3, 81, 1},
    {9, 0, 81, .5},  {9, .5, 79, .5},  {9, 1, 77, .5},   {9, 1.5, 76, 1},  {9, 2.5, 72, 1.5},
    {10, 0, 76, .5}, {10, .5, 76, .5}, {10, 1, 74, .5},  {10, 1.5, 76, 1}, {10, 2.5, 79, .5}, {10, 3, 79, .5},
    {10, 3.5, 76, .5}, {11, 0, 74, 1.5}, {11, 1.5, 71, .5}, {11, 2, 74, 1}, {11, 3, 79, 1},
    {12, 0, 76, .5}, {12, .5, 76, .5}, {12, 1, 74, .5},  {12, 1.5, 76, 1}, {12, 2.5, 79, .5}, {12, 3, 81, 1},
    {13, 0, 81, .5}, {13, .5, 79, .5}, {13, 1, 77, .5},  {13, 1.5, 76, 1}, {13, 2.5, 72, 1.5},
    {14, 0, 76, .5}, {14, .5, 79, .5}, {14, 1, 81, 1},   {14, 2, 79, .5},  {14, 2.5, 76, .5}, {14, 3, 74, 1},
    {15, 0, 74, 2},
};

}  // namespace

Track fitnes_run() {
    const Takt tk = takt(140, 4);
    const int bars = 16;
    const long n = tk.bars(bars);
    Mix mix(n, true);
    Noise rng(53);
    const double beat = tk.beat_s();

    for (const Note& m : HOOK)
        mix.put(synth_lead(midi_hz(m.midi), m.len * beat * 0.85, 0.8), tk.at(m.bar, m.beat), 0.20, 0.1, 0.35);

    // The pad ducks under every kick, which gives the groove its push.
    Track pads(n, true);
    for (int b = 0; b < bars; ++b) {
        const Chord& c = CHORDS[b % 4];
        const int tones[3] = {c.root + 24, c.root + 24 + c.third, c.root + 31};
        for (int k = 0; k < 3; ++k) pads.place(pad(midi_hz(tones[k]), beat * 4.0 - 0.6, 1800.0), tk.at(b, 0), 0.06, -0.5 + 0.5 * k);

        static const int ARP[8] = {0, 1, 2, 3, 2, 1, 3, 2};
        const int arp_tones[4] = {c.root + 24, c.root + 24 + c.third, c.root + 31, c.root + 36};
        for (int s = 0; s < 16; ++s) {
            const double vel = s % 4 == 0 ? 0.9 : 0.6;
            const int note = arp_tones[ARP[s % 8]] + (s >= 8 && b % 2 ? 12 : 0);
            mix.put(synth_arp(midi_hz(note), vel), tk.at(b, s * 0.25), 0.12, s % 2 ? 0.45 : -0.45, 0.3);
        }

        for (int e = 0; e < 8; ++e) {  // octave-pumping eighths
            const int note = c.root - 12 + (e % 2 ? 12 : 0);
            mix.put(synth_bass(midi_hz(note), beat * 0.42, e % 2 ? 0.7 : 0.9), tk.at(b, e * 0.5), 0.26, 0.0, 0.0);
        }

        for (int q = 0; q < 4; ++q) {
            mix.put(kick(rng, 1.0), tk.at(b, q), 0.40, 0.0, 0.0);
            mix.put(hat(rng, 0.11, 0.7), tk.at(b, q + 0.5), 0.11, 0.25, 0.15);
        }
        for (int s = 0; s < 16; ++s)
            if (s % 2 == 0) mix.put(hat(rng, 0.025, s % 4 == 0 ? 0.5 : 0.8), tk.at(b, s * 0.25 + 0.25), 0.08, -0.25, 0.1);
        const bool fill = b == bars - 1;
        mix.put(clap(rng, 0.9), tk.at(b, 1), 0.24, 0.0, 0.3);
        mix.put(snare(rng, 0.8), tk.at(b, 1), 0.20, 0.0, 0.3);
        if (!fill) {
            mix.put(clap(rng, 0.9), tk.at(b, 3), 0.24, 0.0, 0.3);
            mix.put(snare(rng, 0.8), tk.at(b, 3), 0.20, 0.0, 0.3);
        } else {
            for (int s = 0; s < 8; ++s)  // a rising roll into the top of the loop
                mix.put(snare(rng, 0.35 + 0.08 * s), tk.at(b, 2 + s * 0.25), 0.20, 0.0, 0.3);
        }
    }
    mix.put(crash(rng, 0.8), 0, 0.16, 0.2, 0.3);

    // Sidechain: pads dip quickly on each beat (not at once: that would click) and swell back.
    process(pads, [&](float& a, float& b, long i) {
        const double ph = static_cast<double>(i % tk.spb) / static_cast<double>(tk.spb);
        const double dip = ph < 0.015 ? 1.0 - 0.75 * ph / 0.015 : 0.25 + 0.75 * std::min(1.0, (ph - 0.015) / 0.5);
        const float g = static_cast<float>(dip);
        a *= g;
        b *= g;
    });
    mix.dry.mix(pads, 1.0);
    mix.send.mix(pads, 0.5);

    return mix.finish(0.8, 0.7, 0.5);
}

}  // namespace klang
