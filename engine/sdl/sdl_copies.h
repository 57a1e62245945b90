#pragma once
// Ready-made pictures for the software renderer, kept while they are drawn. SDL's software
// blitter scales a blended picture by converting and stretching it into fresh surfaces on every
// draw, tints or fades one through its slowest general blitter, and blends every triangle
// through a scratch surface of its own, so a background stretched over the screen, a street of
// tinted lamp glows or a window of rounded buttons costs many milliseconds each frame. Drawn
// once into a copy of the size it is shown at, with its colour in it, each of them is one plain
// blit afterwards, and one frame looks like the next. Copies not drawn for a while are let go
// (tinted and faded ones soon, as a fade makes one per step), the least recently drawn first when
// they take too much memory.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>

namespace engine {

class Copies {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;  // its pixels too, where the canvas blends them itself
        uint64_t frame = 0;             // last frame it was asked for
        bool short_lived = false;
        bool failed = false;  // too large or out of memory: not tried again
        size_t bytes = 0;
        SDL_Rect solid{};  // a block of one colour inside it, drawn without the copy where that pays
    };

    Copies() = default;
    ~Copies() { clear(); }
    Copies(const Copies&) = delete;
    Copies& operator=(const Copies&) = delete;

    // The entry under `key`, empty when it is new; counts as drawn this frame.
    Entry& at(const std::string& key);
    // Keeps a texture made for an empty entry (nullptr: making it failed), and its pixels when
    // given (then counted twice); room is made first.
    void keep(Entry& e, SDL_Texture* texture, size_t bytes, bool short_lived, SDL_Surface* pixels = nullptr);
    // Whether a copy of this many bytes may be made at all.
    static bool fits(size_t bytes) { return bytes <= MAX_BYTES / 2; }
    void next_frame();
    void clear();

    static constexpr uint64_t KEEP_FRAMES = 120;
    static constexpr uint64_t KEEP_FRAMES_SHORT = 10;
    static constexpr size_t MAX_BYTES = 128u * 1024u * 1024u;

private:
    void drop(std::map<std::string, Entry>::iterator it);

    std::map<std::string, Entry> entries_;
    uint64_t frame_ = 0;
    size_t bytes_ = 0;
};

// Tint and opacity multiplied into ARGB8888 pixels, rounded as the blitter rounds them.
void modulate_pixels(SDL_Surface* s, SDL_Color m);

// A copy of `part` of the picture `src` (ARGB8888) at w x h with the colour `mod` (tint and
// alpha) multiplied in, stretched and modulated as the blitter would (with its pixels kept when
// `keep_pixels`), or nullptr when none can be made. It needs no modulation; blending is the
// caller's.
const Copies::Entry* scaled_copy(Copies& copies, SDL_Renderer* renderer, const std::string& path, SDL_Surface* src,
                                 const SDL_Rect& part, int w, int h, SDL_Color mod, bool keep_pixels);

}  // namespace engine
