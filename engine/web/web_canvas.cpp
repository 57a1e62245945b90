/*
 * Turns canvas calls into plain numbers and C strings for the page's SulvanWeb object, which does
 * the drawing. A frame runs from begin_frame, which fits the picture to the current canvas size,
 * through the drawing calls to end_frame. Clips and offsets share one stack on the page, and
 * depth_ counts its open entries here. Text is wrapped and placed on this side with widths asked
 * from the page; measuring and drawing both go through Face, so they break lines alike.
 */
#include "engine/web/web_canvas.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/text_layout.h"

// clang-format off
EM_JS(void, js_canvas_attach, (const char* id), { SulvanWeb.attach(UTF8ToString(id)); });
// HEAP32 counts in 4-byte steps, hence the shift: byte address 1024 is element 256, and the height
// goes into element 257.
EM_JS(void, js_canvas_size, (int* out), {
    var s = SulvanWeb.resize();
    HEAP32[out >> 2] = s[0];
    HEAP32[(out >> 2) + 1] = s[1];
});
EM_JS(void, js_begin_frame, (float scale, float x, float y), { SulvanWeb.beginFrame(scale, x, y); });
EM_JS(void, js_end_frame, (), { SulvanWeb.endFrame(); });
// A picture that is not ok reports 0 by 0, so check before dividing by the size.
EM_JS(void, js_image_size, (const char* path, float* out), {
    var e = SulvanWeb.picture(UTF8ToString(path));
    HEAPF32[out >> 2] = e.ok ? e.w : 0;
    HEAPF32[(out >> 2) + 1] = e.ok ? e.h : 0;
});
EM_JS(void, js_image, (const char* path, float px, float py, float sx, float sy, float rot, float ox,
                       float oy, int fx, int fy, unsigned tint, float alpha, float rx, float ry,
                       float rw, float rh), {
    SulvanWeb.image(UTF8ToString(path), px, py, sx, sy, rot, ox, oy, fx, fy, tint, alpha, rx, ry, rw, rh);
});
EM_JS(void, js_fill_rect, (float x, float y, float w, float h, unsigned c, float r), {
    SulvanWeb.fillRect(x, y, w, h, c, r);
});
EM_JS(void, js_stroke_rect, (float x, float y, float w, float h, unsigned c, float width, float r), {
    SulvanWeb.strokeRect(x, y, w, h, c, width, r);
});
EM_JS(void, js_circle, (float x, float y, float radius, unsigned c, float width, int fill), {
    SulvanWeb.circle(x, y, radius, c, width, fill);
});
EM_JS(void, js_arc, (float x, float y, float radius, float a0, float a1, unsigned c, float width, int pie), {
    SulvanWeb.arc(x, y, radius, a0, a1, c, width, pie);
});
EM_JS(void, js_polygon, (const float* xy, int n, unsigned c), { SulvanWeb.polygon(xy, n, c); });
EM_JS(void, js_line, (float x0, float y0, float x1, float y1, unsigned c, float width, float dash, float gap), {
    SulvanWeb.line(x0, y0, x1, y1, c, width, dash, gap);
});
EM_JS(float, js_line_width, (const char* s, int size, int font, int bold), {
    return SulvanWeb.lineWidth(UTF8ToString(s), size, font, bold);
});
EM_JS(void, js_font_metrics, (int size, int font, int bold, float* out), {
    SulvanWeb.metrics(size, font, bold, out);
});
EM_JS(void, js_draw_line, (const char* s, float x, float y, int size, int font, int bold, unsigned c,
                           int outline, unsigned oc), {
    SulvanWeb.drawLine(UTF8ToString(s), x, y, size, font, bold, c, outline, oc);
});
EM_JS(void, js_push_clip, (float x, float y, float w, float h), { SulvanWeb.pushClip(x, y, w, h); });
EM_JS(void, js_push_offset, (float x, float y), { SulvanWeb.pushOffset(x, y); });
EM_JS(void, js_pop, (), { SulvanWeb.pop(); });
// clang-format on

namespace engine::web {
namespace {

// Red ends up in the top byte and alpha in the lowest: 255, 128, 0 with alpha 255 becomes
// 0xFF8000FF. The page's functions have to unpack in the same order.
unsigned pack(Color c) {
    return (unsigned(c.r) << 24) | (unsigned(c.g) << 16) | (unsigned(c.b) << 8) | unsigned(c.a);
}

// Sizes in whole pixels, as the desktop renders them, so both measure alike.
int pixel_size(float size) {
    // Halves round away from zero, so 13.5 gives 14; 0.3 would round to 0 and is raised to 1.
    return std::clamp(int(std::lround(size)), 1, 512);
}
// A thin outline still shows: 0.3 becomes 1 pixel, while 0 or less means none.
int outline_px(float outline) {
    return outline > 0 ? std::max(1, int(std::lround(outline))) : 0;
}

struct Face {
    int size, font, bold;
    // Bold counts for Font::Text alone; a title style with bold set gives the same face as one
    // without.
    explicit Face(const TextStyle& s)
        : size(pixel_size(s.size)), font(s.font == Font::Title ? 1 : 0), bold(s.font == Font::Text && s.bold) {}
    float width(std::string_view line) const {
        if (line.empty()) return 0;
        // A string_view need not end in a zero byte, but UTF8ToString reads up to one, so the line
        // is copied first.
        std::string l(line);
        return js_line_width(l.c_str(), size, font, bold);
    }
};

}  // namespace

WebCanvas::WebCanvas(const char* element_id) {
    js_canvas_attach(element_id);
}

// The size must be fetched first, since the letterbox is computed from it and the page's frame
// starts with that scale and offset. The returned box is also what turns pointer positions into
// canvas coordinates.
Letterbox WebCanvas::begin_frame() {
    int size[2] = {0, 0};
    js_canvas_size(size);
    box_ = engine::letterbox(float(size[0]), float(size[1]));
    depth_ = 0;
    js_begin_frame(box_.scale, box_.view.x, box_.view.y);
    return box_;
}

void WebCanvas::end_frame() {
    // Closes whatever the drawing code left open, so no clip or offset reaches into the next
    // frame.
    for (; depth_ > 0; --depth_) js_pop();
    js_end_frame();
}

Vec2 WebCanvas::image_size(const std::string& path) {
    float out[2] = {0, 0};
    js_image_size(path.c_str(), out);
    return {out[0], out[1]};
}

void WebCanvas::image(const std::string& path, const ImageDraw& how) {
    js_image(path.c_str(), how.pos.x, how.pos.y, how.scale.x, how.scale.y, how.rotation, how.origin.x, how.origin.y,
             how.flip_x, how.flip_y, pack(how.tint), how.opacity, how.src.x, how.src.y, how.src.w, how.src.h);
}

void WebCanvas::fill_rect(Rect r, Color c, float radius) {
    if (c.a == 0 || r.w <= 0 || r.h <= 0) return;
    js_fill_rect(r.x, r.y, r.w, r.h, pack(c), radius);
}

void WebCanvas::stroke_rect(Rect r, Color c, float width, float radius) {
    if (c.a == 0 || width <= 0 || r.w <= 0 || r.h <= 0) return;
    js_stroke_rect(r.x, r.y, r.w, r.h, pack(c), width, radius);
}

void WebCanvas::fill_circle(Vec2 center, float radius, Color c) {
    if (c.a == 0) return;
    js_circle(center.x, center.y, radius, pack(c), 0, 1);
}

void WebCanvas::stroke_circle(Vec2 center, float radius, Color c, float width) {
    if (c.a == 0 || width <= 0) return;
    js_circle(center.x, center.y, radius, pack(c), width, 0);
}

void WebCanvas::arc(Vec2 center, float radius, float a0, float a1, Color c, float width) {
    if (c.a == 0 || width <= 0) return;
    js_arc(center.x, center.y, radius, a0, a1, pack(c), width, 0);
}

void WebCanvas::fill_pie(Vec2 center, float radius, float a0, float a1, Color c) {
    if (c.a == 0) return;
    js_arc(center.x, center.y, radius, a0, a1, pack(c), 0, 1);
}

void WebCanvas::fill_polygon(std::span<const Vec2> points, Color c) {
    static_assert(sizeof(Vec2) == 2 * sizeof(float), "points go over as pairs of floats");
    if (c.a == 0 || points.size() < 3) return;
    // Only the address and the point count go over; the page reads 2 * n floats from it during the
    // call, so nothing is copied here.
    js_polygon(reinterpret_cast<const float*>(points.data()), int(points.size()), pack(c));
}

void WebCanvas::line(Vec2 a, Vec2 b, Color c, float width) {
    if (c.a == 0 || width <= 0) return;
    // Dash and gap of 0 stand for a solid line.
    js_line(a.x, a.y, b.x, b.y, pack(c), width, 0, 0);
}

void WebCanvas::dashed_line(Vec2 a, Vec2 b, Color c, float width, float dash, float gap) {
    if (c.a == 0 || width <= 0) return;
    js_line(a.x, a.y, b.x, b.y, pack(c), width, dash, gap);
}

void WebCanvas::text(std::string_view utf8, Vec2 pos, const TextStyle& style) {
    if (utf8.empty() || style.color.a == 0) return;
    Face face(style);
    float metrics[2] = {0, 0};  // ascent, glyph box height
    js_font_metrics(face.size, face.font, face.bold, metrics);
    // Uses the unrounded size, as measure_text does, so the drawn height matches the measured one.
    const float line_h = style.size * style.line_spacing;
    auto lines = text::wrap(utf8, style.wrap_width, [&](std::string_view l) { return face.width(l); });
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        // Each line's glyph box is centred in its line height.
        float x = text::line_left(pos.x, face.width(lines[i]), style);
        // With a line height of 30 and a glyph box of 24, the box starts 3 below the line's top;
        // for the second line that is pos.y + 33. Adding the ascent then gives the baseline.
        float top = pos.y + float(i) * line_h + (line_h - metrics[1]) / 2;
        js_draw_line(lines[i].c_str(), x, top + metrics[0], face.size, face.font, face.bold, pack(style.color),
                     outline_px(style.outline), pack(style.outline_color));
    }
}

// The width is that of the widest wrapped line. The height counts empty lines too, which text()
// skips but leaves room for: three lines at size 20 and spacing 1.5 give 90.
Vec2 WebCanvas::measure_text(std::string_view utf8, const TextStyle& style) {
    Face face(style);
    auto lines = text::wrap(utf8, style.wrap_width, [&](std::string_view l) { return face.width(l); });
    float w = 0;
    for (const auto& l : lines) w = std::max(w, face.width(l));
    return {w, float(lines.size()) * style.size * style.line_spacing};
}

void WebCanvas::push_clip(Rect r) {
    ++depth_;
    js_push_clip(r.x, r.y, r.w, r.h);
}

void WebCanvas::pop_clip() {
    // A surplus pop is dropped here, so it cannot undo what the page set up for the frame.
    // pop_offset does the same on the same stack, so clips and offsets must be closed in reverse
    // order of opening.
    if (depth_ == 0) return;
    --depth_;
    js_pop();
}

void WebCanvas::push_offset(Vec2 d) {
    ++depth_;
    js_push_offset(d.x, d.y);
}

void WebCanvas::pop_offset() {
    if (depth_ == 0) return;
    --depth_;
    js_pop();
}

}  // namespace engine::web
