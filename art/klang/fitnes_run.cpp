// Park run: upbeat and driving. Four-on-the-floor, pumping bass, a running arpeggio, and a lead
// hook in the second half. A minor, 4/4, 140 bpm. The groove's 16 bars, a middle part of 24 (eight
// bars without the kick, a new hook over other chords, a roll into the return), and the groove
// again with the hook all through: 56 bars, 96 s.
#include "form.hpp"

namespace klang {

namespace {

struct Chord {
    int root;  // octave 2
    int third;
};

const Chord CHORDS[4] = {{45, 3}, {41, 4}, {48, 4}, {43, 4}};  // Am F C G

const Note HOOK[] = {
    {8, 0, 76, .5},   {8, .5, 76, .5},   {8, 1, 74, .5},     {8, 1.5, 76, 1},   {8, 2.5, 79, .5},  {8, 3, 81, 1},
    {9, 0, 81, .5},   {9, .5, 79, .5},   {9, 1, 77, .5},     {9, 1.5, 76, 1},   {9, 2.5, 72, 1.5}, {10, 0, 76, .5},
    {10, .5, 76, .5}, {10, 1, 74, .5},   {10, 1.5, 76, 1},   {10, 2.5, 79, .5}, {10, 3, 79, .5},   {10, 3.5, 76, .5},
    {11, 0, 74, 1.5}, {11, 1.5, 71, .5}, {11, 2, 74, 1},     {11, 3, 79, 1},    {12, 0, 76, .5},   {12, .5, 76, .5},
    {12, 1, 74, .5},  {12, 1.5, 76, 1},  {12, 2.5, 79, .5},  {12, 3, 81, 1},    {13, 0, 81, .5},   {13, .5, 79, .5},
    {13, 1, 77, .5},  {13, 1.5, 76, 1},  {13, 2.5, 72, 1.5}, {14, 0, 76, .5},   {14, .5, 79, .5},  {14, 1, 81, 1},
    {14, 2, 79, .5},  {14, 2.5, 76, .5}, {14, 3, 74, 1},     {15, 0, 74, 2},
};

const Chord MITTE[4] = {{41, 4}, {43, 4}, {40, 3}, {45, 3}};  // F G Em Am

void hook(Mix& mix, const Takt& tk, const std::vector<Note>& noten, int ab) {
    for (const Note& m : noten)
        mix.put(synth_lead(midi_hz(m.midi), m.len * tk.beat_s() * 0.85, 0.8), tk.at(ab + m.bar, m.beat), 0.20, 0.1,
                0.35);
}

struct Groove {
    const Chord* akkorde;  // four, one per bar, round and round
    int ab, takte;
    bool kick;  // the kick and the bass push (off in a breakdown)
    bool roll;  // a rising snare roll in the last bar
};

void groove(Mix& mix, Track& pads, Noise& rng, const Takt& tk, const Groove& g) {
    const double beat = tk.beat_s();
    for (int i = 0; i < g.takte; ++i) {
        const int b = g.ab + i;
        const Chord& c = g.akkorde[i % 4];
        const int tones[3] = {c.root + 24, c.root + 24 + c.third, c.root + 31};
        for (int k = 0; k < 3; ++k)
            pads.place(pad(midi_hz(tones[k]), beat * 4.0 - 0.6, 1800.0), tk.at(b, 0), 0.06, -0.5 + 0.5 * k);

        static const int ARP[8] = {0, 1, 2, 3, 2, 1, 3, 2};
        const int arp_tones[4] = {c.root + 24, c.root + 24 + c.third, c.root + 31, c.root + 36};
        for (int s = 0; s < 16; ++s) {
            const double vel = s % 4 == 0 ? 0.9 : 0.6;
            const int note = arp_tones[ARP[s % 8]] + (s >= 8 && i % 2 ? 12 : 0);
            mix.put(synth_arp(midi_hz(note), vel), tk.at(b, s * 0.25), 0.12, s % 2 ? 0.45 : -0.45, 0.3);
        }
        if (!g.kick) {
            mix.put(synth_bass(midi_hz(c.root - 12), beat * 3.6, 0.7), tk.at(b, 0), 0.22, 0.0, 0.1);
            mix.put(hat(rng, 0.11, 0.5), tk.at(b, 2.5), 0.08, 0.25, 0.3);
            continue;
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
            if (s % 2 == 0)
                mix.put(hat(rng, 0.025, s % 4 == 0 ? 0.5 : 0.8), tk.at(b, s * 0.25 + 0.25), 0.08, -0.25, 0.1);
        const bool fill = g.roll && i == g.takte - 1;
        mix.put(clap(rng, 0.9), tk.at(b, 1), 0.24, 0.0, 0.3);
        mix.put(snare(rng, 0.8), tk.at(b, 1), 0.20, 0.0, 0.3);
        if (!fill) {
            mix.put(clap(rng, 0.9), tk.at(b, 3), 0.24, 0.0, 0.3);
            mix.put(snare(rng, 0.8), tk.at(b, 3), 0.20, 0.0, 0.3);
        } else {
            for (int s = 0; s < 8; ++s)  // a rising roll into what comes next
                mix.put(snare(rng, 0.35 + 0.08 * s), tk.at(b, 2 + s * 0.25), 0.20, 0.0, 0.3);
        }
    }
}

}  // namespace

Track fitnes_run() {
    const Takt tk = takt(140, 4);
    const int bars = 56;
    const long n = tk.bars(bars);
    Mix mix(n, true);
    Noise rng(53);

    // The pad ducks under every kick, which gives the groove its push.
    Track pads(n, true);
    const std::vector<Note> lied(std::begin(HOOK), std::end(HOOK));
    hook(mix, tk, lied, 0);
    groove(mix, pads, rng, tk, {CHORDS, 0, 16, true, true});

    // The hook's notes start in bar 8; the middle tune takes its rhythm from there.
    const std::vector<Note> vorlage = verschoben(HOOK, std::size(HOOK), -8);
    MittelTeil m{vorlage.data(), vorlage.size(), 8, {}, {9, 11, 0, 2, 4, 5, 7}, 69, 84, 76, 59};
    for (int b = 0; b < 16; ++b) {
        const Chord& c = MITTE[b % 4];
        m.akkorde.push_back({c.root % 12, (c.root + c.third) % 12, (c.root + 7) % 12});
    }
    groove(mix, pads, rng, tk, {MITTE, 16, 8, false, false});
    hook(mix, tk, mittel_melodie(m), 24);
    groove(mix, pads, rng, tk, {MITTE, 24, 16, true, true});

    hook(mix, tk, verschoben(HOOK, std::size(HOOK), 32), 0);  // bars 40 to 47
    hook(mix, tk, verschoben(HOOK, std::size(HOOK), 40), 0);  // and 48 to 55
    groove(mix, pads, rng, tk, {CHORDS, 40, 16, true, true});
    mix.put(crash(rng, 0.8), 0, 0.16, 0.2, 0.3);
    mix.put(crash(rng, 0.8), tk.at(24, 0), 0.16, -0.2, 0.3);
    mix.put(crash(rng, 0.8), tk.at(40, 0), 0.16, 0.2, 0.3);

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
