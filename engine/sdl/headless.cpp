/*
 * Gives a canvas that draws into a surface in memory, and a complete platform around such a canvas
 * for runs without a display. Drawing calls are forwarded to an SdlCanvas on a software renderer.
 * Calls that read the picture back flush the renderer first, so queued drawing reaches the surface
 * before its bytes are used. The platform part keeps its saves in a scratch folder made at
 * construction and removed at destruction.
 */
#include "engine/headless.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/sdl/curl_http.h"
#include "engine/sdl/disk_files.h"
#include "engine/sdl/sdl_canvas.h"

namespace engine {

struct OffscreenCanvas::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlCanvas> canvas;
};

OffscreenCanvas::OffscreenCanvas(const ResourcePack& resources, int w, int h) : impl_(std::make_unique<Impl>()) {
    // In the layout of the pictures, text lines and copies (ARGB8888): SDL's software blitter
    // blends between equal layouts on a fast path and between different ones pixel by pixel
    // through its general converter, several times slower.
    impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // Each step runs only if the one before worked, so a failure leaves the later pointers null,
    // and those are what the other methods test.
    if (impl_->surface) impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
    if (impl_->renderer) {
        impl_->canvas = std::make_unique<SdlCanvas>(impl_->renderer, resources, impl_->surface);
        clear({0, 0, 0, 255});
    }
}

OffscreenCanvas::~OffscreenCanvas() {
    impl_->canvas.reset();  // its textures belong to the renderer
    // The renderer draws into the surface, so it has to go before the surface is freed.
    if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
    if (impl_->surface) SDL_FreeSurface(impl_->surface);
}

int OffscreenCanvas::width() const {
    return impl_->surface ? impl_->surface->w : 0;
}
int OffscreenCanvas::height() const {
    return impl_->surface ? impl_->surface->h : 0;
}

// Reads one pixel back from the surface; a point outside it, or a missing surface, gives a fully
// transparent black.
Color OffscreenCanvas::pixel(int x, int y) const {
    SDL_Surface* s = impl_->surface;
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {0, 0, 0, 0};
    SDL_RenderFlush(impl_->renderer);
    // The pitch counts bytes and may be larger than four times the width, so the row is found on a
    // byte pointer before stepping x pixels of four bytes.
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    uint32_t v = *reinterpret_cast<const uint32_t*>(row + x * 4);
    Color c;
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Works on the renderer directly and then starts a canvas frame, so run_offscreen needs no
// begin_frame of its own before it runs a frame.
void OffscreenCanvas::clear(Color c) {
    if (!impl_->renderer) return;
    SDL_RenderSetClipRect(impl_->renderer, nullptr);
    SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(impl_->renderer);
    SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
    // Needs no null check: the constructor makes the canvas whenever there is a renderer, and
    // calls clear only after that.
    impl_->canvas->begin_frame();
}

bool OffscreenCanvas::save_png(const std::string& path) const {
    if (!impl_->surface) return false;
    // SDL may still hold drawing commands in its queue; without the flush the file could lack the
    // last of them.
    SDL_RenderFlush(impl_->renderer);
    return IMG_SavePNG(impl_->surface, path.c_str()) == 0;
}

void OffscreenCanvas::begin_frame() {
    if (impl_->canvas) impl_->canvas->begin_frame();
}

void OffscreenCanvas::set_shortcuts(bool on) {
    if (impl_->canvas) impl_->canvas->set_shortcuts(on);
}

// Without a renderer (out of memory) every call is a no-op.
#define SULVAN_FORWARD(call) \
    if (impl_->canvas) impl_->canvas->call

// The forwarding macro cannot return a value, so the two measuring calls test for the canvas
// themselves and give a default Vec2 without one.
Vec2 OffscreenCanvas::image_size(const std::string& path) {
    return impl_->canvas ? impl_->canvas->image_size(path) : Vec2{};
}
void OffscreenCanvas::image(const std::string& path, const ImageDraw& how) {
    SULVAN_FORWARD(image(path, how));
}
void OffscreenCanvas::fill_rect(Rect r, Color c, float radius) {
    SULVAN_FORWARD(fill_rect(r, c, radius));
}
void OffscreenCanvas::stroke_rect(Rect r, Color c, float width, float radius) {
    SULVAN_FORWARD(stroke_rect(r, c, width, radius));
}
void OffscreenCanvas::fill_circle(Vec2 center, float radius, Color c) {
    SULVAN_FORWARD(fill_circle(center, radius, c));
}
void OffscreenCanvas::stroke_circle(Vec2 center, float radius, Color c, float width) {
    SULVAN_FORWARD(stroke_circle(center, radius, c, width));
}
void OffscreenCanvas::arc(Vec2 center, float radius, float a0, float a1, Color c, float width) {
    SULVAN_FORWARD(arc(center, radius, a0, a1, c, width));
}
void OffscreenCanvas::fill_pie(Vec2 center, float radius, float a0, float a1, Color c) {
    SULVAN_FORWARD(fill_pie(center, radius, a0, a1, c));
}
void OffscreenCanvas::fill_polygon(std::span<const Vec2> points, Color c) {
    SULVAN_FORWARD(fill_polygon(points, c));
}
void OffscreenCanvas::line(Vec2 a, Vec2 b, Color c, float width) {
    SULVAN_FORWARD(line(a, b, c, width));
}
void OffscreenCanvas::dashed_line(Vec2 a, Vec2 b, Color c, float width, float dash, float gap) {
    SULVAN_FORWARD(dashed_line(a, b, c, width, dash, gap));
}
void OffscreenCanvas::text(std::string_view utf8, Vec2 pos, const TextStyle& style) {
    SULVAN_FORWARD(text(utf8, pos, style));
}
Vec2 OffscreenCanvas::measure_text(std::string_view utf8, const TextStyle& style) {
    return impl_->canvas ? impl_->canvas->measure_text(utf8, style) : Vec2{};
}
void OffscreenCanvas::push_clip(Rect r) {
    SULVAN_FORWARD(push_clip(r));
}
void OffscreenCanvas::pop_clip() {
    SULVAN_FORWARD(pop_clip());
}
void OffscreenCanvas::push_offset(Vec2 d) {
    SULVAN_FORWARD(push_offset(d));
}
void OffscreenCanvas::pop_offset() {
    SULVAN_FORWARD(pop_offset());
}
#undef SULVAN_FORWARD

HeadlessPlatform::HeadlessPlatform(HeadlessOptions options) : clock_(options.now, options.utc_offset_s) {
    std::error_code ec;
    // The overload with an error code reports a missing temp folder through ec instead of
    // throwing.
    std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    if (ec) tmp = "/tmp";
    std::string tmpl = (tmp / "sulvan-daten-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so it needs the string's own buffer,
    // and from here on tmpl is the real folder.
    if (!::mkdtemp(tmpl.data())) {
        // Never fall back to a shared folder: a test must not touch real saves.
        std::fprintf(stderr, "no scratch data folder: %s\n", tmpl.c_str());
        std::abort();
    }
    // Set only once the folder exists, since the destructor deletes whatever this names, with all
    // its contents.
    data_dir_ = tmpl;
    resources_ = std::make_unique<DiskResourcePack>(options.resources_dir.empty() ? find_assets_dir()
                                                                                  : options.resources_dir);
    // The guarded folder is built on the disk folder, so the disk folder comes first, as in
    // SaveFolder.
    disk_ = std::make_unique<DiskDataFolder>(data_dir_);
    data_ = std::make_unique<GuardedFolder>(*disk_);
    http_ = std::make_unique<CurlHttp>();
    canvas_ = std::make_unique<OffscreenCanvas>(*resources_);
    // Built last, because it is put together from the objects made above.
    platform_ = std::unique_ptr<Platform>(new Platform{*canvas_, input_, audio_, *http_, *data_, *resources_, clock_,
                                                       page_, Args{std::move(options.args)}});
}

HeadlessPlatform::~HeadlessPlatform() {
    // Goes down in the reverse direction: first the platform, then the canvas and the HTTP client
    // it was built from.
    platform_.reset();
    canvas_.reset();
    http_.reset();
    if (!data_dir_.empty()) {
        std::error_code ec;
        // With an error code, a folder that cannot be deleted stays behind instead of throwing out
        // of the destructor.
        std::filesystem::remove_all(data_dir_, ec);
    }
}

}  // namespace engine
