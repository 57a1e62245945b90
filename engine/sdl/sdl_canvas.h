#pragma once
// The canvas on an SDL_Renderer (a window's or a software renderer on a surface).
#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/canvas.h"
#include "engine/files.h"
#include "engine/sdl/sdl_copies.h"
#include "engine/shapes.h"

namespace engine {

class SdlText;

class SdlCanvas : public Canvas {
public:
    // `pixels`: the surface a software renderer draws into, when it is one of ours (headless);
    // large blends then go straight into its pixels.
    SdlCanvas(SDL_Renderer* renderer, const ResourcePack& resources, SDL_Surface* pixels = nullptr);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    Vec2 image_size(const std::string& path) override;
    void image(const std::string& path, const ImageDraw& how) override;
    void fill_rect(Rect r, Color c, float radius = 0) override;
    void stroke_rect(Rect r, Color c, float width = 1, float radius = 0) override;
    void fill_circle(Vec2 center, float radius, Color c) override;
    void stroke_circle(Vec2 center, float radius, Color c, float width = 1) override;
    void arc(Vec2 center, float radius, float a0, float a1, Color c, float width = 1) override;
    void fill_pie(Vec2 center, float radius, float a0, float a1, Color c) override;
    void fill_polygon(std::span<const Vec2> points, Color c) override;
    void line(Vec2 a, Vec2 b, Color c, float width = 1) override;
    void dashed_line(Vec2 a, Vec2 b, Color c, float width, float dash, float gap) override;
    void text(std::string_view utf8, Vec2 pos, const TextStyle& style) override;
    Vec2 measure_text(std::string_view utf8, const TextStyle& style) override;
    void push_clip(Rect r) override;
    void pop_clip() override;
    void push_offset(Vec2 d) override;
    void pop_offset() override;

    // Drops clips and offsets a screen forgot to pop, so one frame cannot spoil the next.
    void begin_frame();
    SDL_Renderer* renderer() const { return renderer_; }
    // The software renderer's shortcuts (scaled copies of pictures, opaque blits, plain fills);
    // on by default there, off elsewhere. Off draws everything the plain way, for comparison.
    void set_shortcuts(bool on);
    bool shortcuts() const { return shortcuts_; }

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        SDL_Surface* pixels = nullptr;  // software renderer: the picture in ARGB8888, for scaled copies
        bool opaque = false;            // every pixel fully covering
    };
    const Picture& picture(const std::string& path);
    void triangles(const shapes::Triangles& tris, Color c);
    bool plain_rect(Rect r, Color c);
    // Whether a scaled blit to `px` comes out as a blit of a copy stretched to its size.
    bool unclipped(const SDL_Rect& px, bool modulated) const;
    bool see_through_rect(const SDL_Rect& px, Color c);
    bool filled_rows(std::span<const Vec2> outline, Color c);
    // A shape through a copy; with band > 0 it is a frame that far wide round a clear inside,
    // its corners rounded by `corner`.
    bool shape_copy(const std::string& kind, Rect bounds, Vec2 anchor, Color c, const std::function<void(Color)>& shape,
                    float band = 0, float corner = 0);
    // The shape's copy; its pixels too in `pixels` when the canvas blends them itself.
    SDL_Texture* make_shape(SDL_Rect area, Color c, const std::function<void(Color)>& shape, SDL_Rect& solid,
                            SDL_Surface*& pixels);
    // `part` of `pixels` blitted unscaled with its top left at x, y, straight into the canvas.
    bool blit_direct(const SDL_Surface* pixels, const SDL_Rect& part, int x, int y, bool blend);
    // `px` cut to the clip and the canvas, when blends may go straight into the pixels.
    bool direct(SDL_Rect& px);
    void soft(std::span<const Vec2> outline, Color c, bool outward = true);
    void apply_clip();
    bool clipped_out() const { return !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0); }

    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    const ResourcePack& resources_;
    std::unique_ptr<SdlText> text_;
    std::map<std::string, Picture> pictures_;
    std::vector<Rect> clips_;    // absolute, already intersected
    std::vector<Vec2> offsets_;  // absolute
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_Rect> rects_;
    bool software_ = false;
    bool drawing_copy_ = false;
    bool shortcuts_ = false;
    Copies copies_;
};

}  // namespace engine
