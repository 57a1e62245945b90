#pragma once
// A line or block of text in a style: size, colour, outline, alignment, word wrap.
#include <string>

#include "ui/widget.h"

namespace ui {

enum class VAlign { Top, Center, Bottom };

class Label : public Widget {
public:
    explicit Label(std::string text = {}, float font_size = 18);

    void set_text(std::string text) { text_ = std::move(text); }
    const std::string& text() const { return text_; }
    engine::TextStyle& style() { return style_; }
    const engine::TextStyle& style() const { return style_; }
    void set_font_size(float s) { style_.size = s; }
    void set_color(Color c) { style_.color = c; }
    void set_outline(float width, Color c = {0, 0, 0, 255}) {
        style_.outline = width;
        style_.outline_color = c;
    }
    void set_align(engine::Align a) { style_.align = a; }
    void set_valign(VAlign v) { valign_ = v; }
    void set_font(engine::Font f) { style_.font = f; }
    void set_bold(bool b) { style_.bold = b; }
    // Wrapping at word boundaries: at a fixed width, or (autowrap) at the label's own width.
    void set_wrap_width(float w) { style_.wrap_width = w; }
    void set_autowrap(bool a) { autowrap_ = a; }
    // A rounded backing behind the text itself (not the whole label), grown by `pad`, so a
    // line over a busy picture stays readable; transparent (the default) draws none.
    void set_backing(Color c, float pad = 6, float radius = 8) {
        backing_ = c;
        backing_pad_ = pad;
        backing_radius_ = radius;
    }
    // Where the text is drawn, in canvas pixels (empty text: an empty rectangle at the label).
    Rect text_rect() const;

protected:
    void draw_self(Canvas& canvas) const override;
    Vec2 content_min_size() const override;
    float content_height_for(float width) const override;

private:
    engine::TextStyle effective_style(float width) const;

    std::string text_;
    engine::TextStyle style_;
    VAlign valign_ = VAlign::Top;
    bool autowrap_ = false;
    Color backing_{0, 0, 0, 0};
    float backing_pad_ = 6;
    float backing_radius_ = 8;
};

// Where text of a style lands in a box: the x that the canvas takes for the alignment.
float aligned_x(const engine::TextStyle& style, Rect box);

}  // namespace ui
