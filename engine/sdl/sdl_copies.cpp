/*
 * Keeps finished textures for the software renderer under string keys and drops them by age or by
 * memory use. scaled_copy() builds a key, asks at() for its entry, and on a first request has
 * make_scaled() produce the texture, which keep() then stores and counts. next_frame() is meant to
 * run once per drawn frame, since ages are measured against frame_. bytes_ is the sum over the
 * stored entries, so storing and removal go through keep() and drop().
 */
#include "engine/sdl/sdl_copies.h"

namespace engine {

Copies::Entry& Copies::at(const std::string& key) {
    Entry& e = entries_[key];
    e.frame = frame_;
    return e;
}

// Takes ownership of `texture` and `pixels`. `e` must already be in the map without a texture: the
// search for the oldest skips such entries, so the eviction below can't erase the one being
// filled.
void Copies::keep(Entry& e, SDL_Texture* texture, size_t bytes, bool short_lived, SDL_Surface* pixels) {
    e.failed = !texture;
    e.short_lived = short_lived;
    if (!texture) {
        if (pixels) SDL_FreeSurface(pixels);
        return;
    }
    if (pixels) bytes *= 2;
    // A copy allowed by fits() is at most 64 MiB, so even doubled for its pixels it is within the
    // 128 MiB limit once the others are gone.
    while (bytes_ + bytes > MAX_BYTES) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.texture && (oldest == entries_.end() || it->second.frame < oldest->second.frame))
                oldest = it;
        if (oldest == entries_.end()) break;
        drop(oldest);
    }
    e.texture = texture;
    e.pixels = pixels;
    e.bytes = bytes;
    bytes_ += bytes;
}

void Copies::drop(std::map<std::string, Entry>::iterator it) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    if (it->second.pixels) SDL_FreeSurface(it->second.pixels);
    bytes_ -= it->second.bytes;
    entries_.erase(it);
}

void Copies::next_frame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // drop() invalidates this iterator, so the next one is fetched first.
        auto next = std::next(it);
        const uint64_t keep = it->second.short_lived ? KEEP_FRAMES_SHORT : KEEP_FRAMES;
        // An entry last asked for in frame 5 with a limit of 10 survives frame 15 (10 > 10 is
        // false) and goes in frame 16. Failed entries age too, so a failure is forgotten once
        // nobody asks for it.
        if (frame_ - it->second.frame > keep) drop(it);
        it = next;
    }
}

void Copies::clear() {
    while (!entries_.empty()) drop(entries_.begin());
}

void modulate_pixels(SDL_Surface* s, SDL_Color m) {
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            // Integer division rounds down: a channel of 200 with a factor of 128 becomes 25600 /
            // 255 = 100.
            const uint32_t p = row[x];
            const uint32_t a = ((p >> 24) & 0xff) * m.a / 255, r = ((p >> 16) & 0xff) * m.r / 255,
                           g = ((p >> 8) & 0xff) * m.g / 255, b = (p & 0xff) * m.b / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
}

namespace {
bool identity(SDL_Color m) {
    return m.r == 255 && m.g == 255 && m.b == 255 && m.a == 255;
}

SDL_Texture* make_scaled(SDL_Renderer* renderer, SDL_Surface* src, const SDL_Rect& part, int w, int h, SDL_Color mod,
                         SDL_Surface** keep_pixels) {
    // The same steps as the blitter's own scaled blit: the picture's pixels as they are (no
    // blending), stretched linearly to the drawn size; then the modulation it applies per pixel.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_Rect from = part;
    SDL_Rect to{0, 0, w, h};
    bool ok = false;
    if (w == part.w && h == part.h) {
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
        ok = SDL_BlitSurface(src, &from, out, &to) == 0;
    } else {
        ok = SDL_SoftStretchLinear(src, &from, out, &to) == 0;
    }
    SDL_Texture* t = nullptr;
    if (ok) {
        if (!identity(mod)) modulate_pixels(out, mod);
        t = SDL_CreateTextureFromSurface(renderer, out);
    }
    // The texture has its own copy of the pixels, so the surface either passes to the caller or is
    // freed.
    if (t && keep_pixels)
        *keep_pixels = out;
    else
        SDL_FreeSurface(out);
    return t;
}
}  // namespace

const Copies::Entry* scaled_copy(Copies& copies, SDL_Renderer* renderer, const std::string& path, SDL_Surface* src,
                                 const SDL_Rect& part, int w, int h, SDL_Color mod, bool keep_pixels) {
    if (!src || w <= 0 || h <= 0) return nullptr;
    const std::string key = "p " + path + ' ' + std::to_string(part.x) + ' ' + std::to_string(part.y) + ' ' +
                            std::to_string(part.w) + ' ' + std::to_string(part.h) + ' ' + std::to_string(w) + ' ' +
                            std::to_string(h) + ' ' + std::to_string(mod.r) + ' ' + std::to_string(mod.g) + ' ' +
                            std::to_string(mod.b) + ' ' + std::to_string(mod.a);
    Copies::Entry& e = copies.at(key);
    if (e.texture || e.failed) return e.texture ? &e : nullptr;
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    SDL_Surface* pixels = nullptr;
    SDL_Texture* t = Copies::fits(bytes) ? make_scaled(renderer, src, part, w, h, mod, keep_pixels ? &pixels : nullptr)
                                         : nullptr;
    copies.keep(e, t, bytes, !identity(mod), pixels);
    return e.texture ? &e : nullptr;
}

}  // namespace engine
