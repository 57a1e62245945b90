/*
 * Paints a panel as layers, shadow first, then fill, then border, and sizes it around its children
 * when fill_children_ is on. The two size methods answer how much room the visible children need,
 * and layout then hands out the same inner rectangle, so all three must count padding_ alike.
 * Picture fits its image into the widget's rectangle at each draw.
 */
#include "ui/panel.h"

#include <algorithm>

#include "ui/button.h"

namespace ui {

Panel::Panel() {
    set_mouse_filter(MouseFilter::Stop);
}
Panel::Panel(PanelStyle style) : style_(style) {
    set_mouse_filter(MouseFilter::Stop);
}

void Panel::draw_self(Canvas& canvas) const {
    Rect r = global_rect();
    if (style_.shadow > 0 && style_.shadow_color.a > 0) {
        // Soft shadow: rings around the (shifted) panel, fainter outward. Rings rather than
        // stacked fills, so that only the band around the panel is painted.
        const int steps = 4;
        const float band = style_.shadow / steps;
        Rect base{r.x + style_.shadow_offset.x, r.y + style_.shadow_offset.y, r.w, r.h};
        // With a shadow of 10 each band is 2.5 wide, so the rings grow by 2.5, 5, 7.5 and 10 at
        // shares 1, 0.75, 0.5 and 0.25. The extra half pixel of stroke lets neighbouring rings
        // overlap.
        for (int i = 0; i < steps; ++i) {
            float grow = band * static_cast<float>(i + 1);
            Rect ring{base.x - grow, base.y - grow, base.w + 2 * grow, base.h + 2 * grow};
            float share = 1.f - static_cast<float>(i) / steps;
            canvas.stroke_rect(ring, shade(style_.shadow_color.with_alpha(share)), band + 0.5f, style_.radius + grow);
        }
        // Between the panel's edge and the shifted one: a strip along the side it is shifted to.
        Color full = shade(style_.shadow_color);
        float dx = style_.shadow_offset.x, dy = style_.shadow_offset.y, rad = style_.radius;
        // The strip starts one radius inside the panel so that it also shows behind the rounded
        // corners. With an offset of 6 and a radius of 14 it is 20 high and ends at the shifted
        // edge.
        if (dy > 0) canvas.fill_rect({base.x, r.y + r.h - rad, base.w, dy + rad}, full, rad);
        if (dy < 0) canvas.fill_rect({base.x, base.y, base.w, -dy + rad}, full, rad);
        if (dx > 0) canvas.fill_rect({r.x + r.w - rad, base.y, dx + rad, base.h}, full, rad);
        if (dx < 0) canvas.fill_rect({base.x, base.y, -dx + rad, base.h}, full, rad);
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
    // The shade's alpha goes into opacity alone; a tint alpha of 255 keeps it from counting twice.
    how.tint = {c.r, c.g, c.b, 255};
    how.opacity = c.a / 255.f;
    canvas.image(path_, how);
}

}  // namespace ui
