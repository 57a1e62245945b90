#include "engine/sdl/pixel_blend.h"

namespace engine {

namespace {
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
    return ((((p & 0xff00ffu) * k) >> 8) & 0xff00ffu) | ((((p >> 8) & 0xff00ffu) * k) & 0xff00ff00u);
}
}  // namespace

void blend_colour(SDL_Surface* target, const SDL_Rect& area, Color c) {
    if (c.a == 0 || area.w <= 0 || area.h <= 0) return;
    const uint32_t colour = 0xff000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
    // SDL's blitter: each channel source x a / 256 plus target x (255 - a) / 256, both cut
    // down, the alpha channel as if the source's were 255; a covering source replaces.
    const uint32_t a = c.a, keep = 255 - a;
    const uint32_t over = a == 255 ? colour : scaled(colour, a);
    for (int y = area.y; y < area.y + area.h; ++y) {
        uint32_t* row = row_of(target, y) + area.x;
        if (a == 255) {
            for (int x = 0; x < area.w; ++x) row[x] = over;
        } else {
            for (int x = 0; x < area.w; ++x) row[x] = over + scaled(row[x], keep);
        }
    }
}

SDL_Rect solid_middle(const SDL_Surface* s, uint32_t value) {
    if (!s || s->w <= 0 || s->h <= 0) return {};
    const int my = s->h / 2, mx = s->w / 2;
    const uint32_t* mid = row_of(s, my);
    if (mid[mx] != value) return {};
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
