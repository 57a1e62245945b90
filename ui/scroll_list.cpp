/*
 * Stacks the visible children in a column and shifts them by scroll_ through child_offset. Each
 * layout measures the content height, from which max_scroll and the bar follow. Mouse events reach
 * _drag through intercept, before the rows, and through handle_event; it remembers the press and
 * turns later movement into scrolling.
 */
#include "ui/scroll_list.h"

#include <algorithm>
#include <cmath>

namespace ui {

ScrollList::ScrollList(float separation) : separation_(separation) {
    set_mouse_filter(MouseFilter::Stop);
}

float ScrollList::max_scroll() const {
    return std::max(0.f, content_h_ - size().y);
}

// Before the first layout the content height is unknown; the layout clamps what was asked.
void ScrollList::set_scroll(float s) {
    scroll_ = laid_out_ ? std::clamp(s, 0.f, max_scroll()) : std::max(0.f, s);
}

void ScrollList::layout() {
    // Room for the bar and a gap of 2 is set aside even when nothing scrolls, so rows keep their
    // width when the bar appears.
    float w = std::max(0.f, size().x - 2 * padding_ - BAR_W - 2);
    float y = padding_;
    bool first = true;
    for (const auto& c : children()) {
        if (!c->visible()) continue;
        if (!first) y += separation_;
        first = false;
        float h = c->min_height_for(w);
        c->set_rect({padding_, y, w, h});
        y += h;
    }
    content_h_ = y + padding_;
    laid_out_ = true;
    // Must come after content_h_ and laid_out_ are set, since set_scroll clamps against both.
    set_scroll(scroll_);  // the content may have shrunk
}

bool ScrollList::_drag(const Event& e) {
    switch (e.type) {
        case EventType::MouseDown:
            if (e.button != engine::MouseButton::Left || !hit(e.pos)) return false;
            pressing_ = true;
            dragging_ = false;
            press_y_ = e.pos.y;
            press_scroll_ = scroll_;
            // The press is not consumed, so a button below still gets it; whether this becomes a
            // drag is decided by the movement.
            return false;
        case EventType::MouseMove:
            // A move without the left button held means the release was not seen here, so the
            // press is dropped.
            if (!pressing_ || !(e.held & engine::button_bit(engine::MouseButton::Left))) {
                pressing_ = dragging_ = false;
                return false;
            }
            if (!dragging_ && std::abs(e.pos.y - press_y_) >= DRAG_START_PX && max_scroll() > 0) dragging_ = true;
            // Counted from the press, not from the last event: pulling 20 pixels up from a scroll
            // of 100 gives 120.
            if (dragging_) set_scroll(press_scroll_ - (e.pos.y - press_y_));
            return dragging_;
        case EventType::MouseUp: {
            bool was = dragging_;
            pressing_ = dragging_ = false;
            return was;
        }
        default:
            return false;
    }
}

// Seen before the rows: the wheel and drags scroll even over buttons, which take the mouse.
bool ScrollList::intercept(const Event& e) {
    if (e.type == EventType::Wheel) {
        if (!hit(e.pos)) return false;
        set_scroll(scroll_ - e.wheel * wheel_step_);
        return true;
    }
    return _drag(e);
}

bool ScrollList::handle_event(const Event& e) {
    if (e.type == EventType::MouseDown) {
        // A press on the list itself (no child took it) may start a drag as well.
        _drag(e);
        return hit(e.pos);
    }
    return _drag(e);
}

void ScrollList::draw_self(Canvas&) const {}

void ScrollList::draw_over(Canvas& canvas) const {
    if (max_scroll() <= 0) return;
    Rect r = global_rect();
    float track = r.h - 4;
    // With a height of 200 and content of 800 the track is 196 and the thumb 49. The minimum of 24
    // keeps it visible in long lists.
    float thumb = std::max(24.f, track * r.h / content_h_);
    float y = r.y + 2 + (track - thumb) * (scroll_ / max_scroll());
    canvas.fill_rect({r.x + r.w - BAR_W - 1, r.y + 2, BAR_W, track}, shade({255, 255, 255, 30}), BAR_W / 2);
    canvas.fill_rect({r.x + r.w - BAR_W - 1, y, BAR_W, thumb}, shade({255, 214, 107, 170}), BAR_W / 2);
}

}  // namespace ui
