#pragma once
// Text with SDL_ttf: fonts from the resource pack, rendered lines cached as textures.
#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "engine/canvas.h"
#include "engine/files.h"

namespace engine {

class SdlText {
public:
    SdlText(SDL_Renderer* renderer, const ResourcePack& resources);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // Draws at an absolute target position; clipping is the renderer's.
    void draw(std::string_view utf8, Vec2 pos, const TextStyle& style);
    Vec2 measure(std::string_view utf8, const TextStyle& style);
    // Software renderer: lines rendered in their colour rather than tinted at each draw, which
    // SDL's software blitter does slowly. Off: white lines tinted, as on other renderers.
    void set_coloured_lines(bool on);
    // Draws a coloured line's pixels (ARGB8888) straight onto the canvas at x, y, or answers
    // false; with it set, coloured lines keep their pixels.
    using DirectBlit = std::function<bool(const SDL_Surface* pixels, const SDL_Rect& part, int x, int y)>;
    void set_direct(DirectBlit blit) { direct_ = std::move(blit); }

private:
    enum class Face { Text, Bold, Title };
    struct FontKey {
        Face face;
        int size;
        int outline;
        auto operator<=>(const FontKey&) const = default;
    };
    struct Line {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;  // kept for a direct blit
        int w = 0, h = 0;
        uint64_t used = 0;
        bool coloured = false;  // in its colour already: drawn untinted
    };
    using LineKey = std::tuple<std::string, Face, int, int, uint32_t>;  // text, face, size, outline, colour

    TTF_Font* font(Face face, int size, int outline);
    float line_width(std::string_view line, Face face, int size);
    // The line in white (to be tinted), or in the colour `c` when lines are coloured.
    const Line* line_texture(const std::string& line, Face face, int size, int outline, Color c);
    void put(const Line& l, Color c, const SDL_FRect& to);
    static Face face_of(const TextStyle& s);
    void trim_cache();

    SDL_Renderer* renderer_;
    const ResourcePack& resources_;
    std::map<Face, std::string> font_data_;  // TTF reads the font from this memory while open
    std::map<FontKey, TTF_Font*> fonts_;
    std::map<LineKey, Line> lines_;
    uint64_t use_counter_ = 0;
    bool reported_missing_ = false;
    bool coloured_ = false;
    DirectBlit direct_;
};

}  // namespace engine
