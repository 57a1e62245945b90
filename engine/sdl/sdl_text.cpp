/*
 * Lays out, renders and draws text through SDL_ttf with two caches: open fonts per face, size and
 * outline, and rendered lines as textures. draw() wraps the text, gets a texture per line from
 * line_texture() and hands it to put(), outline before fill. measure() wraps with the same width
 * function, so its line breaks agree with those of draw(). On a software renderer lines can be
 * rendered in their final colour; otherwise they are white and tinted when drawn. The renderer
 * must outlive the object, whose destructor destroys textures.
 */
#include "engine/sdl/sdl_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/sdl/sdl_copies.h"
#include "engine/text_layout.h"

namespace engine {

namespace {
constexpr size_t MAX_CACHED_LINES = 768;

// Capitals (about 0.7 of the size tall) sit centred in the line; descenders and accents then
// stay inside a line of 1.2 x size.
constexpr float BASELINE_BELOW_MIDDLE = 0.35f;

// Rounds to whole pixels within 1 to 512: 17.5 becomes 18, 0.2 becomes 1.
int pixel_size(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), 1, 512);
}
// A thin outline still gets one pixel: 0.3 rounds to 0 and is raised to 1. Zero or less means
// none.
int outline_px(float outline) {
    return outline > 0 ? std::max(1, static_cast<int>(std::lround(outline))) : 0;
}
}  // namespace

SdlText::SdlText(SDL_Renderer* renderer, const ResourcePack& resources) : renderer_(renderer), resources_(resources) {
    TTF_Init();  // counted: every canvas may call it
    const std::pair<Face, const char*> files[] = {
        {Face::Text, "fonts/text.ttf"}, {Face::Bold, "fonts/text_fett.ttf"}, {Face::Title, "fonts/titel.ttf"}};
    for (auto [face, path] : files)
        if (auto data = resources_.read(path)) font_data_[face] = std::move(*data);
    SDL_RendererInfo info{};
    coloured_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlText::set_coloured_lines(bool on) {
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    coloured_ = on && software;
}

SdlText::~SdlText() {
    for (auto& [key, line] : lines_) {
        if (line.texture) SDL_DestroyTexture(line.texture);
        if (line.pixels) SDL_FreeSurface(line.pixels);
    }
    // Fonts must be closed before TTF_Quit(). font_data_, which they read from, is destroyed after
    // this body and so outlives them.
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    TTF_Quit();
}

SdlText::Face SdlText::face_of(const TextStyle& s) {
    if (s.font == Font::Title) return Face::Title;
    return s.bold ? Face::Bold : Face::Text;
}

// Opens a font on first use and caches the result, null included, so a missing font isn't tried
// again for each line. The outline is part of the key because SDL_ttf stores it on the font
// object. A bold or title face without data of its own uses the text face.
TTF_Font* SdlText::font(Face face, int size, int outline) {
    FontKey key{face, size, outline};
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    auto data = font_data_.find(face);
    if (data == font_data_.end() && face != Face::Text) data = font_data_.find(Face::Text);
    if (data != font_data_.end()) {
        // The font reads this memory as long as it is open, so the strings in font_data_ must not
        // change after the constructor. The 1 passed below makes SDL_ttf close the stream itself.
        SDL_RWops* rw = SDL_RWFromConstMem(data->second.data(), static_cast<int>(data->second.size()));
        if (rw) f = TTF_OpenFontRW(rw, 1, size);
        if (f && outline > 0) TTF_SetFontOutline(f, outline);
        if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    if (!f && !reported_missing_) {
        reported_missing_ = true;
        std::fprintf(stderr, "font not loaded from the resource pack: %s\n", TTF_GetError());
    }
    fonts_[key] = f;
    return f;
}

float SdlText::line_width(std::string_view line, Face face, int size) {
    TTF_Font* f = font(face, size, 0);
    if (!f || line.empty()) return 0;
    int w = 0, h = 0;
    // A string_view need not end in a zero byte, which SDL_ttf requires.
    std::string s(line);
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

const SdlText::Line* SdlText::line_texture(const std::string& line, Face face, int size, int outline, Color c) {
    const Color mod = coloured_ ? c : Color{255, 255, 255, 255};
    LineKey key{line, face, size, outline,
                (uint32_t{mod.r} << 24) | (uint32_t{mod.g} << 16) | (uint32_t{mod.b} << 8) | mod.a};
    auto it = lines_.find(key);
    if (it != lines_.end()) {
        it->second.used = ++use_counter_;
        return &it->second;
    }
    TTF_Font* f = font(face, size, outline);
    Line l;
    if (f) {
        // Rendered white and coloured at draw time (or here), so one texture serves every colour.
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255})) {
            // modulate_pixels() works on the bare pixels as ARGB8888; a line in another format
            // stays white and is tinted by put().
            l.coloured = coloured_ && s->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(s);
            if (l.coloured) modulate_pixels(s, SDL_Color{mod.r, mod.g, mod.b, mod.a});
            l.texture = SDL_CreateTextureFromSurface(renderer_, s);
            l.w = s->w;
            l.h = s->h;
            if (l.texture && l.coloured && direct_)
                l.pixels = s;
            else
                SDL_FreeSurface(s);
            if (l.texture) SDL_SetTextureBlendMode(l.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // Trim before inserting, so that the line returned can't be among those removed. Lines that
    // failed to render are cached as well, with a null texture.
    l.used = ++use_counter_;
    trim_cache();
    return &(lines_[key] = l);
}

void SdlText::put(const Line& l, Color c, const SDL_FRect& to) {
    // A coloured line is drawn as it is; a white one is tinted.
    if (l.coloured && l.pixels && direct_ &&
        direct_(l.pixels, {0, 0, l.w, l.h}, static_cast<int>(to.x), static_cast<int>(to.y)))
        return;
    const Color mod = l.coloured ? Color{255, 255, 255, 255} : c;
    SDL_SetTextureColorMod(l.texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(l.texture, mod.a);
    SDL_RenderCopyF(renderer_, l.texture, nullptr, &to);
}

void SdlText::trim_cache() {
    if (lines_.size() < MAX_CACHED_LINES) return;
    // Drop the older half: captions that change every frame (timers) must not pile up.
    std::vector<uint64_t> stamps;
    for (auto& [k, l] : lines_) stamps.push_back(l.used);
    std::nth_element(stamps.begin(), stamps.begin() + static_cast<long>(stamps.size() / 2), stamps.end());
    // Stamps are unique, so with 768 lines the cut is the 385th smallest: 384 lines go and 384
    // stay.
    uint64_t cut = stamps[stamps.size() / 2];
    for (auto it = lines_.begin(); it != lines_.end();) {
        if (it->second.used < cut) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            if (it->second.pixels) SDL_FreeSurface(it->second.pixels);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

Vec2 SdlText::measure(std::string_view utf8, const TextStyle& style) {
    Face face = face_of(style);
    int size = pixel_size(style.size);
    auto lines = text::wrap(utf8, style.wrap_width, [&](std::string_view l) { return line_width(l, face, size); });
    float w = 0;
    for (const auto& l : lines) w = std::max(w, line_width(l, face, size));
    // Height counts whole lines: 3 lines of size 20 at spacing 1.2 give 72. An outline isn't
    // added.
    return {w, static_cast<float>(lines.size()) * style.size * style.line_spacing};
}

void SdlText::draw(std::string_view utf8, Vec2 pos, const TextStyle& style) {
    Face face = face_of(style);
    int size = pixel_size(style.size);
    int outline = outline_px(style.outline);
    TTF_Font* plain = font(face, size, 0);
    if (!plain) return;
    const float line_h = style.size * style.line_spacing;
    const float ascent = static_cast<float>(TTF_FontAscent(plain));
    auto lines = text::wrap(utf8, style.wrap_width, [&](std::string_view l) { return line_width(l, face, size); });
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const Line* fill = line_texture(lines[i], face, size, 0, style.color);
        if (!fill || !fill->texture) continue;
        // Whole pixels: a glyph texture drawn between pixels comes out blurred.
        float x = std::round(text::line_left(pos.x, static_cast<float>(fill->w), style));
        // With pos.y 100, size 20 and line_h 24, the second line's baseline is 100 + 24 + 12 + 7 =
        // 143.
        float baseline = pos.y + static_cast<float>(i) * line_h + line_h / 2 + style.size * BASELINE_BELOW_MIDDLE;
        float y = std::round(baseline - ascent);
        // Outlined glyphs reach `outline` pixels further on each side, so their texture starts
        // that much higher and further left. Fetching it may trim the cache, but `fill` has the
        // newest stamp there and survives.
        if (outline > 0 && style.outline_color.a > 0) {
            const Line* out = line_texture(lines[i], face, size, outline, style.outline_color);
            if (out && out->texture)
                put(*out, style.outline_color,
                    {x - static_cast<float>(outline), y - static_cast<float>(outline), static_cast<float>(out->w),
                     static_cast<float>(out->h)});
        }
        put(*fill, style.color, {x, y, static_cast<float>(fill->w), static_cast<float>(fill->h)});
    }
}

}  // namespace engine
