// Rocket base one-shots. The launch sound runs the length of the base's countdown (3 s)
// and ascent (8 s); the landing sound the length of a descent with its burn and touchdown.
#include "stuecke.hpp"

namespace klang {

namespace {

// Engine noise: a deep rumble, a roaring band and crackle, each with its own level curve.
struct Engine {
    Svf rumble[2], roar[2], crack[2];
    OnePole brown[2];
    Noise rng;
    explicit Engine(uint64_t seed) : rng(seed) {
        for (int c = 0; c < 2; ++c) brown[c].set(60.0);
    }
    // lvl: overall, bright: 0..1 opens the roar and crackle, roar_hz: centre of the roar band.
    void tick(Track& out, long i, double lvl, double bright, double roar_hz) {
        double v[2];
        for (int c = 0; c < 2; ++c) {
            const double w = rng.white();
            rumble[c].set(90.0 + 120.0 * bright, 0.9);
            rumble[c].tick(brown[c].lp(w) * 6.0);
            roar[c].set(roar_hz, 0.9);
            roar[c].tick(w);
            const double pop = rng.uni() < 0.004 * bright ? rng.white() * 4.0 : 0.0;
            crack[c].set(1800.0 + 1500.0 * bright, 1.5);
            crack[c].tick(pop);
            v[c] = lvl * (rumble[c].low * 1.2 + roar[c].band * (0.25 + 0.6 * bright) + crack[c].band * 0.6 * bright);
        }
        out.add(i, v[0], v[1]);
    }
};

double smooth(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

Mono beep(double hz, double len) {
    Mono m(static_cast<size_t>(sec(len)));
    for (size_t i = 0; i < m.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double env = std::min(1.0, t / 0.004) * std::min(1.0, (len - t) / 0.02);
        m[i] = static_cast<float>(env * (std::sin(2.0 * PI * hz * t) + 0.2 * std::sin(4.0 * PI * hz * t)));
    }
    return m;
}

// A heavy low hit: the booster's legs touching the pad, or the ignition's first push.
Mono thump(Noise& rng, double hz, double len) {
    Mono m(static_cast<size_t>(sec(len)));
    double ph = 0;
    Svf dust;
    dust.set(500.0, 0.7);
    for (size_t i = 0; i < m.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        ph += 2.0 * PI * hz * (1.0 + 0.8 * std::exp(-t / 0.04)) / RATE;
        dust.tick(rng.white());
        m[i] = static_cast<float>((std::sin(ph) * std::exp(-t / 0.25) + 0.5 * dust.low * std::exp(-t / 0.12)) *
                                  std::min(1.0, t / 0.002) * std::min(1.0, (len - t) / 0.05));
    }
    return m;
}

}  // namespace

Track rakete_start() {
    const double total = 11.5;
    Track out(sec(total), false);
    Noise rng(61);
    Track send(out.size(), false);

    // Countdown: three short pips, the last one higher, then ignition just before 3 s.
    for (int k = 0; k < 3; ++k) {
        const Mono b = beep(k == 2 ? 1175.0 : 880.0, k == 2 ? 0.3 : 0.14);
        out.place(b, sec(k * 1.0), 0.12, 0.0);
        send.place(b, sec(k * 1.0), 0.1, 0.0);
    }
    out.place(thump(rng, 42.0, 1.2), sec(2.85), 0.9, 0.0);

    Engine eng(62);
    for (long i = sec(2.7); i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double build = smooth((t - 2.7) / 1.6);              // the roar swells up on the pad
        const double away = 1.0 - 0.75 * smooth((t - 6.5) / 5.0);  // then climbs away
        const double bright = 0.3 + 0.7 * build * (1.0 - 0.6 * smooth((t - 7.0) / 4.5));
        eng.tick(out, i, build * away, bright, 420.0 + 380.0 * build - 200.0 * smooth((t - 6.5) / 5.0));
    }
    const long fade = sec(1.8);  // the last of the climb fades into the distance
    for (long i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        out.l[static_cast<size_t>(out.size() - 1 - i)] *= g;
        out.r[static_cast<size_t>(out.size() - 1 - i)] *= g;
    }
    add_reverb(out, send, 1.0, 0.8, 0.3);
    return out;
}

Track rakete_landung() {
    const double total = 7.5, touchdown = 5.7;
    Track out(sec(total), false);
    Noise rng(71);

    // Falling: air rushes past, rising in pitch.
    Svf air[2];
    for (long i = 0; i < sec(touchdown); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double lvl = smooth(t / 1.2) * (1.0 - smooth((t - 3.6) / 1.0)) * 0.8;
        double v[2];
        for (int c = 0; c < 2; ++c) {
            air[c].set(600.0 + 1200.0 * t / touchdown, 1.8);
            air[c].tick(rng.white());
            v[c] = air[c].band * lvl;
        }
        out.add(i, v[0], v[1]);
    }

    // Landing burn: comes on hard and sinks in pitch as the booster nears the pad.
    Engine eng(72);
    for (long i = sec(2.2); i < sec(touchdown + 0.25); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double on = smooth((t - 2.2) / 0.5) * (1.0 - smooth((t - touchdown) / 0.25));
        const double near = smooth((t - 2.2) / (touchdown - 2.2));
        eng.tick(out, i, on * (0.6 + 0.4 * near), 0.6 + 0.3 * near, 700.0 - 380.0 * near);
    }

    out.place(thump(rng, 38.0, 1.4), sec(touchdown), 1.1, 0.0);

    // Engine cut: a hiss of venting gas, and the frame settles with a few soft knocks.
    Svf vent[2];
    for (long i = sec(touchdown); i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE - touchdown;
        const double lvl = 0.35 * std::min(1.0, t / 0.05) * std::exp(-t / 0.6);
        double v[2];
        for (int c = 0; c < 2; ++c) {
            vent[c].set(4200.0, 0.8);
            vent[c].tick(rng.white());
            v[c] = vent[c].band * lvl;
        }
        out.add(i, v[0], v[1]);
    }
    for (double k : {0.55, 0.9, 1.15}) out.place(bongo(rng, 150.0 - 30.0 * k, 0.5), sec(touchdown + k), 0.12, k - 0.8);

    Track send = out;
    add_reverb(out, send, 0.6, 0.75, 0.4);
    return out;
}

}  // namespace klang
