#include "ui/label.h"

#include <algorithm>

#include "ui/text_measure.h"

namespace ui {

float aligned_x(const engine::TextStyle& style, Rect box) {
    // With a wrap width the canvas aligns inside the wrap box that starts at x.
    if (style.wrap_width > 0) return box.x;
    switch (style.align) {
        case engine::Align::Center:
            return box.x + box.w / 2;
        case engine::Align::Right:
            return box.x + box.w;
        default:
            return box.x;
    }
}

Label::Label(std::string text, float font_size) : text_(std::move(text)) {
    style_.size = font_size;
    set_mouse_filter(MouseFilter::Ignore);
}

engine::TextStyle Label::effective_style(float width) const {
    engine::TextStyle s = style_;
    if (autowrap_ && width > 0) s.wrap_width = width;
    return s;
}

Vec2 Label::content_min_size() const {
    if (text_.empty()) return {0, 0};
    Vec2 m = measure_text(text_, effective_style(size().x));
    // An autowrapping label takes the width it is given; only its height follows the text.
    if (autowrap_) m.x = 0;
    return m;
}

float Label::content_height_for(float width) const {
    if (text_.empty()) return 0;
    return measure_text(text_, effective_style(width)).y;
}

namespace {

// The box the text is aligned in, and the top of its first line.
struct TextOrt {
    Rect box;
    float y;
};

TextOrt text_ort(Rect box, const engine::TextStyle& s, const std::string& text, VAlign valign) {
    if (s.wrap_width > 0 && s.wrap_width < box.w && s.align != engine::Align::Left) {
        // Keep a narrower wrap box where the alignment puts it in the label.
        float spare = box.w - s.wrap_width;
        box.x += s.align == engine::Align::Center ? spare / 2 : spare;
        box.w = s.wrap_width;
    }
    float y = box.y;
    if (valign != VAlign::Top) {
        float h = measure_text(text, s).y;
        y += valign == VAlign::Center ? (box.h - h) / 2 : box.h - h;
    }
    return {box, y};
}

}  // namespace

Rect Label::text_rect() const {
    const Rect r = global_rect();
    if (text_.empty()) return {r.x, r.y, 0, 0};
    const engine::TextStyle s = effective_style(size().x);
    const TextOrt o = text_ort(r, s, text_, valign_);
    const Vec2 m = measure_text(text_, s);
    const float x = aligned_x(s, o.box);
    // Wrapped text aligns inside its wrap box, starting at x; a single line around x.
    const float frei = s.wrap_width > 0 ? std::max(0.0f, s.wrap_width - m.x) : m.x;
    float links = x;
    if (s.wrap_width > 0)
        links += s.align == engine::Align::Center ? frei / 2 : s.align == engine::Align::Right ? frei : 0;
    else if (s.align != engine::Align::Left)
        links -= s.align == engine::Align::Center ? m.x / 2 : m.x;
    return {links, o.y, m.x, m.y};
}

void Label::draw_self(Canvas& canvas) const {
    if (text_.empty()) return;
    engine::TextStyle s = effective_style(size().x);
    s.color = shade(s.color);
    s.outline_color = shade(s.outline_color);
    if (backing_.a > 0) {
        const Rect t = text_rect();
        canvas.fill_rect({t.x - backing_pad_, t.y - backing_pad_ / 2, t.w + 2 * backing_pad_, t.h + backing_pad_},
                         shade(backing_), backing_radius_);
    }
    const TextOrt o = text_ort(global_rect(), s, text_, valign_);
    canvas.text(text_, {aligned_x(s, o.box), o.y}, s);
}

}  // namespace ui
