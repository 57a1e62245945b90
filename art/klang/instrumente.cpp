/*
 * Synthesises the notes, drum hits and animal calls sample by sample. Each voice sizes a buffer
 * from a length in seconds, walks it with t = i / RATE, shapes an oscillator, sine or noise source
 * with filters and envelopes, and returns it by value. The tuned bars build on partials() and
 * several drums on noise_hit(), adding their own layers on top. Oscillators, filters and phases
 * live only for one call; the Noise generator belongs to the caller and moves on with every draw,
 * so adding, removing or reordering draws changes what later voices sharing it sound like.
 */
#include "instrumente.hpp"

namespace klang {

namespace {

// The last moments of a note go quietly to zero, so a note never ends in a step.
void fade_tail(Mono& m, double seconds) {
    // Capping at the buffer length keeps the backward index in range for very short notes. An
    // empty buffer gives f = 0, so the loop and its division never run.
    const long f = std::min<long>(sec(seconds), static_cast<long>(m.size()));
    // Counts back from the end: i = 0 is the last sample and becomes exactly zero, i = f - 1 is
    // almost untouched.
    for (long i = 0; i < f; ++i) m[m.size() - 1 - static_cast<size_t>(i)] *= static_cast<float>(i) / f;
}

}  // namespace

Mono partials(double hz, const Partial* p, int count, double seconds, double attack) {
    Mono out(static_cast<size_t>(sec(seconds)));
    for (int k = 0; k < count; ++k) {
        const double f = hz * p[k].ratio;
        // Partials close to half the sample rate are dropped, since above it they would fold back
        // as wrong pitches. A ratio of 8.9 falls silent once hz passes about RATE / 19.8.
        if (f > RATE * 0.45) continue;
        const double w = 2.0 * PI * f / RATE;
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / RATE;
            out[i] += static_cast<float>(p[k].amp * std::exp(-t / p[k].decay) * std::sin(w * static_cast<double>(i)));
        }
    }
    // The onset is a half cosine from 0 to 1 over the summed partials, so they all start together
    // without a click. An attack of 0 skips the loop.
    const long a = sec(attack);
    for (long i = 0; i < a && i < static_cast<long>(out.size()); ++i)
        out[static_cast<size_t>(i)] *= static_cast<float>(0.5 - 0.5 * std::cos(PI * static_cast<double>(i) / a));
    fade_tail(out, 0.01);
    return out;
}

// Noise through a state-variable band, shaped by a decay envelope.
Mono noise_hit(Noise& rng, double seconds, double hz, double q, int mode, double attack, double decay) {
    Mono out(static_cast<size_t>(sec(seconds)));
    Svf f;
    f.set(hz, q);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        f.tick(rng.white());
        // The filter yields all three outputs per tick and mode picks one; a value other than 0 or
        // 1 means high.
        const double v = mode == 0 ? f.low : mode == 1 ? f.band : f.high;
        // Linear rise times exponential decay. The decay already runs during the attack, so a slow
        // attack peaks a little below 1.
        const double env = (t < attack ? t / attack : 1.0) * std::exp(-t / decay);
        out[i] = static_cast<float>(v * env);
    }
    fade_tail(out, 0.005);
    return out;
}

// A plucked string as a feedback delay line: a burst of noise one period long goes round the ring,
// and each trip averages neighbouring samples, so high overtones die first. The number of random
// draws equals the period in samples, so a change of pitch also shifts the noise that later voices
// get.
Mono pluck(Noise& rng, double hz, double t60, double bright, double vel) {
    Mono out(static_cast<size_t>(sec(t60 * 0.9 + 0.05)));
    const double period = RATE / hz;
    const double delay = period - 0.5;  // the averaging filter adds half a sample
    // Gain per trip, chosen so that hz * t60 trips add up to 10^-3, or -60 dB. For 100 Hz and 2 s
    // that is 200 trips at 10^-0.015, about 0.966 each.
    const double loss = std::pow(10.0, -3.0 / (hz * t60));
    // The size must stay a power of two for the mask to wrap indices. The longest read, period +
    // 0.5 samples, has to fit in the ring, which sets the lowest playable pitch.
    std::vector<double> ring(8192, 0.0);
    const size_t mask = ring.size() - 1;
    OnePole colour;
    colour.set(300.0 + bright * 7000.0);
    const long burst = static_cast<long>(period);
    size_t w = 0;
    auto read = [&](double d) {
        // Adding the ring size keeps the position positive while w is still small, so the cast
        // rounds down properly. The fraction then blends two neighbours, which lets the period be
        // a non-whole number of samples and keeps high notes in tune.
        const double pos = static_cast<double>(w) + static_cast<double>(ring.size()) - d;
        const size_t i0 = static_cast<size_t>(pos);
        const double fr = pos - static_cast<double>(i0);
        return ring[i0 & mask] * (1.0 - fr) + ring[(i0 + 1) & mask] * fr;
    };
    OnePole dc;
    dc.set(20.0);
    for (size_t i = 0; i < out.size(); ++i, ++w) {
        const double x = static_cast<long>(i) < burst ? colour.lp(rng.white()) : 0.0;
        // Reads come before the write at w, so the slot being replaced is not yet part of the
        // loop. The two reads average to a delay of period - 0.5 + 0.5, exactly one period.
        const double y = x + loss * 0.5 * (read(delay) + read(delay + 1.0));
        ring[w & mask] = y;
        // The high-pass takes out the offset a random burst leaves circulating. It sits outside
        // the loop, so it does not alter the string's tuning or decay.
        out[i] = static_cast<float>(dc.hp(y) * vel);
    }
    fade_tail(out, 0.02);
    return out;
}

Mono music_box(Noise& rng, double hz, double vel) {
    // Higher notes ring shorter: s is 1 at 700 Hz and about 0.76 at 1400 Hz, which cuts the
    // fundamental's decay from 1.6 s to about 1.2 s. Velocity scales the upper partials here and
    // the whole note below, so soft notes are also duller.
    const double s = std::pow(700.0 / hz, 0.4);
    const Partial p[] = {
        {1.0, 1.0, 1.6 * s}, {2.0, 0.16 * vel, 0.7 * s}, {5.4, 0.09 * vel, 0.2 * s}, {8.9, 0.035 * vel, 0.08 * s}};
    Mono out = partials(hz, p, 4, 3.5, 0.002);
    // The strike noise is added after partials() so its attack ramp does not soften it.
    for (size_t i = 0; i < static_cast<size_t>(sec(0.003)); ++i) out[i] += static_cast<float>(0.04 * rng.white());
    for (auto& v : out) v *= static_cast<float>(vel);
    return out;
}

Mono marimba(Noise& rng, double hz, double vel) {
    // The clamp also guards the buffer: d is at least 0.15, so the note lasts at least 0.7 s and
    // the 6 ms strike loop below stays inside it.
    const double d = std::clamp(0.55 * std::pow(250.0 / hz, 0.6), 0.15, 1.2);
    const double bright = 0.4 + 0.6 * vel;
    const Partial p[] = {{1.0, 1.0, d}, {3.93, 0.32 * bright, d * 0.22}, {9.2, 0.09 * bright * bright, d * 0.07}};
    Mono out = partials(hz, p, 3, d * 4.0 + 0.1, 0.0015);
    Svf thump;
    thump.set(hz * 2.0, 0.8);
    for (size_t i = 0; i < static_cast<size_t>(sec(0.006)); ++i) {
        thump.tick(rng.white());
        out[i] += static_cast<float>(0.15 * bright * thump.band);
    }
    for (auto& v : out) v *= static_cast<float>(vel);
    return out;
}

Mono reed(double hz, double dur, double vel) {
    Mono out(static_cast<size_t>(sec(dur + 0.25)));
    Osc a(0.0), b(0.37);
    Svf tone, formant;
    tone.set(2600.0, 0.7);
    formant.set(1150.0, 2.0);
    // The reeds sit 6.5 cents either side of the note, so they beat but the note is in tune.
    const double spread = std::pow(2.0, 6.5 / 1200.0);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        // The two pitches beat at hz * (spread - 1 / spread), about 3.3 times a second at 440 Hz.
        const double x = 0.5 * a.pulse(hz / spread, 0.32) + 0.5 * b.pulse(hz * spread, 0.32);
        tone.tick(x);
        formant.tick(tone.low);
        const double env = adsr(t, dur, 0.03, 0.25, 0.8, 0.06);
        out[i] = static_cast<float>((tone.low + 0.5 * formant.band) * env * vel * 0.5);
    }
    fade_tail(out, 0.01);
    return out;
}

Mono pad(double hz, double dur, double cutoff) {
    Mono out(static_cast<size_t>(sec(dur + 1.6)));
    Osc o1(0.0), o2(0.31), o3(0.67);
    Svf f;
    f.set(cutoff, 0.6);
    // Up and down are reciprocal, so the outer saws lie 7 cents either side of the middle one.
    const double up = std::pow(2.0, 7.0 / 1200.0), down = 1.0 / up;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        f.tick((o1.saw(hz) + o2.saw(hz * up) + o3.saw(hz * down)) / 3.0);
        const double env = adsr(t, dur, 0.7, 1.0, 1.0, 0.5);
        out[i] = static_cast<float>(f.low * env);
    }
    fade_tail(out, 0.05);
    return out;
}

Mono round_bass(double hz, double dur, double vel) {
    Mono out(static_cast<size_t>(sec(dur + 0.2)));
    double ph = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        ph += 2.0 * PI * hz / RATE;
        // All harmonics derive from one running phase, so they stay locked together.
        const double x = std::sin(ph) + 0.22 * std::sin(2.0 * ph) + 0.06 * std::sin(3.0 * ph);
        const double env = adsr(t, dur, 0.006, 0.9, 0.35, 0.05);
        out[i] = static_cast<float>(x * env * vel);
    }
    fade_tail(out, 0.01);
    return out;
}

Mono flute(Noise& rng, double hz, double dur, double vel) {
    Mono out(static_cast<size_t>(sec(dur + 0.3)));
    Svf breath;
    breath.set(hz * 2.0, 2.5);
    double ph = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        // Vibrato waits 0.2 s, then grows to its full 0.4 % by 0.5 s; at 0.35 s it is half as
        // deep.
        const double vib = 1.0 + 0.004 * std::min(1.0, std::max(0.0, (t - 0.2) / 0.3)) * std::sin(2.0 * PI * 5.2 * t);
        // The phase is summed step by step because the pitch moves; computing it as hz * vib * t
        // would make the swing grow with time.
        ph += 2.0 * PI * hz * vib / RATE;
        breath.tick(rng.white());
        // Extra breath at the onset: the noise starts at 0.55 and settles towards the steady 0.05.
        const double chiff = 0.5 * std::exp(-t / 0.03);
        const double x = std::sin(ph) + 0.18 * std::sin(2.0 * ph) + 0.06 * std::sin(3.0 * ph) +
                         (0.05 + chiff) * breath.band;
        const double env = adsr(t, dur, 0.05, 0.4, 0.85, 0.08);
        out[i] = static_cast<float>(x * env * vel);
    }
    fade_tail(out, 0.01);
    return out;
}

Mono synth_bass(double hz, double dur, double vel) {
    Mono out(static_cast<size_t>(sec(dur + 0.1)));
    Osc o, sub;
    Svf f;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        // Set anew for each sample, before the tick, because the cutoff falls. Velocity opens it:
        // from 1880 Hz at full velocity, from 1080 Hz at half, both sinking towards 280 Hz.
        f.set(280.0 + 1600.0 * vel * std::exp(-t / 0.09), 1.1);
        f.tick(o.saw(hz));
        const double env = adsr(t, dur, 0.003, 0.2, 0.8, 0.025);
        out[i] = static_cast<float>((f.low + 0.6 * sub.sine(hz)) * env * vel);
    }
    fade_tail(out, 0.005);
    return out;
}

Mono synth_lead(double hz, double dur, double vel) {
    Mono out(static_cast<size_t>(sec(dur + 0.3)));
    Osc a(0.0), b(0.5), c(0.25);
    Svf f;
    const double det = std::pow(2.0, 6.0 / 1200.0);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double vib = 1.0 + 0.005 * std::min(1.0, std::max(0.0, (t - 0.25) / 0.2)) * std::sin(2.0 * PI * 5.5 * t);
        f.set(1600.0 + 2600.0 * std::exp(-t / 0.15), 0.9);
        // One vibrato factor drives all three oscillators, so the detuning and the octave below
        // keep their intervals.
        f.tick(0.4 * a.saw(hz * vib * det) + 0.4 * b.saw(hz * vib / det) + 0.3 * c.pulse(hz * vib * 0.5, 0.5));
        const double env = adsr(t, dur, 0.008, 0.3, 0.75, 0.07);
        out[i] = static_cast<float>(f.low * env * vel);
    }
    fade_tail(out, 0.01);
    return out;
}

Mono synth_arp(double hz, double vel) {
    Mono out(static_cast<size_t>(sec(0.35)));
    Osc o;
    Svf f;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        f.set(900.0 + 3500.0 * std::exp(-t / 0.05), 1.2);
        f.tick(o.pulse(hz, 0.25));
        out[i] = static_cast<float>(f.low * std::exp(-t / 0.09) * std::min(1.0, t / 0.002) * vel);
    }
    fade_tail(out, 0.01);
    return out;
}

Mono kick(Noise& rng, double vel) {
    Mono out(static_cast<size_t>(sec(0.45)));
    double ph = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        // The pitch drops from 158 Hz towards 48 Hz, and is near 88 Hz after 35 ms.
        ph += 2.0 * PI * (48.0 + 110.0 * std::exp(-t / 0.035)) / RATE;
        double v = std::sin(ph) * std::exp(-t / 0.22) * std::min(1.0, t / 0.001);
        if (t < 0.003) v += 0.3 * rng.white() * (1.0 - t / 0.003);
        out[i] = static_cast<float>(v * vel);
    }
    fade_tail(out, 0.02);
    return out;
}

Mono snare(Noise& rng, double vel) {
    Mono out = noise_hit(rng, 0.3, 1800.0, 0.6, 2, 0.001, 0.09);
    double ph = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        ph += 2.0 * PI * 190.0 / RATE;
        out[i] = static_cast<float>(
            (0.8 * out[i] + 0.5 * std::sin(ph) * std::exp(-t / 0.05) * std::min(1.0, t / 0.001)) * vel);
    }
    // noise_hit() has faded only its own noise; the drum body came later, so the sum needs a fade
    // of its own.
    fade_tail(out, 0.01);
    return out;
}

Mono clap(Noise& rng, double vel) {
    Mono out(static_cast<size_t>(sec(0.35)));
    Svf f;
    f.set(1200.0, 1.4);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        double env = 0;
        for (int k = 0; k < 3; ++k) {
            // Three bursts start at 0, 11 and 22 ms. Taking the maximum rather than the sum keeps
            // overlaps from building up. The longer tail starts with the third burst at 0.7 and
            // takes over about 2 ms later.
            const double tk = t - 0.011 * k;
            if (tk >= 0) env = std::max(env, std::exp(-tk / 0.005));
        }
        if (t > 0.022) env = std::max(env, 0.7 * std::exp(-(t - 0.022) / 0.09));
        f.tick(rng.white());
        out[i] = static_cast<float>(f.band * env * vel * 1.6);
    }
    fade_tail(out, 0.01);
    return out;
}

Mono hat(Noise& rng, double decay, double vel) {
    // Five decay times bring the level under 1 % before the buffer ends.
    Mono out = noise_hit(rng, decay * 5.0 + 0.02, 8000.0, 0.7, 2, 0.0005, decay);
    for (auto& v : out) v *= static_cast<float>(vel);
    return out;
}

Mono shaker(Noise& rng, double vel) {
    Mono out = noise_hit(rng, 0.14, 6500.0, 1.3, 1, 0.014, 0.035);
    for (auto& v : out) v *= static_cast<float>(vel * 1.5);
    return out;
}

Mono bongo(Noise& rng, double hz, double vel) {
    Mono out(static_cast<size_t>(sec(0.4)));
    double ph = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        ph += 2.0 * PI * hz * (1.0 + 0.18 * std::exp(-t / 0.015)) / RATE;
        double v = std::sin(ph) * std::exp(-t / 0.09) * std::min(1.0, t / 0.0008);
        if (t < 0.004) v += 0.25 * rng.white() * (1.0 - t / 0.004);
        out[i] = static_cast<float>(v * vel);
    }
    fade_tail(out, 0.01);
    return out;
}

Mono tambourine(Noise& rng, double vel) {
    Mono out = noise_hit(rng, 0.35, 7200.0, 2.2, 1, 0.002, 0.08);
    // Must have the same length as the first hit, because the loop below indexes both with one
    // counter.
    Mono hiss = noise_hit(rng, 0.35, 10000.0, 0.7, 2, 0.001, 0.04);
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>((1.4 * out[i] + 0.4 * hiss[i]) * vel);
    return out;
}

Mono crash(Noise& rng, double vel) {
    Mono out = noise_hit(rng, 2.4, 5000.0, 0.5, 2, 0.001, 0.55);
    const double ratios[] = {1.0, 1.47, 1.83, 2.37, 2.91, 3.52};
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        double ring = 0;
        // Uneven ratios avoid a clear pitch, and the offset r * 7.0 keeps the sines from starting
        // in step.
        for (double r : ratios) ring += std::sin(2.0 * PI * 2900.0 * r * t + r * 7.0);
        out[i] = static_cast<float>((0.7 * out[i] + 0.03 * ring * std::exp(-t / 0.6)) * vel);
    }
    fade_tail(out, 0.2);
    return out;
}

Mono cajon(Noise& rng, double vel) {
    Mono out = noise_hit(rng, 0.3, 380.0, 0.7, 0, 0.001, 0.05);
    double ph = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        ph += 2.0 * PI * (85.0 + 40.0 * std::exp(-t / 0.02)) / RATE;
        out[i] = static_cast<float>((0.6 * out[i] + std::sin(ph) * std::exp(-t / 0.08) * std::min(1.0, t / 0.001)) *
                                    vel);
    }
    fade_tail(out, 0.01);
    return out;
}

Mono gull(Noise& rng, int calls) {
    const double call = 0.32, gap = 0.12;
    Mono out(static_cast<size_t>(sec(calls * (call + gap) + 0.1)));
    Osc o;
    Svf body;
    body.set(2300.0, 1.6);
    const double base = rng.range(1150.0, 1450.0);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        // Time is cut into slots of 0.44 s, call plus gap. The check k < calls below keeps the
        // extra 0.1 s at the end silent.
        const int k = static_cast<int>(t / (call + gap));
        const double tc = t - k * (call + gap);
        double env = 0, f = base;
        if (k < calls && tc < call) {
            const double x = tc / call;
            env = std::pow(std::sin(PI * x), 0.6) * (k == 0 ? 1.0 : 0.8);
            // The cry rises to about 1.37 times base near x = 0.31, then falls to 0.75 times base
            // at the end.
            f = base * (1.0 + 0.45 * std::sin(PI * std::min(1.0, x * 1.6)) - 0.25 * x);
        }
        const double rasp = 1.0 + 0.03 * std::sin(2.0 * PI * 38.0 * t);
        // Oscillator and filter keep running through the gaps, where env is 0, so the next call
        // does not start from a reset.
        body.tick(o.pulse(f * rasp, 0.18));
        out[i] = static_cast<float>(body.band * env);
    }
    fade_tail(out, 0.01);
    return out;
}

Mono cricket(Noise& rng) {
    Mono out(static_cast<size_t>(sec(0.11)));
    const double hz = rng.range(4200.0, 4700.0);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double pulse = std::fmod(t, 0.032);
        // Each 32 ms cycle sounds for 18 ms, with zero level at both ends. The cut at 96 ms stops
        // a fourth pulse, so the buffer ends in silence and needs no fade.
        const double env = pulse < 0.018 ? std::sin(PI * pulse / 0.018) : 0.0;
        out[i] = static_cast<float>(std::sin(2.0 * PI * hz * t) * env * (t < 0.096 ? 1.0 : 0.0));
    }
    return out;
}

Mono bird(Noise& rng, int chirps) {
    const double len = 0.07, gap = 0.06;
    Mono out(static_cast<size_t>(sec(chirps * (len + gap) + 0.05)));
    const double lo = rng.range(2800.0, 3400.0), hi = lo * rng.range(1.3, 1.6);
    double ph = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const int k = static_cast<int>(t / (len + gap));
        const double tc = t - k * (len + gap);
        double env = 0, f = lo;
        if (k < chirps && tc < len) {
            const double x = tc / len;
            env = std::sin(PI * x);
            // Each chirp glides straight from lo to hi; both are drawn once, so the chirps of one
            // bird match.
            f = lo + (hi - lo) * x;
        }
        ph += 2.0 * PI * f / RATE;
        out[i] = static_cast<float>(std::sin(ph) * env);
    }
    return out;
}

}  // namespace klang
