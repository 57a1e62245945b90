#include "ui/panel.h"

#include <algorithm>

#include "ui/button.h"

namespace ui {

Panel::Panel() { set_mouse_filter(MouseFilter::Stop); }
Panel::Panel(PanelStyle style) : style_(style) { set_mouse_filter(MouseFilter::Stop); }

void Panel::draw_self(Canvas& canvas) const {
    Rect r = global_rect();
    if (style_.shadow > 0 && style_.shadow_color.a > 0) {
        // Soft shadow: growing, ever fainter rounded rectangles under the panel.
        const int steps = 5;
        for (int i = steps; i >= 1; --i) {
            float grow = style_.shadow * static_cast<float>(i) / steps;
            float share = 1.f / (steps + 1);
            Rect s{r.x + style_.shadow_offset.x - grow / 2, r.y + style_.shadow_offset.y - grow / 2, r.w + grow,
                   r.h + grow};
            canvas.fill_rect(s, shade(style_.shadow_color.with_alpha(share)), style_.radius + grow / 2);
        }
    }
    canvas.fill_rect(r, shade(style_.fill), style_.radius);
    if (style_.border_width > 0 && style_.border.a > 0)
        canvas.stroke_rect(r, shade(style_.border), style_.border_width, style_.radius);
}

Vec2 Panel::content_min_size() const {
    if (!fill_children_) return {0, 0};
    Vec2 m{0, 0};
    for (const auto& c : children()) {
        if (!c->visible()) continue;
        Vec2 k = c->min_size();
        m.x = std::max(m.x, k.x);
        m.y = std::max(m.y, k.y);
    }
    return {m.x + 2 * padding_, m.y + 2 * padding_};
}

float Panel::content_height_for(float width) const {
    if (!fill_children_) return 0;
    float h = 0;
    for (const auto& c : children())
        if (c->visible()) h = std::max(h, c->min_height_for(std::max(0.f, width - 2 * padding_)));
    return h + 2 * padding_;
}

void Panel::layout() {
    if (!fill_children_) return;
    Rect inner{padding_, padding_, std::max(0.f, size().x - 2 * padding_), std::max(0.f, size().y - 2 * padding_)};
    for (const auto& c : children()) c->set_rect(inner);
}

void Picture::draw_self(Canvas& canvas) const {
    if (path_.empty()) return;
    Vec2 pic = canvas.image_size(path_);
    Rect f = PictureButton::fitted(global_rect(), pic);
    if (f.w <= 0) return;
    engine::ImageDraw how;
    how.pos = f.pos();
    how.scale = {f.w / pic.x, f.h / pic.y};
    Color c = shade({255, 255, 255, 255});
    how.tint = {c.r, c.g, c.b, 255};
    how.opacity = c.a / 255.f;
    canvas.image(path_, how);
}

}  // namespace ui
