/*
 * Keeps a whole number within bounds and on a step grid, and shows it in a text field between
 * typing and button presses. Typed text goes through parse_whole, and the buttons and setters pass
 * numbers; all of them meet in _apply, which fits the value, refreshes the field and reports a
 * change. While the field has the focus it holds the bare number, otherwise the number with its
 * suffix.
 */
#include "ui/spin_box.h"

#include <algorithm>

namespace ui {

namespace {
int digit_count(int64_t v) {
    // Negating as unsigned also works for INT64_MIN, whose positive value does not fit int64_t.
    uint64_t u = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    int n = 1;
    while (u >= 10) {
        u /= 10;
        ++n;
    }
    return n;
}
}  // namespace

int64_t parse_whole(std::string_view text, int64_t min, int64_t max) {
    if (max < min) std::swap(min, max);
    const int limit = std::max(digit_count(min), digit_count(max));  // at most 19
    bool negative = false, any = false, beyond = false;
    int digits = 0;
    uint64_t v = 0;  // 19 digits always fit unsigned; the sign and range are applied after
    for (char ch : text) {
        if (ch == '.') break;
        if (ch == '-' && !any) {
            negative = true;
            continue;
        }
        if (ch < '0' || ch > '9') continue;
        any = true;
        if (v == 0 && ch == '0') continue;  // leading zeros do not count
        // With bounds 0 and 100 the limit is three digits, so the fourth digit of "1000" already
        // settles the answer as 100. "0007" still reads as 7.
        if (digits == limit) {
            beyond = true;
            break;
        }
        v = v * 10 + static_cast<uint64_t>(ch - '0');
        ++digits;
    }
    if (!any) return min;
    constexpr uint64_t most = static_cast<uint64_t>(INT64_MAX);
    // The negative side reaches one further than the positive one, so the exact text of INT64_MIN
    // is accepted.
    if (beyond || v > most + (negative ? 1 : 0)) return negative ? min : max;
    int64_t r = negative ? static_cast<int64_t>(0 - v) : static_cast<int64_t>(v);
    return std::clamp(r, min, max);
}

class SpinBox::Field : public LineEdit {
public:
    Field(SpinBox& owner, float font_size) : LineEdit({}, font_size), owner_(owner) {}

protected:
    void focus_changed(bool focused) override {
        LineEdit::focus_changed(focused);
        if (focused) {
            // While typing, the field holds the bare number.
            set_text(std::to_string(owner_.value_));
        } else {
            owner_.enter_text(text());
        }
    }
    // A prompt starts from the bare number and its answer is read as typed and confirmed.
    std::string entry_value() const override { return std::to_string(owner_.value_); }
    void take_entry(std::string_view t) override { owner_.enter_text(t); }

private:
    SpinBox& owner_;
};

SpinBox::SpinBox(int64_t min, int64_t max, int64_t step, float font_size)
    : min_(std::min(min, max)), max_(std::max(min, max)), step_(std::max<int64_t>(1, step)), value_(min_) {
    set_mouse_filter(MouseFilter::Stop);
    field_ = &add<Field>(*this, font_size);
    field_->set_max_length(24);
    field_->on_submitted = [this](const std::string& t) {
        enter_text(t);
        // _show_value leaves a focused field alone, so after Enter the accepted number is written
        // here directly; otherwise the raw text would stay.
        field_->set_text(std::to_string(value_));
    };
    minus_ = &add<Button>("-", font_size);
    plus_ = &add<Button>("+", font_size);
    for (Button* b : {minus_, plus_}) b->style().padding = {4, 4};
    minus_->on_pressed = [this] { _apply(value_ - step_); };
    plus_->on_pressed = [this] { _apply(value_ + step_); };
    _show_value();
}

// Rounds to the nearest step from min_. With min 10 and step 25, 30 is 20 above the minimum: (20 +
// 12) / 25 gives 1 step, hence 35. The second clamp is for a maximum off the grid: from 0 to 80 in
// steps of 30, 80 rounds to 90 and comes back to 80.
int64_t SpinBox::_fit(int64_t v) const {
    v = std::clamp(v, min_, max_);
    int64_t from_min = v - min_;
    int64_t snapped = min_ + (from_min + step_ / 2) / step_ * step_;
    return std::clamp(snapped, min_, max_);
}

void SpinBox::_show_value() {
    if (field_->has_focus()) return;  // never under the fingers of someone typing
    std::string t = std::to_string(value_);
    if (!suffix_.empty()) t += suffix_.front() == ' ' ? suffix_ : " " + suffix_;
    field_->set_text(t);
}

void SpinBox::_apply(int64_t v) {
    int64_t old = value_;
    value_ = _fit(v);
    _show_value();
    // The callback runs last and only on a real change, so it sees the new value in place.
    if (value_ != old && on_value_changed) on_value_changed(value_);
}

void SpinBox::set_value(int64_t v) {
    _apply(v);
}

void SpinBox::set_range(int64_t min, int64_t max) {
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    _apply(value_);
}

void SpinBox::set_step(int64_t step) {
    step_ = std::max<int64_t>(1, step);
    _apply(value_);
}

void SpinBox::set_suffix(std::string s) {
    suffix_ = std::move(s);
    _show_value();
}

void SpinBox::enter_text(std::string_view text) {
    _apply(parse_whole(text, min_, max_));
}

Vec2 SpinBox::content_min_size() const {
    Vec2 f = field_->min_size();
    float side = f.y;
    return {f.x + 2 * side + 8, side};
}

void SpinBox::layout() {
    Vec2 s = size();
    float side = s.y;
    // The buttons are squares of the box's height with gaps of 4. At 200 by 30 the field gets 132,
    // minus starts at 136 and plus at 170, ending at 200.
    float field_w = std::max(0.f, s.x - 2 * side - 8);
    field_->set_rect({0, 0, field_w, s.y});
    minus_->set_rect({field_w + 4, 0, side, side});
    plus_->set_rect({field_w + 8 + side, 0, side, side});
}

}  // namespace ui
