#pragma once
// A vertically scrolling list: its children are stacked top to bottom at the list's width and
// clipped to it. The wheel scrolls; so does dragging, even when the press began on a button in
// the list (the button is then not pressed).
#include "ui/widget.h"

namespace ui {

class ScrollList : public Widget {
public:
    explicit ScrollList(float separation = 4);
    float scroll() const { return scroll_; }
    void set_scroll(float s);
    float max_scroll() const;
    float content_height() const { return content_h_; }
    void set_separation(float s) { separation_ = s; }
    void set_wheel_step(float s) { wheel_step_ = s; }
    void set_padding(float p) { padding_ = p; }
    bool dragging() const { return dragging_; }

    static constexpr float DRAG_START_PX = 6;
    static constexpr float BAR_W = 6;

protected:
    void layout() override;
    Vec2 child_offset() const override { return {0, -scroll_}; }
    bool clips_children() const override { return true; }
    bool intercept(const Event& e) override;
    bool handle_event(const Event& e) override;
    void draw_self(Canvas& canvas) const override;
    void draw_over(Canvas& canvas) const override;

private:
    bool _drag(const Event& e);

    float scroll_ = 0;
    float content_h_ = 0;
    float separation_;
    float padding_ = 0;
    float wheel_step_ = 40;
    bool pressing_ = false;
    bool dragging_ = false;
    bool laid_out_ = false;
    float press_y_ = 0;
    float press_scroll_ = 0;
};

}  // namespace ui
