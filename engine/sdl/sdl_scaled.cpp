#include "engine/sdl/sdl_scaled.h"

namespace engine {

ScaledCopies::~ScaledCopies() { clear(); }

SDL_Texture* ScaledCopies::copy(const std::string& path, SDL_Surface* src, const SDL_Rect& part, int w, int h) {
    if (!src || w <= 0 || h <= 0) return nullptr;
    Key key{path, part.x, part.y, part.w, part.h, w, h};
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(std::move(key), Entry{}).first;
    Entry& e = it->second;
    e.frame = frame_;
    if (e.texture || e.failed) return e.texture;
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    fit(bytes);
    e.texture = bytes <= MAX_BYTES / 2 ? make(src, part, w, h) : nullptr;
    e.failed = !e.texture;
    if (e.texture) {
        e.bytes = bytes;
        bytes_ += bytes;
    }
    return e.texture;
}

SDL_Texture* ScaledCopies::make(SDL_Surface* src, const SDL_Rect& part, int w, int h) {
    // The same steps as the blitter's own scaled blit: the picture's pixels as they are (no
    // blending), stretched linearly to the drawn size.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_Rect from = part;
    SDL_Rect to{0, 0, w, h};
    SDL_Texture* t = nullptr;
    if (SDL_SoftStretchLinear(src, &from, out, &to) == 0) t = SDL_CreateTextureFromSurface(renderer_, out);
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
        if (frame_ - it->second.frame > KEEP_FRAMES) drop(it);
        it = next;
    }
}

void ScaledCopies::clear() {
    while (!entries_.empty()) drop(entries_.begin());
}

}  // namespace engine
