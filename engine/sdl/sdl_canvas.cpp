#include "engine/sdl/sdl_canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/sdl/pixel_blend.h"
#include "engine/sdl/sdl_text.h"

namespace engine {

namespace {
constexpr float PI = std::numbers::pi_v<float>;

// Whether every pixel of the surface covers fully (no alpha channel, or alpha 255 throughout).
bool covers_fully(SDL_Surface* argb) {
    if (!argb || SDL_MUSTLOCK(argb)) return false;
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                            y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if ((row[x] >> 24) != 0xff) return false;
    }
    return true;
}

// A float written out exactly, for keys of copies.
std::string exact(float v) {
    char b[32];
    std::snprintf(b, sizeof b, " %a", static_cast<double>(v));
    return b;
}

Rect intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const ResourcePack& resources, SDL_Surface* pixels)
    : renderer_(renderer),
      target_(pixels && pixels->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(pixels) ? pixels : nullptr),
      resources_(resources),
      text_(std::make_unique<SdlText>(renderer, resources)) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    shortcuts_ = software_;
    if (target_)
        text_->set_direct([this](const SDL_Surface* pixels, const SDL_Rect& part, int x, int y) {
            return blit_direct(pixels, part, x, y, true);
        });
}

SdlCanvas::~SdlCanvas() {
    copies_.clear();
    for (auto& [path, p] : pictures_) {
        if (p.texture) SDL_DestroyTexture(p.texture);
        if (p.pixels) SDL_FreeSurface(p.pixels);
    }
}

void SdlCanvas::set_shortcuts(bool on) {
    shortcuts_ = on && software_;
    text_->set_coloured_lines(shortcuts_);
    if (!shortcuts_) copies_.clear();
}

const SdlCanvas::Picture& SdlCanvas::picture(const std::string& path) {
    auto it = pictures_.find(path);
    if (it != pictures_.end()) return it->second;
    Picture p;
    if (auto data = resources_.read(path)) {
        SDL_RWops* rw = SDL_RWFromConstMem(data->data(), static_cast<int>(data->size()));
        if (SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr) {
            p.texture = SDL_CreateTextureFromSurface(renderer_, s);
            if (p.texture) {
                p.w = s->w;
                p.h = s->h;
                SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);  // scaled pictures stay smooth
                if (software_) {
                    p.pixels = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
                    p.opaque = covers_fully(p.pixels);
                }
            }
            SDL_FreeSurface(s);
        }
    }
    // Remembered either way, so a missing picture is reported once and not looked up every frame.
    if (!p.texture) std::fprintf(stderr, "picture not loaded: %s\n", path.c_str());
    return pictures_[path] = p;
}

Vec2 SdlCanvas::image_size(const std::string& path) {
    const Picture& p = picture(path);
    return {static_cast<float>(p.w), static_cast<float>(p.h)};
}

void SdlCanvas::image(const std::string& path, const ImageDraw& how) {
    const Picture& p = picture(path);
    if (!p.texture || clipped_out()) return;
    float opacity = std::clamp(how.opacity, 0.0f, 1.0f);
    int alpha = static_cast<int>(std::lround(how.tint.a * opacity));
    if (alpha <= 0) return;
    SDL_Rect src{0, 0, p.w, p.h};
    if (how.src.w > 0 && how.src.h > 0) {
        Rect s = intersect(how.src, {0, 0, static_cast<float>(p.w), static_cast<float>(p.h)});
        src = {static_cast<int>(s.x), static_cast<int>(s.y), static_cast<int>(s.w), static_cast<int>(s.h)};
        if (src.w <= 0 || src.h <= 0) return;
    }
    // A negative scale mirrors, like the flip flags.
    bool fx = how.flip_x != (how.scale.x < 0), fy = how.flip_y != (how.scale.y < 0);
    float sx = std::fabs(how.scale.x), sy = std::fabs(how.scale.y);
    Vec2 off = offsets_.empty() ? Vec2{} : offsets_.back();
    SDL_FRect dst{how.pos.x + off.x - how.origin.x * sx, how.pos.y + off.y - how.origin.y * sy,
                  static_cast<float>(src.w) * sx, static_cast<float>(src.h) * sy};
    if (dst.w <= 0 || dst.h <= 0) return;
    SDL_FPoint center{how.origin.x * sx, how.origin.y * sy};
    int flip = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
    SDL_Texture* texture = p.texture;
    const SDL_Surface* pixels = p.pixels;  // the texture's pixels, where known
    SDL_Color mod{how.tint.r, how.tint.g, how.tint.b, static_cast<uint8_t>(alpha)};
    if (shortcuts_ && how.rotation == 0 && flip == 0) {
        // The software blitter places and sizes a copy in whole pixels, cut towards zero. A
        // scaled blit cut by the clip samples the picture from the cut on, so only those the
        // clip leaves whole are drawn from a copy; unscaled ones are cut alike either way.
        const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
        const bool scaled = w != src.w || h != src.h;
        const bool modulated = mod.r != 255 || mod.g != 255 || mod.b != 255 || mod.a != 255;
        if ((scaled || modulated) &&
            (!scaled || unclipped({static_cast<int>(dst.x), static_cast<int>(dst.y), w, h}, modulated))) {
            if (const Copies::Entry* copy = scaled_copy(copies_, renderer_, path, p.pixels, src, w, h, mod,
                                                        target_ != nullptr)) {
                texture = copy->texture;
                pixels = copy->pixels;
                src = {0, 0, w, h};
                dst.w = static_cast<float>(w);
                dst.h = static_cast<float>(h);
                mod = {255, 255, 255, 255};
            }
        }
    }
    if (software_) {
        // A picture covering fully is copied without blending: the same pixels, much faster.
        const bool copy_only = shortcuts_ && p.opaque && alpha == 255;
        const bool plain = mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255;
        if (shortcuts_ && pixels && plain && how.rotation == 0 && flip == 0 && static_cast<int>(dst.w) == src.w &&
            static_cast<int>(dst.h) == src.h &&
            blit_direct(pixels, src, static_cast<int>(dst.x), static_cast<int>(dst.y), !copy_only))
            return;
        SDL_SetTextureBlendMode(texture, copy_only ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture, mod.a);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, how.rotation * 180.0 / PI, &center,
                      static_cast<SDL_RendererFlip>(flip));
}

bool SdlCanvas::filled_rows(std::span<const Vec2> outline, Color c) {
    // The software renderer blends each triangle through a scratch surface the size of its
    // bounding box, and the triangles of a fan round a large panel's centre each span a good
    // part of the panel. The same pixels filled row by row cost a fraction of that.
    if (!shortcuts_) return false;
    if (c.a == 0 || clipped_out()) return true;
    const auto rows = shapes::pixel_rows(outline, offsets_.empty() ? Vec2{} : offsets_.back());
    rects_.clear();
    rects_.reserve(rows.size());
    for (const auto& row : rows) rects_.push_back({row.x, row.y, row.w, 1});
    if (rects_.empty()) return true;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRects(renderer_, rects_.data(), static_cast<int>(rects_.size()));
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

bool SdlCanvas::shape_copy(const std::string& kind, Rect bounds, Vec2 anchor, Color c,
                           const std::function<void(Color)>& shape, float band, float corner) {
    // Blended triangles are slow here (see filled_rows), and a window draws hundreds of rounded
    // buttons and frames, each of a few hundred small triangles. Drawn once into a copy, a shape
    // is one blit; its corners fall on the same pixels wherever it lies with the same fractions.
    if (!shortcuts_ || drawing_copy_) return false;
    if (c.a == 0 || clipped_out()) return true;
    const Vec2 off = offsets_.empty() ? Vec2{} : offsets_.back();
    const float ax = bounds.x + off.x, ay = bounds.y + off.y;
    constexpr int MARGIN = 3;  // room for the soft edge outside
    // Corners are cut towards zero; moved by whole pixels they keep their place only right of and
    // below the canvas's origin.
    if (!(ax >= MARGIN && ay >= MARGIN && ax + bounds.w < 1e5f && ay + bounds.h < 1e5f)) return false;
    const int bx = static_cast<int>(ax) - MARGIN, by = static_cast<int>(ay) - MARGIN;
    const SDL_Rect area{bx, by, static_cast<int>(std::ceil(ax + bounds.w)) + MARGIN - bx,
                        static_cast<int>(std::ceil(ay + bounds.h)) + MARGIN - by};
    const float fx = anchor.x + off.x, fy = anchor.y + off.y;
    const std::string key = kind + exact(fx - std::floor(fx)) + exact(fy - std::floor(fy)) +
                            exact(ax - static_cast<float>(bx)) + exact(ay - static_cast<float>(by)) + ' ' +
                            std::to_string(c.r) + ' ' + std::to_string(c.g) + ' ' + std::to_string(c.b) + ' ' +
                            std::to_string(c.a);
    Copies::Entry& e = copies_.at(key);
    const size_t bytes = static_cast<size_t>(area.w) * static_cast<size_t>(area.h) * 4;
    if (!e.texture && !e.failed) {
        SDL_Surface* pixels = nullptr;
        SDL_Texture* t = Copies::fits(bytes) ? make_shape(area, c, shape, e.solid, pixels) : nullptr;
        copies_.keep(e, t, bytes, false, pixels);
    }
    if (!e.texture) return false;
    // A part of the copy onto the canvas, straight into its pixels where they are ours.
    const auto put = [&](const SDL_Rect& from) {
        if (from.w <= 0 || from.h <= 0) return;
        if (e.pixels && blit_direct(e.pixels, from, area.x + from.x, area.y + from.y, true)) return;
        const SDL_Rect to{area.x + from.x, area.y + from.y, from.w, from.h};
        SDL_RenderCopy(renderer_, e.texture, &from, &to);
    };
    SDL_Rect inside{area.x + e.solid.x, area.y + e.solid.y, e.solid.w, e.solid.h};
    if (band <= 0 && e.solid.w > 0 && direct(inside)) {
        // The one-coloured inside of a large fill blended straight into the pixels, as the
        // blitter would blend it from the copy; the rim round it from the copy.
        const SDL_Rect& in = e.solid;
        const SDL_Rect rim[] = {{0, 0, area.w, in.y},
                                {0, in.y + in.h, area.w, area.h - in.y - in.h},
                                {0, in.y, in.x, in.h},
                                {in.x + in.w, in.y, area.w - in.x - in.w, in.h}};
        for (const SDL_Rect& from : rim) put(from);
        SDL_RenderFlush(renderer_);
        blend_colour(target_, inside, c);
        return true;
    }
    // A frame leaves its inside clear: blitting only its corners and the strips along its sides,
    // as wide as the band, draws the same.
    const int t = static_cast<int>(std::ceil(std::max(band, corner))) + 2 * MARGIN;
    const int b = static_cast<int>(std::ceil(band)) + 2 * MARGIN;
    if (band <= 0 || 2 * t >= area.w || 2 * t >= area.h) {
        put({0, 0, area.w, area.h});
        return true;
    }
    const int w = area.w, h = area.h;
    const SDL_Rect parts[] = {{0, 0, t, t},         {w - t, 0, t, t},        {0, h - t, t, t},
                              {w - t, h - t, t, t}, {t, 0, w - 2 * t, b},    {t, h - b, w - 2 * t, b},
                              {0, t, b, h - 2 * t}, {w - b, t, b, h - 2 * t}};
    for (const SDL_Rect& from : parts) put(from);
    return true;
}

SDL_Texture* SdlCanvas::make_shape(SDL_Rect area, Color c, const std::function<void(Color)>& shape, SDL_Rect& solid,
                                   SDL_Surface*& pixels) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* scratch = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    if (!scratch) {
        if (s) SDL_FreeSurface(s);
        return nullptr;
    }
    // The shape in opaque white on a clear surface: what it covers of each pixel is the alpha.
    SDL_SetRenderDrawBlendMode(scratch, SDL_BLENDMODE_BLEND);
    std::swap(renderer_, scratch);
    std::vector<Rect> clips;
    std::swap(clips, clips_);
    const Vec2 off = offsets_.empty() ? Vec2{} : offsets_.back();
    offsets_.push_back(off - Vec2{static_cast<float>(area.x), static_cast<float>(area.y)});
    drawing_copy_ = true;
    shape({255, 255, 255, 255});
    drawing_copy_ = false;
    offsets_.pop_back();
    std::swap(clips, clips_);
    std::swap(renderer_, scratch);
    SDL_RenderFlush(scratch);
    SDL_DestroyRenderer(scratch);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const uint32_t a = (row[x] >> 24) * c.a / 255;
            row[x] = (a << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
        }
    }
    // Worth blending on its own only when it is most of a large shape.
    constexpr int64_t LARGE = 64 * 64;
    solid = {};
    if (int64_t{area.w} * area.h >= LARGE) {
        const uint32_t full = (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
        solid = solid_middle(s, full);
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    pixels = nullptr;
    if (t && target_)
        pixels = s;
    else
        SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

bool SdlCanvas::see_through_rect(const SDL_Rect& px, Color c) {
    // Blending a colour over a large area is slow here for the canvas's pixel format; blitting
    // a copy filled with it takes the blitter's fast path. Small ones stay as they are.
    constexpr int64_t LARGE = 64 * 64;
    // Straight into the pixels it is blended as the renderer fills it, at any size.
    if (SDL_Rect in = px; direct(in)) {
        blend_fill(target_, in, c);
        return true;
    }
    if (int64_t{px.w} * px.h < LARGE) return false;
    const std::string key = "pr " + std::to_string(px.w) + ' ' + std::to_string(px.h) + ' ' + std::to_string(c.r) +
                            ' ' + std::to_string(c.g) + ' ' + std::to_string(c.b) + ' ' + std::to_string(c.a);
    Copies::Entry& e = copies_.at(key);
    const size_t bytes = static_cast<size_t>(px.w) * static_cast<size_t>(px.h) * 4;
    if (!e.texture && !e.failed) {
        SDL_Texture* t = nullptr;
        if (Copies::fits(bytes)) {
            if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, px.w, px.h, 32, SDL_PIXELFORMAT_ARGB8888)) {
                SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
                t = SDL_CreateTextureFromSurface(renderer_, s);
                SDL_FreeSurface(s);
                if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            }
        }
        copies_.keep(e, t, bytes, false);
    }
    if (!e.texture) return false;
    SDL_RenderCopy(renderer_, e.texture, nullptr, &px);
    return true;
}

bool SdlCanvas::direct(SDL_Rect& px) {
    if (!target_ || !shortcuts_ || drawing_copy_) return false;
    SDL_Rect area{0, 0, target_->w, target_->h};
    if (!clips_.empty()) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(renderer_, &clip);
        SDL_IntersectRect(&area, &clip, &area);
    }
    if (!SDL_IntersectRect(&px, &area, &px)) px = {px.x, px.y, 0, 0};
    // What the renderer still holds must land first.
    SDL_RenderFlush(renderer_);
    return true;
}

bool SdlCanvas::blit_direct(const SDL_Surface* pixels, const SDL_Rect& part, int x, int y, bool blend) {
    // As the blitter places an unscaled copy: at the whole pixel, cut by the clip.
    SDL_Rect to{x, y, part.w, part.h};
    if (!direct(to)) return false;
    blend_pixels(target_, to, pixels, {part.x + to.x - x, part.y + to.y - y}, blend);
    return true;
}

bool SdlCanvas::unclipped(const SDL_Rect& px, bool modulated) const {
    // Hanging over the canvas's edge, a scaled picture is stretched whole into a scratch copy
    // first and that is blitted, as from a copy of ours (tinted or faded only as it is blitted,
    // which rounds otherwise); inside the canvas it is stretched straight onto it, cut by the
    // clip, which then must not cut it.
    SDL_Rect area{};
    SDL_RenderGetViewport(renderer_, &area);
    area.x = area.y = 0;
    const auto inside = [&px](const SDL_Rect& a) {
        return px.x >= a.x && px.y >= a.y && px.x + px.w <= a.x + a.w && px.y + px.h <= a.y + a.h;
    };
    if (!inside(area)) return !modulated;
    if (!clips_.empty()) SDL_RenderGetClipRect(renderer_, &area);
    return inside(area);
}

bool SdlCanvas::plain_rect(Rect r, Color c) {
    // SDL's software renderer draws a rectangle of two triangles as a rectangle fill already, at
    // the corner cut to whole pixels and the size cut likewise (at least one pixel), blending
    // every pixel. An opaque one filled the same way without blending is many times faster, and a
    // large see-through one is a blit of a copy filled with its colour.
    if (!shortcuts_) return false;
    if (c.a == 0 || clipped_out()) return true;
    Vec2 off = offsets_.empty() ? Vec2{} : offsets_.back();
    const float x0 = r.x + off.x, y0 = r.y + off.y;
    if (!(std::fabs(x0) < 1e6f && std::fabs(y0) < 1e6f && r.w < 1e6f && r.h < 1e6f)) return false;
    const SDL_Rect px{static_cast<int>(x0), static_cast<int>(y0), std::max(static_cast<int>(r.w), 1),
                      std::max(static_cast<int>(r.h), 1)};
    if (c.a != 255) return see_through_rect(px, c);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &px);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

void SdlCanvas::triangles(const shapes::Triangles& tris, Color c) {
    if (tris.empty() || c.a == 0 || clipped_out()) return;
    Vec2 off = offsets_.empty() ? Vec2{} : offsets_.back();
    vertices_.clear();
    vertices_.reserve(tris.size());
    SDL_Color col{c.r, c.g, c.b, c.a};
    for (const Vec2& p : tris) vertices_.push_back({{p.x + off.x, p.y + off.y}, col, {0, 0}});
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void SdlCanvas::soft(std::span<const Vec2> outline, Color c, bool outward) {
    if (c.a == 0 || clipped_out()) return;
    shapes::SoftEdge e = shapes::soft_edge(outline, 1, outward);
    if (e.points.empty()) return;
    Vec2 off = offsets_.empty() ? Vec2{} : offsets_.back();
    vertices_.clear();
    vertices_.reserve(e.points.size());
    for (size_t i = 0; i < e.points.size(); ++i) {
        SDL_Color col{c.r, c.g, c.b, static_cast<uint8_t>(std::lround(c.a * e.alpha[i]))};
        vertices_.push_back({{e.points[i].x + off.x, e.points[i].y + off.y}, col, {0, 0}});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

namespace {
bool axis_aligned(Vec2 a, Vec2 b) {
    return a.x == b.x || a.y == b.y;
}
}  // namespace

void SdlCanvas::fill_rect(Rect r, Color c, float radius) {
    if (r.w <= 0 || r.h <= 0) return;
    if (radius <= 0) {
        if (plain_rect(r, c)) return;
        triangles({{r.x, r.y},
                   {r.x + r.w, r.y},
                   {r.x + r.w, r.y + r.h},
                   {r.x, r.y},
                   {r.x + r.w, r.y + r.h},
                   {r.x, r.y + r.h}},
                  c);
        return;
    }
    auto rim = shapes::rounded_rect_outline(r, radius);
    rim.push_back(rim.front());
    auto shape = [&](Color col) {
        if (!filled_rows(rim, col)) triangles(shapes::fan(r.center(), rim), col);
        soft(rim, col);
    };
    if (!shape_copy("fr " + exact(r.w) + exact(r.h) + exact(radius), r, r.pos(), c, shape)) shape(c);
}

void SdlCanvas::stroke_rect(Rect r, Color c, float width, float radius) {
    if (r.w <= 0 || r.h <= 0 || width <= 0) return;
    width = std::min(width, std::min(r.w, r.h) / 2);
    int segs = shapes::circle_segments(std::max(radius, 1.0f), PI / 2);
    auto outer = shapes::rounded_rect_outline(r, radius, segs);
    auto inner = shapes::rounded_rect_outline({r.x + width, r.y + width, r.w - 2 * width, r.h - 2 * width},
                                              std::max(0.0f, radius - width), segs);
    auto shape = [&](Color col) {
        triangles(shapes::ring(outer, inner), col);
        if (radius > 0) {
            soft(outer, col);
            soft(inner, col, false);
        }
    };
    if (!shape_copy("sr " + exact(r.w) + exact(r.h) + exact(width) + exact(radius), r, r.pos(), c, shape, width,
                    radius))
        shape(c);
}

void SdlCanvas::fill_circle(Vec2 center, float radius, Color c) {
    if (radius <= 0) return;
    auto rim = shapes::arc_points(center, radius, 0, 2 * PI);
    auto shape = [&](Color col) {
        if (!filled_rows(rim, col)) triangles(shapes::fan(center, rim), col);
        soft(rim, col);
    };
    const Rect bounds{center.x - radius, center.y - radius, 2 * radius, 2 * radius};
    if (!shape_copy("fc " + exact(radius), bounds, center, c, shape)) shape(c);
}

void SdlCanvas::stroke_circle(Vec2 center, float radius, Color c, float width) {
    arc(center, radius, 0, 2 * PI, c, width);
}

void SdlCanvas::arc(Vec2 center, float radius, float a0, float a1, Color c, float width) {
    if (radius <= 0 || width <= 0 || a0 == a1) return;
    triangles(shapes::arc_band(center, radius, a0, a1, width), c);
    float ro = radius + width / 2, ri = std::max(0.0f, radius - width / 2);
    auto outer = shapes::arc_points(center, ro, a0, a1);
    auto inner = shapes::arc_points(center, ri, a0, a1);
    if (std::fabs(a1 - a0) >= 2 * PI - 1e-4f) {
        // A full ring has two edges of its own; one outline around it would cut across the band.
        soft(outer, c);
        if (ri > 0) soft(inner, c, false);
        return;
    }
    outer.insert(outer.end(), inner.rbegin(), inner.rend());
    soft(outer, c);
}

void SdlCanvas::fill_pie(Vec2 center, float radius, float a0, float a1, Color c) {
    if (radius <= 0 || a0 == a1) return;
    auto rim = shapes::arc_points(center, radius, a0, a1);
    triangles(shapes::fan(center, rim), c);
    if (std::fabs(a1 - a0) < 2 * PI - 1e-4f) rim.insert(rim.begin(), center);
    soft(rim, c);
}

void SdlCanvas::fill_polygon(std::span<const Vec2> points, Color c) {
    triangles(shapes::triangulate(points), c);
    soft(points, c);
}

void SdlCanvas::line(Vec2 a, Vec2 b, Color c, float width) {
    auto quad = shapes::thick_line(a, b, width);
    triangles(quad, c);
    // Straight along the pixel grid a line is sharp already; a soft edge would only blur it.
    if (!axis_aligned(a, b) && quad.size() == 6) {
        const Vec2 outline[] = {quad[0], quad[1], quad[2], quad[5]};
        soft(outline, c);
    }
}

void SdlCanvas::dashed_line(Vec2 a, Vec2 b, Color c, float width, float dash, float gap) {
    auto d = shapes::dashes(a, b, dash, gap);
    for (size_t i = 0; i + 1 < d.size(); i += 2) line(d[i], d[i + 1], c, width);
}

void SdlCanvas::text(std::string_view utf8, Vec2 pos, const TextStyle& style) {
    if (utf8.empty() || clipped_out()) return;
    Vec2 off = offsets_.empty() ? Vec2{} : offsets_.back();
    text_->draw(utf8, pos + off, style);
}

Vec2 SdlCanvas::measure_text(std::string_view utf8, const TextStyle& style) {
    return text_->measure(utf8, style);
}

void SdlCanvas::push_clip(Rect r) {
    Vec2 off = offsets_.empty() ? Vec2{} : offsets_.back();
    Rect abs{r.x + off.x, r.y + off.y, std::max(0.0f, r.w), std::max(0.0f, r.h)};
    clips_.push_back(clips_.empty() ? abs : intersect(clips_.back(), abs));
    apply_clip();
}

void SdlCanvas::pop_clip() {
    if (!clips_.empty()) clips_.pop_back();
    apply_clip();
}

void SdlCanvas::push_offset(Vec2 d) {
    offsets_.push_back(offsets_.empty() ? d : offsets_.back() + d);
}

void SdlCanvas::pop_offset() {
    if (!offsets_.empty()) offsets_.pop_back();
}

void SdlCanvas::apply_clip() {
    if (clips_.empty() || clipped_out()) {
        // An empty clip draws nothing at all (checked before each draw), so no SDL clip is needed.
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& c = clips_.back();
    int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
    int x1 = static_cast<int>(std::ceil(c.x + c.w)), y1 = static_cast<int>(std::ceil(c.y + c.h));
    SDL_Rect sr{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &sr);
}

void SdlCanvas::begin_frame() {
    copies_.next_frame();
    clips_.clear();
    offsets_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace engine
