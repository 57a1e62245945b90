#pragma once
// A field for whole numbers with bounds, a step, a suffix ("1580 Taler") and - / + buttons.
// Typed text is read when Enter is pressed or the field loses the focus (parse_whole).
#include <cstdint>
#include <functional>
#include <string>

#include "ui/button.h"
#include "ui/line_edit.h"

namespace ui {

// Reads a typed whole number: digits, with a minus before the first digit; other characters
// are skipped and reading stops at the first full stop. No digit at all gives the minimum.
// Only as many digits are read as the bounds can have, so a long string cannot overflow: a
// longer number lies beyond the bounds and becomes the bound on its side.
int64_t parse_whole(std::string_view text, int64_t min, int64_t max);

class SpinBox : public Widget {
public:
    SpinBox(int64_t min = 0, int64_t max = 100, int64_t step = 1, float font_size = 18);

    int64_t value() const { return value_; }
    // Snapped to the step (counted from the minimum) and held within the bounds.
    void set_value(int64_t v);
    void set_range(int64_t min, int64_t max);
    void set_min(int64_t min) { set_range(min, max_); }
    void set_max(int64_t max) { set_range(min_, max); }
    int64_t min() const { return min_; }
    int64_t max() const { return max_; }
    void set_step(int64_t step);
    int64_t step() const { return step_; }
    void set_suffix(std::string s);
    const std::string& suffix() const { return suffix_; }
    // Takes text as if typed and confirmed (e.g. the answer of a page prompt).
    void enter_text(std::string_view text);
    // The text part, for hooking up other ways of typing.
    LineEdit& field() { return *field_; }
    Button& minus_button() { return *minus_; }
    Button& plus_button() { return *plus_; }

    std::function<void(int64_t)> on_value_changed;

protected:
    void layout() override;
    Vec2 content_min_size() const override;

private:
    class Field;
    void _show_value();
    void _apply(int64_t v);
    int64_t _fit(int64_t v) const;

    int64_t min_, max_, step_, value_;
    std::string suffix_;
    LineEdit* field_;
    Button* minus_;
    Button* plus_;
};

}  // namespace ui
