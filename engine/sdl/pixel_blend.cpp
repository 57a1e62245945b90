/*
 * Blends colours and pixel blocks into 32-bit surfaces, four pixels at a time, with a scalar loop
 * for the one to three pixels left at the end of a row. Two roundings live side by side:
 * blend_colour and blend_pixels weigh channels by k / 256, blend_fill divides by 255. In each
 * function the vector and scalar paths must agree to the bit, or the last columns of an area would
 * get another shade. Nothing is clipped here, so the bounds are the caller's duty.
 */
#include "engine/sdl/pixel_blend.h"

#include <cstring>

namespace engine {

namespace {
// The pitch is in bytes, hence the byte pointer; widening y first keeps the product from
// overflowing an int.
uint32_t* row_of(SDL_Surface* s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
}
const uint32_t* row_of(const SDL_Surface* s, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                             static_cast<ptrdiff_t>(y) * s->pitch);
}

// Each channel of `p` times k / 256, cut down, two channels per multiplication: the products
// of a channel and k stay below 2^16, so neighbours never carry into each other.
uint32_t scaled(uint32_t p, uint32_t k) {
    // Red and blue are shifted down after the multiplication; alpha and green before it, so their
    // products already land in place. A channel of 200 with k = 128 gives 25600, and its high byte
    // is 100.
    return ((((p & 0xff00ffu) * k) >> 8) & 0xff00ffu) | ((((p >> 8) & 0xff00ffu) * k) & 0xff00ff00u);
}

// Four pixels at once, each channel in a 16-bit lane of its own.
using Px4 = uint32_t __attribute__((vector_size(16)));
using Lanes = uint16_t __attribute__((vector_size(16)));

Px4 scaled4(Px4 p, Px4 k) {
    // Puts the factor into both 16-bit halves of each pixel, so one multiplication serves two
    // channels.
    const Lanes k2 = reinterpret_cast<Lanes>(k | (k << 16));
    Lanes lo = reinterpret_cast<Lanes>(p & 0xff00ffu), hi = reinterpret_cast<Lanes>((p >> 8) & 0xff00ffu);
    lo = (lo * k2) >> 8;
    hi = (hi * k2) & 0xff00;
    return reinterpret_cast<Px4>(lo) | reinterpret_cast<Px4>(hi);
}
Px4 load4(const uint32_t* p) {
    Px4 v;
    // Copied with memcpy because a pixel row need not start on a 16-byte boundary.
    std::memcpy(&v, p, sizeof v);
    return v;
}
void store4(uint32_t* p, Px4 v) {
    std::memcpy(p, &v, sizeof v);
}

// x / 255 cut down, exact for every x below 65535.
Lanes by_255(Lanes x) {
    // Two bytes multiplied reach at most 65025: 65025 + 1 + 254 = 65280, shifted down 255, so the
    // sum still fits a 16-bit lane.
    return (x + 1 + (x >> 8)) >> 8;
}
uint32_t by_255(uint32_t x) {
    return x / 255;
}

// SDL's blitter: each channel source x a / 256 plus target x (255 - a) / 256, both cut down,
// the alpha channel as if the source's were 255; a clear source leaves the target, a covering
// one replaces it.
uint32_t over(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    // At alpha 128, a source channel of 200 over 100 gives 100 + 49 = 149. The weights add up to
    // 255 / 256, so a sum stays below 255 and never carries into the next channel.
    return scaled(s | 0xff000000u, a) + scaled(d, 255 - a);
}
void blend_row(uint32_t* d, const uint32_t* s, int w) {
    int x = 0;
    for (; x + 4 <= w; x += 4) {
        const Px4 sv = load4(s + x), dv = load4(d + x);
        const Px4 a = sv >> 24;
        Px4 r = scaled4(sv | 0xff000000u, a) + scaled4(dv, 255 - a);
        // The vector path cannot branch per pixel as over does, so it blends all four and then
        // picks the target, the source or the blend by mask.
        const Px4 clear = a == 0, full = a == 255;  // all bits set where true
        r = (clear & dv) | (~clear & r);
        r = (full & sv) | (~full & r);
        store4(d + x, r);
    }
    for (; x < w; ++x) d[x] = over(s[x], d[x]);
}
}  // namespace

void blend_colour(SDL_Surface* target, const SDL_Rect& area, Color c) {
    if (c.a == 0 || area.w <= 0 || area.h <= 0) return;
    const uint32_t colour = 0xff000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
    const uint32_t a = c.a, keep = 255 - a;
    // A covering colour is taken as it is, since scaling by 255 / 256 would turn a channel of 255
    // into 254.
    const uint32_t top = a == 255 ? colour : scaled(colour, a);
    // Adding a scalar to a zero vector spreads it over all four pixels.
    const Px4 top4 = Px4{} + top, keep4 = Px4{} + keep;
    for (int y = area.y; y < area.y + area.h; ++y) {
        uint32_t* row = row_of(target, y) + area.x;
        int x = 0;
        if (a == 255) {
            for (; x < area.w; ++x) row[x] = top;
            continue;
        }
        for (; x + 4 <= area.w; x += 4) store4(row + x, top4 + scaled4(load4(row + x), keep4));
        for (; x < area.w; ++x) row[x] = top + scaled(row[x], keep);
    }
}

void blend_fill(SDL_Surface* target, const SDL_Rect& area, Color c) {
    if (c.a == 0 || area.w <= 0 || area.h <= 0) return;
    const uint32_t a = c.a, keep = 255 - a;
    // The colour's share is the same for every pixel and is worked out once. White at alpha 128
    // over opaque white gives 128 + 127 = 255 here, where blend_colour's rounding gives 127 + 126
    // = 253.
    const uint32_t top = (a << 24) | (by_255(c.r * a) << 16) | (by_255(c.g * a) << 8) | by_255(uint32_t{c.b} * a);
    const auto one = [&](uint32_t d) {
        return top + ((by_255((d >> 24) * keep) << 24) | (by_255(((d >> 16) & 0xff) * keep) << 16) |
                      (by_255(((d >> 8) & 0xff) * keep) << 8) | by_255((d & 0xff) * keep));
    };
    const Px4 top4 = Px4{} + top;
    const Lanes keep2 = reinterpret_cast<Lanes>(Px4{} + (keep | (keep << 16)));
    for (int y = area.y; y < area.y + area.h; ++y) {
        uint32_t* row = row_of(target, y) + area.x;
        int x = 0;
        for (; x + 4 <= area.w; x += 4) {
            const Px4 d = load4(row + x);
            const Lanes lo = by_255(reinterpret_cast<Lanes>(d & 0xff00ffu) * keep2);
            const Lanes hi = by_255(reinterpret_cast<Lanes>((d >> 8) & 0xff00ffu) * keep2);
            // Unlike in scaled4, by_255 leaves its result in the low byte of each lane, so alpha
            // and green still have to move up by eight bits.
            store4(row + x, top4 + (reinterpret_cast<Px4>(lo) | (reinterpret_cast<Px4>(hi) << 8)));
        }
        for (; x < area.w; ++x) row[x] = one(row[x]);
    }
}

void blend_pixels(SDL_Surface* target, const SDL_Rect& to, const SDL_Surface* src, SDL_Point from, bool blend) {
    if (to.w <= 0 || to.h <= 0) return;
    for (int y = 0; y < to.h; ++y) {
        uint32_t* d = row_of(target, to.y + y) + to.x;
        const uint32_t* s = row_of(src, from.y + y) + from.x;
        // The plain copy uses memcpy, so without blending the source and target rows must not
        // overlap.
        if (blend)
            blend_row(d, s, to.w);
        else
            std::memcpy(d, s, static_cast<size_t>(to.w) * sizeof(uint32_t));
    }
}

// The middle row fixes the width, and rows are then added above and below while they match over
// that whole width. On a 10 x 6 surface where only the four corner pixels differ, the run is 10
// wide, rows 1 to 4 match, and the result is {0, 1, 10, 4}.
SDL_Rect solid_middle(const SDL_Surface* s, uint32_t value) {
    if (!s || s->w <= 0 || s->h <= 0) return {};
    const int my = s->h / 2, mx = s->w / 2;
    const uint32_t* mid = row_of(s, my);
    if (mid[mx] != value) return {};
    // x1 and y1 are one past the last matching column and row, so the differences at the end are
    // the size.
    int x0 = mx, x1 = mx + 1;
    while (x0 > 0 && mid[x0 - 1] == value) --x0;
    while (x1 < s->w && mid[x1] == value) ++x1;
    auto whole = [&](int y) {
        const uint32_t* row = row_of(s, y);
        for (int x = x0; x < x1; ++x)
            if (row[x] != value) return false;
        return true;
    };
    int y0 = my, y1 = my + 1;
    while (y0 > 0 && whole(y0 - 1)) --y0;
    while (y1 < s->h && whole(y1)) ++y1;
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
