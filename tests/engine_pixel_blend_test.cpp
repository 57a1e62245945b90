// Colours blended straight into the pixels must come out exactly as SDL's blitter blends a
// surface of that colour: on every kind of pixel below (see-through ones too), for colours from
// barely seen to covering, and only inside the area asked for.
#include "engine/sdl/pixel_blend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct Flaeche {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    Flaeche() = default;
    Flaeche(const Flaeche&) = delete;
    Flaeche& operator=(const Flaeche&) = delete;
    ~Flaeche() { SDL_FreeSurface(s); }
    uint32_t* px(int x, int y) const {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch) + x;
    }
    std::vector<uint32_t> alle() const {
        std::vector<uint32_t> v;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) v.push_back(*px(x, y));
        return v;
    }
};

// Every channel value below, in every alpha: the pixels step through them in odd strides.
void bunt(Flaeche& f) {
    uint32_t v = 12345;
    for (int y = 0; y < f.s->h; ++y)
        for (int x = 0; x < f.s->w; ++x) {
            v = v * 1103515245u + 12345u;
            const uint32_t a = (x + y) % 5 == 0 ? (v >> 24) : 255;
            *f.px(x, y) = (a << 24) | (v >> 8 & 0xffffff);
        }
}

TEST(EnginePixelBlend, ColourOverPixelsMatchesSdlsBlitExactly) {
    const engine::Color farben[] = {{8, 10, 24, 150},     {24, 26, 58, 240}, {255, 255, 255, 1},
                                    {255, 214, 107, 255}, {0, 0, 0, 254},    {127, 224, 255, 128}};
    for (const engine::Color c : farben) {
        Flaeche sdl, eigen, farbe;
        bunt(sdl);
        bunt(eigen);
        SDL_FillRect(farbe.s, nullptr, SDL_MapRGBA(farbe.s->format, c.r, c.g, c.b, c.a));
        SDL_SetSurfaceBlendMode(farbe.s, SDL_BLENDMODE_BLEND);
        SDL_Rect teil{5, 7, 40, 30};
        SDL_Rect von{0, 0, teil.w, teil.h};
        SDL_Rect nach = teil;
        ASSERT_EQ(SDL_BlitSurface(farbe.s, &von, sdl.s, &nach), 0);
        engine::blend_colour(eigen.s, teil, c);
        EXPECT_EQ(eigen.alle(), sdl.alle())
            << "colour " << int(c.r) << ',' << int(c.g) << ',' << int(c.b) << ',' << int(c.a);
    }
}

TEST(EnginePixelBlend, FillMatchesSdlsRendererFillingARectangleExactly) {
    const engine::Color farben[] = {{8, 10, 24, 150}, {255, 255, 255, 1}, {0, 0, 0, 254}, {127, 224, 255, 128}};
    for (const engine::Color c : farben) {
        Flaeche sdl, eigen;
        bunt(sdl);
        bunt(eigen);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(sdl.s);
        ASSERT_NE(r, nullptr);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
        const SDL_Rect teil{3, 5, 41, 30};
        SDL_RenderFillRect(r, &teil);
        SDL_RenderFlush(r);
        SDL_DestroyRenderer(r);
        engine::blend_fill(eigen.s, teil, c);
        EXPECT_EQ(eigen.alle(), sdl.alle())
            << "colour " << int(c.r) << ',' << int(c.g) << ',' << int(c.b) << ',' << int(c.a);
    }
}

TEST(EnginePixelBlend, PixelsBlendedByTheirOwnAlphaMatchSdlsBlitExactly) {
    // Odd sizes and places, so the pixels done four at a time and those left over both count.
    const SDL_Rect teile[] = {{0, 0, 64, 48}, {3, 5, 37, 29}, {61, 2, 3, 9}};
    for (const SDL_Rect teil : teile) {
        Flaeche sdl, eigen, bild;
        bunt(sdl);
        bunt(eigen);
        uint32_t v = 777;
        for (int y = 0; y < bild.s->h; ++y)
            for (int x = 0; x < bild.s->w; ++x) {
                v = v * 1664525u + 1013904223u;
                const uint32_t a = x % 3 == 0 ? 0 : x % 3 == 1 ? 255 : v >> 24;  // clear, covering, between
                *bild.px(x, y) = (a << 24) | (v & 0xffffff);
            }
        SDL_SetSurfaceBlendMode(bild.s, SDL_BLENDMODE_BLEND);
        SDL_Rect von{1, 2, teil.w - 1, teil.h - 2};
        SDL_Rect nach{teil.x, teil.y, von.w, von.h};
        const SDL_Rect ziel = nach;
        ASSERT_EQ(SDL_BlitSurface(bild.s, &von, sdl.s, &nach), 0);
        engine::blend_pixels(eigen.s, ziel, bild.s, {1, 2}, true);
        EXPECT_EQ(eigen.alle(), sdl.alle()) << "part at " << teil.x << ',' << teil.y;
    }
}

TEST(EnginePixelBlend, SolidMiddleFindsTheBlockOfOneColour) {
    Flaeche f;
    SDL_FillRect(f.s, nullptr, 0x80102030u);
    const SDL_Rect block{6, 4, 50, 37};
    SDL_FillRect(f.s, &block, 0xf0181a3au);
    *f.px(20, 4) = 0xef181a3au;  // a notch in its top row takes that row out
    const SDL_Rect r = engine::solid_middle(f.s, 0xf0181a3au);
    EXPECT_EQ(r.x, 6);
    EXPECT_EQ(r.y, 5);
    EXPECT_EQ(r.w, 50);
    EXPECT_EQ(r.h, 36);
    const SDL_Rect keiner = engine::solid_middle(f.s, 0xff000000u);
    EXPECT_EQ(keiner.w, 0);
}

}  // namespace
