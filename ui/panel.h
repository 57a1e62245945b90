#pragma once
// A filled box with an optional border, rounded corners and a soft shadow. Children keep
// their own positions, unless fill_children is on: then every child is laid over the inner
// area (inside the padding) and the panel grows to fit it, as windows with a box inside do.
#include "ui/widget.h"

namespace ui {

struct PanelStyle {
    Color fill{24, 26, 58, 240};
    Color border{255, 214, 107, 160};
    float border_width = 2;
    float radius = 14;
    float shadow = 10;  // reach of the soft shadow in pixels; 0 draws none
    Vec2 shadow_offset{0, 6};
    Color shadow_color{0, 0, 0, 110};
};

class Panel : public Widget {
public:
    Panel();
    explicit Panel(PanelStyle style);
    PanelStyle& style() { return style_; }
    const PanelStyle& style() const { return style_; }
    void set_padding(float p) { padding_ = p; }
    float padding() const { return padding_; }
    void set_fill_children(bool f) { fill_children_ = f; }

protected:
    void draw_self(Canvas& canvas) const override;
    void layout() override;
    Vec2 content_min_size() const override;
    float content_height_for(float width) const override;

private:
    PanelStyle style_;
    float padding_ = 16;
    bool fill_children_ = false;
};

// A plain filled rectangle that takes no clicks, e.g. a rule or a coloured band.
class ColorRect : public Widget {
public:
    explicit ColorRect(Color c = {255, 255, 255, 255}, float radius = 0) : color_(c), radius_(radius) {
        set_mouse_filter(MouseFilter::Ignore);
    }
    void set_color(Color c) { color_ = c; }
    Color color() const { return color_; }

protected:
    void draw_self(Canvas& canvas) const override { canvas.fill_rect(global_rect(), shade(color_), radius_); }

private:
    Color color_;
    float radius_;
};

// A picture from the resource pack, kept in proportion and centred in the rectangle.
class Picture : public Widget {
public:
    explicit Picture(std::string path = {}) : path_(std::move(path)) { set_mouse_filter(MouseFilter::Ignore); }
    void set_picture(std::string p) { path_ = std::move(p); }

protected:
    void draw_self(Canvas& canvas) const override;

private:
    std::string path_;
};

}  // namespace ui
