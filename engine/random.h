#pragma once
// A small seedable generator with the same results on every platform and standard library
// (std:: distributions differ between libstdc++ and libc++, so they are not used).
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 0x5eed5eedULL) { reseed(seed); }
    void reseed(uint64_t seed);
    uint64_t next_u64();
    double uniform();                    // [0, 1)
    double uniform(double a, double b);  // [a, b)
    int range(int a, int b);             // [a, b); a when b <= a
    bool chance(double p);               // true with probability p
    // A seed from the platform's entropy, for components that need no fixed sequence.
    static uint64_t entropy_seed();

private:
    uint64_t s_[4];
};

}  // namespace engine
