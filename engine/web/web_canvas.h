#pragma once
// The canvas on the page's 2D context. Drawing calls go straight to the context; the page
// side keeps the pictures (decoded by the browser), the tint cache and the text layout.
#include "engine/canvas.h"
#include "engine/letterbox.h"

namespace engine::web {

class WebCanvas : public Canvas {
public:
    explicit WebCanvas(const char* element_id);

    // Follows the element's size and the screen's pixel density; returns the fit for this frame.
    Letterbox begin_frame();
    void end_frame();
    const Letterbox& fit() const { return box_; }

    Vec2 image_size(const std::string& path) override;
    void image(const std::string& path, const ImageDraw& how) override;
    void fill_rect(Rect r, Color c, float radius) override;
    void stroke_rect(Rect r, Color c, float width, float radius) override;
    void fill_circle(Vec2 center, float radius, Color c) override;
    void stroke_circle(Vec2 center, float radius, Color c, float width) override;
    void arc(Vec2 center, float radius, float a0, float a1, Color c, float width) override;
    void fill_pie(Vec2 center, float radius, float a0, float a1, Color c) override;
    void fill_polygon(std::span<const Vec2> points, Color c) override;
    void line(Vec2 a, Vec2 b, Color c, float width) override;
    void dashed_line(Vec2 a, Vec2 b, Color c, float width, float dash, float gap) override;
    void text(std::string_view utf8, Vec2 pos, const TextStyle& style) override;
    Vec2 measure_text(std::string_view utf8, const TextStyle& style) override;
    void push_clip(Rect r) override;
    void pop_clip() override;
    void push_offset(Vec2 d) override;
    void pop_offset() override;

private:
    Letterbox box_;
    int depth_ = 0;  // clips and offsets still open; closed at the end of the frame
};

}  // namespace engine::web
