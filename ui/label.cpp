#include "ui/label.h"

#include "ui/text_measure.h"

namespace ui {

float aligned_x(const engine::TextStyle& style, Rect box) {
    // With a wrap width the canvas aligns inside the wrap box that starts at x.
    if (style.wrap_width > 0) return box.x;
    switch (style.align) {
        case engine::Align::Center: return box.x + box.w / 2;
        case engine::Align::Right: return box.x + box.w;
        default: return box.x;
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

void Label::draw_self(Canvas& canvas) const {
    if (text_.empty()) return;
    engine::TextStyle s = effective_style(size().x);
    s.color = shade(s.color);
    s.outline_color = shade(s.outline_color);
    Rect box = global_rect();
    if (s.wrap_width > 0 && s.wrap_width < box.w && s.align != engine::Align::Left) {
        // Keep a narrower wrap box where the alignment puts it in the label.
        float spare = box.w - s.wrap_width;
        box.x += s.align == engine::Align::Center ? spare / 2 : spare;
        box.w = s.wrap_width;
    }
    float y = box.y;
    if (valign_ != VAlign::Top) {
        float h = measure_text(text_, s).y;
        y += valign_ == VAlign::Center ? (box.h - h) / 2 : box.h - h;
    }
    canvas.text(text_, {aligned_x(s, box), y}, s);
}

}  // namespace ui
