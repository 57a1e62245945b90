// The game's sound effects: short and soft, each under a second or so, rounded at both ends,
// and mastered quieter than the music (see render()), so they sit under it.
#include "stuecke.hpp"

namespace klang {

namespace {

Track als_spur(const Mono& m, double pan = 0.0, double gain = 1.0) {
    Track t(static_cast<long>(m.size()) + sec(0.05), false);
    t.place(m, 0, gain, pan);
    return t;
}

// A sine whose pitch glides from a to b (exponentially) with a decaying level.
Mono gleiten(double a, double b, double len, double decay, double attack = 0.003) {
    Mono m(static_cast<size_t>(sec(len)));
    double ph = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double hz = a * std::pow(b / a, t / len);
        ph += 2.0 * PI * hz / RATE;
        const double env = std::min(1.0, t / attack) * std::exp(-t / decay) * std::min(1.0, (len - t) / 0.01);
        m[i] = static_cast<float>(env * (std::sin(ph) + 0.15 * std::sin(2 * ph)));
    }
    return m;
}

void dazu(Mono& ziel, const Mono& m, long ab, double gain) {
    if (ziel.size() < static_cast<size_t>(ab) + m.size()) ziel.resize(static_cast<size_t>(ab) + m.size(), 0.f);
    for (size_t i = 0; i < m.size(); ++i) ziel[static_cast<size_t>(ab) + i] += static_cast<float>(m[i] * gain);
}

}  // namespace

// A soft wooden tap for every button.
Track fx_klick() {
    Noise rng(101);
    Mono m = noise_hit(rng, 0.05, 2600, 1.2, 1, 0.0008, 0.008);
    dazu(m, gleiten(1400, 900, 0.04, 0.012), 0, 0.5);
    return als_spur(m);
}

// Coins gained: two bright pings like coins dropping on each other, a third a little later.
Track fx_muenzen() {
    Noise rng(102);
    Mono m;
    const Partial glanz[] = {{1.0, 1.0, 0.16}, {2.76, 0.4, 0.06}, {5.4, 0.2, 0.03}};
    const double tone[3] = {2093, 2637, 3136};
    const double wann[3] = {0.0, 0.07, 0.16};
    for (int i = 0; i < 3; ++i) dazu(m, partials(tone[i], glanz, 3, 0.45, 0.001), sec(wann[i]), 0.55 - 0.12 * i);
    dazu(m, noise_hit(rng, 0.03, 6000, 1.0, 2, 0.0005, 0.006), 0, 0.15);
    return als_spur(m, 0.1);
}

// A coin lost: a soft falling two-note "bloop".
Track fx_verlust() {
    Mono m = gleiten(520, 390, 0.16, 0.08, 0.006);
    dazu(m, gleiten(370, 240, 0.3, 0.12, 0.006), sec(0.13), 0.9);
    return als_spur(m);
}

// A splash: water thrown up (a band of noise that opens and closes) and a few bubbles.
Track fx_platsch() {
    Noise rng(104);
    const double len = 0.75;
    Mono m(static_cast<size_t>(sec(len)));
    Svf f;
    for (size_t i = 0; i < m.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        f.set(700 + 2600 * std::exp(-t / 0.12), 0.8);
        f.tick(rng.white());
        const double env = std::min(1.0, t / 0.01) * std::exp(-t / 0.18) * std::min(1.0, (len - t) / 0.05);
        m[i] = static_cast<float>(f.band * env);
    }
    for (int k = 0; k < 4; ++k) {
        const double hz = rng.range(500, 900);
        dazu(m, gleiten(hz, hz * 1.8, 0.06, 0.03), sec(0.12 + 0.09 * k + rng.range(0, 0.04)), 0.12);
    }
    return als_spur(m, -0.1);
}

// The reel's ratchet: one tiny metallic tick, played again and again while reeling.
Track fx_rolle() {
    Noise rng(105);
    Mono m = noise_hit(rng, 0.03, 4200, 3.0, 1, 0.0003, 0.004);
    const Partial klang[] = {{1.0, 0.5, 0.006}};
    dazu(m, partials(3300, klang, 1, 0.03, 0.0003), 0, 1.0);
    return als_spur(m, 0.3);
}

// The bite: the float pulled under with a plop and the line twanging tight.
Track fx_biss() {
    Noise rng(106);
    Mono m = gleiten(420, 140, 0.22, 0.08, 0.002);
    dazu(m, noise_hit(rng, 0.12, 900, 1.0, 1, 0.002, 0.03), 0, 0.6);
    const Partial saite[] = {{1.0, 1.0, 0.2}, {2.0, 0.35, 0.1}, {3.0, 0.15, 0.06}};
    dazu(m, partials(330, saite, 3, 0.4, 0.002), sec(0.08), 0.35);
    return als_spur(m);
}

// The wheel's pointer clicking past a peg.
Track fx_rad_tick() {
    Noise rng(107);
    Mono m = noise_hit(rng, 0.025, 3400, 2.0, 1, 0.0003, 0.003);
    dazu(m, gleiten(1900, 1500, 0.02, 0.005, 0.0005), 0, 0.5);
    return als_spur(m);
}

// The wheel's prize: a rising music-box arpeggio with a sparkle on top.
Track fx_rad_preis() {
    Noise rng(108);
    Mono m;
    const int noten[5] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) dazu(m, music_box(rng, midi_hz(noten[i]), 0.8), sec(0.09 * i), i == 4 ? 0.6 : 0.45);
    m.resize(static_cast<size_t>(sec(1.3)));
    for (size_t i = m.size() - static_cast<size_t>(sec(0.3)); i < m.size(); ++i)
        m[i] *= static_cast<float>(static_cast<double>(m.size() - i) / static_cast<double>(sec(0.3)));
    return als_spur(m);
}

// The duck: two short nasal quacks, each falling in pitch.
Track fx_quak() {
    Mono m;
    for (int q = 0; q < 2; ++q) {
        const double len = q == 0 ? 0.16 : 0.2;
        Mono s(static_cast<size_t>(sec(len)));
        Osc o;
        Svf f1, f2;
        f1.set(900, 4);
        f2.set(2100, 5);
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = static_cast<double>(i) / RATE;
            const double hz = (q == 0 ? 330 : 300) * (1.0 - 0.25 * t / len);
            const double x = o.saw(hz);
            f1.tick(x);
            f2.tick(x);
            const double env = std::min(1.0, t / 0.01) * std::min(1.0, (len - t) / 0.04);
            s[i] = static_cast<float>((f1.band + 0.6 * f2.band) * env * 0.5);
        }
        dazu(m, s, sec(q * 0.22), 1.0);
    }
    return als_spur(m, -0.2);
}

// A lantern switching on: the switch's click, then the lamp's warm hum swelling in and fading.
Track fx_laterne_an() {
    Noise rng(110);
    Mono m = noise_hit(rng, 0.03, 1800, 1.5, 1, 0.0005, 0.005);
    const double len = 0.55;
    Mono summen(static_cast<size_t>(sec(len)));
    for (size_t i = 0; i < summen.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double env = std::min(1.0, t / 0.08) * std::exp(-t / 0.25) * std::min(1.0, (len - t) / 0.05);
        summen[i] = static_cast<float>(env * (std::sin(2 * PI * 220 * t) * 0.5 + std::sin(2 * PI * 330 * t) * 0.3 +
                                              std::sin(2 * PI * 660 * t) * 0.12));
    }
    dazu(m, summen, sec(0.02), 0.5);
    const Partial glas[] = {{1.0, 1.0, 0.3}, {2.4, 0.3, 0.1}};
    dazu(m, partials(1760, glas, 2, 0.5, 0.004), sec(0.04), 0.18);
    return als_spur(m, 0.15);
}

}  // namespace klang
