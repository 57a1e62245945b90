#pragma once
// Drawing on the fixed 1280 x 720 canvas. Coordinates are canvas pixels, angles radians
// (clockwise, since y points down). Every call draws at once in the order given.
#include <span>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class Font { Text, Title };

struct TextStyle {
    float size = 18;
    Color color{255, 255, 255, 255};
    float outline = 0;  // outline width in pixels; 0 draws none
    Color outline_color{0, 0, 0, 255};
    Align align = Align::Left;  // relative to the x of the position (or to the wrap box)
    float wrap_width = 0;       // > 0: break at word boundaries to this width
    Font font = Font::Text;
    bool bold = false;
    float line_spacing = 1.2f;  // line height as a multiple of the size
};

struct ImageDraw {
    Vec2 pos;  // where the origin of the picture lands
    Vec2 scale{1, 1};
    float rotation = 0;  // about the origin
    Vec2 origin{0, 0};   // in picture pixels (before scaling), e.g. centre = size/2
    bool flip_x = false, flip_y = false;
    Color tint{255, 255, 255, 255};  // multiplied into the colours
    float opacity = 1;
    Rect src{};  // part of the picture; w == 0 means the whole picture
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // Pictures come from the resource pack by their path inside it ("bilder/stadtkarte.webp").
    // A picture that cannot be loaded draws nothing, reports its size as 0 x 0, and is
    // reported once on stderr.
    virtual Vec2 image_size(const std::string& path) = 0;
    virtual void image(const std::string& path, const ImageDraw& how) = 0;

    // A rectangle's stroke lies inside it (a framed panel keeps its size); circle and arc strokes
    // are centred on the radius. radius > 0 rounds the corners.
    virtual void fill_rect(Rect r, Color c, float radius = 0) = 0;
    virtual void stroke_rect(Rect r, Color c, float width = 1, float radius = 0) = 0;
    virtual void fill_circle(Vec2 center, float radius, Color c) = 0;
    virtual void stroke_circle(Vec2 center, float radius, Color c, float width = 1) = 0;
    // An arc from angle a0 to a1 drawn as a band of the given width; filled = a pie slice.
    virtual void arc(Vec2 center, float radius, float a0, float a1, Color c, float width = 1) = 0;
    virtual void fill_pie(Vec2 center, float radius, float a0, float a1, Color c) = 0;
    virtual void fill_polygon(std::span<const Vec2> points, Color c) = 0;
    virtual void line(Vec2 a, Vec2 b, Color c, float width = 1) = 0;
    virtual void dashed_line(Vec2 a, Vec2 b, Color c, float width, float dash, float gap) = 0;

    // Text: pos is the top of the first line; x is the left edge, centre or right edge
    // according to the alignment. Line breaks ("\n") always break. Each line is size x
    // line_spacing tall, its baseline at line middle + 0.35 x size, so capitals sit centred.
    // measure_text gives the widest line and lines x line height.
    virtual void text(std::string_view utf8, Vec2 pos, const TextStyle& style) = 0;
    virtual Vec2 measure_text(std::string_view utf8, const TextStyle& style) = 0;

    // Clipping to a rectangle (nested clips intersect) and translation of what follows.
    virtual void push_clip(Rect r) = 0;
    virtual void pop_clip() = 0;
    virtual void push_offset(Vec2 d) = 0;
    virtual void pop_offset() = 0;
};

}  // namespace engine
