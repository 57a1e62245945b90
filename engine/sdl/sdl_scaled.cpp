/*
 * Caches pictures already stretched and tinted, one texture per combination of path, source part,
 * size and colour. copy() looks the combination up and stamps it with the current frame; on a
 * first request fit() makes room and make() builds the texture. next_frame() advances the clock
 * that the stamps are compared with, so it belongs once at the end of each frame. Textures handed
 * out stay owned by the cache and may be destroyed by a later copy(), next_frame() or clear().
 */
#include "engine/sdl/sdl_scaled.h"

namespace engine {

namespace {
bool identity(SDL_Color m) { return m.r == 255 && m.g == 255 && m.b == 255 && m.a == 255; }

// Tint and opacity multiplied into the pixels, rounded as the blitter rounds them.
void modulate(SDL_Surface* s, SDL_Color m) {
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = ((p >> 24) & 0xff) * m.a / 255, r = ((p >> 16) & 0xff) * m.r / 255,
                           g = ((p >> 8) & 0xff) * m.g / 255, b = (p & 0xff) * m.b / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
}
}  // namespace

// The renderer must still exist here, because clear() destroys textures that belong to it.
ScaledCopies::~ScaledCopies() { clear(); }

SDL_Texture* ScaledCopies::copy(const std::string& path, SDL_Surface* src, const SDL_Rect& part, int w, int h,
                                SDL_Color mod) {
    if (!src || w <= 0 || h <= 0) return nullptr;
    // Packed as red, green, blue, alpha: {255, 128, 0, 64} gives 0xFF800040. SDL_Color has no
    // ordering of its own, which the map key needs.
    const uint32_t m = (uint32_t{mod.r} << 24) | (uint32_t{mod.g} << 16) | (uint32_t{mod.b} << 8) | mod.a;
    Key key{path, part.x, part.y, part.w, part.h, w, h, m};
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(std::move(key), Entry{}).first;
    Entry& e = it->second;
    e.frame = frame_;
    if (e.texture || e.failed) return e.texture;
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    // The new entry has no texture yet, so fit() passes over it and `e` stays valid.
    fit(bytes);
    // The limit for one copy is 48 MiB: 3840 x 2160 takes about 32 MiB and passes, 4096 x 4096
    // takes 64 MiB and doesn't.
    e.texture = bytes <= MAX_BYTES / 2 ? make(src, part, w, h, mod) : nullptr;
    e.failed = !e.texture;
    e.modulated = !identity(mod);
    if (e.texture) {
        e.bytes = bytes;
        bytes_ += bytes;
    }
    return e.texture;
}

SDL_Texture* ScaledCopies::make(SDL_Surface* src, const SDL_Rect& part, int w, int h, SDL_Color mod) {
    // The same steps as the blitter's own scaled blit: the picture's pixels as they are (no
    // blending), stretched linearly to the drawn size; then the modulation it applies per pixel.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_Rect from = part;
    SDL_Rect to{0, 0, w, h};
    bool ok = false;
    if (w == part.w && h == part.h) {
        // Copies colour and alpha over unchanged; blending onto the fresh, transparent surface
        // would alter them. The setting stays on `src` afterwards.
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
        ok = SDL_BlitSurface(src, &from, out, &to) == 0;
    } else {
        ok = SDL_SoftStretchLinear(src, &from, out, &to) == 0;
    }
    SDL_Texture* t = nullptr;
    if (ok) {
        if (!identity(mod)) modulate(out, mod);
        t = SDL_CreateTextureFromSurface(renderer_, out);
    }
    SDL_FreeSurface(out);
    return t;
}

void ScaledCopies::drop(std::map<Key, Entry>::iterator it) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    bytes_ -= it->second.bytes;
    entries_.erase(it);
}

void ScaledCopies::fit(size_t coming) {
    while (bytes_ + coming > MAX_BYTES) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.texture && (oldest == entries_.end() || it->second.frame < oldest->second.frame)) oldest = it;
        if (oldest == entries_.end()) return;
        drop(oldest);
    }
}

void ScaledCopies::next_frame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        const uint64_t keep = it->second.modulated ? KEEP_FRAMES_MODULATED : KEEP_FRAMES;
        if (frame_ - it->second.frame > keep) drop(it);
        it = next;
    }
}

void ScaledCopies::clear() {
    while (!entries_.empty()) drop(entries_.begin());
}

}  // namespace engine
