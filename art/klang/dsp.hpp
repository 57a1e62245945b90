// Building blocks of the sound synthesiser: buffers that wrap for seamless loops,
// a deterministic noise source, oscillators, filters and a reverb.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace klang {

constexpr int RATE = 44100;
constexpr double PI = 3.14159265358979323846;

inline double midi_hz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }
inline long sec(double s) { return std::lround(s * RATE); }
inline double db(double d) { return std::pow(10.0, d / 20.0); }

// Seeded xorshift, so every render of a sound is the same file.
class Noise {
public:
    explicit Noise(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
    uint64_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return s_;
    }
    double uni() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double white() { return uni() * 2.0 - 1.0; }
    double range(double a, double b) { return a + (b - a) * uni(); }

private:
    uint64_t s_;
};

using Mono = std::vector<float>;

// Stereo buffer. A looping track wraps every write, so the tail of a late note sounds
// at the start again and the end of the file joins its beginning.
struct Track {
    std::vector<float> l, r;
    bool loop;

    Track(long n, bool looping) : l(static_cast<size_t>(n), 0.f), r(static_cast<size_t>(n), 0.f), loop(looping) {}
    long size() const { return static_cast<long>(l.size()); }

    void add(long i, double a, double b) {
        const long n = size();
        if (loop) {
            i %= n;
            if (i < 0) i += n;
        } else if (i < 0 || i >= n) {
            return;
        }
        l[static_cast<size_t>(i)] += static_cast<float>(a);
        r[static_cast<size_t>(i)] += static_cast<float>(b);
    }

    // Equal-power pan, -1 left to +1 right.
    void place(const Mono& m, long start, double gain, double pan = 0.0) {
        const double ang = (std::clamp(pan, -1.0, 1.0) + 1.0) * PI / 4.0;
        const double gl = gain * std::cos(ang) * std::sqrt(2.0), gr = gain * std::sin(ang) * std::sqrt(2.0);
        for (size_t k = 0; k < m.size(); ++k) add(start + static_cast<long>(k), m[k] * gl, m[k] * gr);
    }

    void place2(const Mono& ml, const Mono& mr, long start, double gain) {
        for (size_t k = 0; k < ml.size() && k < mr.size(); ++k)
            add(start + static_cast<long>(k), ml[k] * gain, mr[k] * gain);
    }

    void mix(const Track& o, double gain) {
        for (long i = 0; i < o.size(); ++i) add(i, o.l[static_cast<size_t>(i)] * gain, o.r[static_cast<size_t>(i)] * gain);
    }
};

// Runs a stateful effect over a track in place. A loop is run twice and only the second
// pass is kept, so the effect's state at the start is the one it has at the end.
template <class Effect>
void process(Track& t, Effect&& fx) {
    const long n = t.size();
    if (t.loop) {
        for (long i = 0; i < n; ++i) {
            float a = t.l[static_cast<size_t>(i)], b = t.r[static_cast<size_t>(i)];
            fx(a, b, i);
        }
    }
    for (long i = 0; i < n; ++i) fx(t.l[static_cast<size_t>(i)], t.r[static_cast<size_t>(i)], i);
}

// Topology-preserving state-variable filter: stable under fast cutoff changes.
class Svf {
public:
    void set(double hz, double q) {
        hz = std::clamp(hz, 10.0, RATE * 0.45);
        g_ = std::tan(PI * hz / RATE);
        k_ = 1.0 / q;
        a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    }
    void tick(double x) {
        const double v3 = x - ic2_;
        const double v1 = a1_ * ic1_ + g_ * a1_ * v3;
        const double v2 = ic2_ + g_ * v1;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        low = v2;
        band = v1;
        high = x - k_ * v1 - v2;
    }
    double low = 0, band = 0, high = 0;

private:
    double g_ = 0, k_ = 1, a1_ = 1, ic1_ = 0, ic2_ = 0;
};

class OnePole {
public:
    void set(double hz) { a_ = 1.0 - std::exp(-2.0 * PI * hz / RATE); }
    double lp(double x) { return y_ += a_ * (x - y_); }
    double hp(double x) { return x - lp(x); }

private:
    double a_ = 1, y_ = 0;
};

// Band-limited saw and pulse (polyBLEP), cheap enough for chords.
inline double blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

class Osc {
public:
    explicit Osc(double phase = 0.0) : ph_(phase) {}
    double saw(double hz) {
        const double dt = hz / RATE;
        const double v = 2.0 * ph_ - 1.0 - blep(ph_, dt);
        step(dt);
        return v;
    }
    double pulse(double hz, double width) {
        const double dt = hz / RATE;
        double v = ph_ < width ? 1.0 : -1.0;
        v += blep(ph_, dt);
        v -= blep(std::fmod(ph_ + 1.0 - width, 1.0), dt);
        step(dt);
        return v - (2.0 * width - 1.0);
    }
    double sine(double hz) {
        const double v = std::sin(2.0 * PI * ph_);
        step(hz / RATE);
        return v;
    }

private:
    void step(double dt) {
        ph_ += dt;
        if (ph_ >= 1.0) ph_ -= 1.0;
    }
    double ph_;
};

// Attack, exponential decay to a sustain level, release after `dur` seconds.
inline double adsr(double t, double dur, double a, double d, double s, double r) {
    double v;
    if (t < a) v = t / a;
    else v = s + (1.0 - s) * std::exp(-(t - a) / d);
    if (t > dur) v *= std::exp(-(t - dur) / r);
    return v;
}

// Stereo room after the classic comb + allpass design; wet output only.
class Reverb {
public:
    explicit Reverb(double room = 0.84, double damp = 0.3) {
        static const int combs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        static const int passes[4] = {556, 441, 341, 225};
        for (int ch = 0; ch < 2; ++ch) {
            for (int c : combs) comb_[ch].push_back(Comb(c + ch * 23, room, damp));
            for (int p : passes) pass_[ch].push_back(Pass(p + ch * 23));
        }
    }
    void tick(double in, double& out_l, double& out_r) {
        const double x = in * 0.015;
        double o[2] = {0, 0};
        for (int ch = 0; ch < 2; ++ch) {
            for (auto& c : comb_[ch]) o[ch] += c.tick(x);
            for (auto& p : pass_[ch]) o[ch] = p.tick(o[ch]);
        }
        out_l = o[0];
        out_r = o[1];
    }

private:
    struct Comb {
        Comb(int n, double fb, double damp) : buf(static_cast<size_t>(n), 0.0), fb(fb), damp(damp) {}
        double tick(double x) {
            const double y = buf[pos];
            store = y * (1.0 - damp) + store * damp;
            buf[pos] = x + store * fb;
            if (++pos == buf.size()) pos = 0;
            return y;
        }
        std::vector<double> buf;
        size_t pos = 0;
        double fb, damp, store = 0;
    };
    struct Pass {
        explicit Pass(int n) : buf(static_cast<size_t>(n), 0.0) {}
        double tick(double x) {
            const double b = buf[pos];
            buf[pos] = x + b * 0.5;
            if (++pos == buf.size()) pos = 0;
            return b - x;
        }
        std::vector<double> buf;
        size_t pos = 0;
    };
    std::vector<Comb> comb_[2];
    std::vector<Pass> pass_[2];
};

// Adds the reverb of `send` to `out`, seamless for loops.
inline void add_reverb(Track& out, Track send, double wet, double room = 0.84, double damp = 0.3) {
    Reverb rv(room, damp);
    process(send, [&](float& a, float& b, long) {
        double ol, orr;
        rv.tick(0.5 * (a + b), ol, orr);
        a = static_cast<float>(ol);
        b = static_cast<float>(orr);
    });
    out.mix(send, wet);
}

}  // namespace klang
