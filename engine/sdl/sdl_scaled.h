#pragma once
// Ready-made copies of pictures for the software renderer. SDL's software blitter scales a
// blended picture by converting and stretching it into fresh surfaces on every draw, and tints
// or fades one through its slowest general blitter, so a background stretched over the screen or
// a street of tinted lamp glows costs many milliseconds each frame. A picture drawn at a pixel
// size with a tint and opacity gets a copy stretched once the same way (linear, from the
// picture's pixels) with the tint and opacity multiplied in as the blitter would, and every draw
// of it blits the copy as it is, so one frame looks like the next. Copies not drawn for a while
// are let go, the least recently drawn first when they take too much memory.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace engine {

class ScaledCopies {
public:
    explicit ScaledCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // The copy of `src` (the part `part` of the picture `path`, ARGB8888) at w x h with the
    // colour `mod` (tint and alpha) multiplied in, or nullptr when none can be made (draw as usual
    // then). Blending is the caller's; the copy needs no modulation.
    SDL_Texture* copy(const std::string& path, SDL_Surface* src, const SDL_Rect& part, int w, int h, SDL_Color mod);
    // Ends a frame: copies not drawn for a while are let go (tinted and faded ones soon, as a fade
    // makes one per step).
    void next_frame();
    void clear();
    size_t bytes() const { return bytes_; }

    static constexpr uint64_t KEEP_FRAMES = 120;
    static constexpr uint64_t KEEP_FRAMES_MODULATED = 10;
    static constexpr size_t MAX_BYTES = 96u * 1024u * 1024u;

private:
    using Key = std::tuple<std::string, int, int, int, int, int, int, uint32_t>;
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t frame = 0;   // last frame it was asked for
        bool modulated = false;
        bool failed = false;  // too large or out of memory: not tried again
        size_t bytes = 0;
    };
    SDL_Texture* make(SDL_Surface* src, const SDL_Rect& part, int w, int h, SDL_Color mod);
    void drop(std::map<Key, Entry>::iterator it);
    void fit(size_t coming);

    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
    uint64_t frame_ = 0;
    size_t bytes_ = 0;
};

}  // namespace engine
