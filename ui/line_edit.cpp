/*
 * Keeps one line of UTF-8 text with a caret counted in characters, and turns events into edits of
 * it. Typed text and erasing keys change the string through byte offsets, then report to the
 * listener; cursor keys and clicks move only the caret. Drawing settles the horizontal scroll from
 * the caret, and a click uses that same scroll to find the character under it. The caret has to
 * stay between 0 and the character count.
 */
#include "ui/line_edit.h"

#include <algorithm>
#include <cmath>

#include "ui/text_measure.h"
#include "ui/utf8.h"

namespace ui {

using engine::Key;

LineEdit::LineEdit(std::string placeholder, float font_size)
    : placeholder_(std::move(placeholder)), font_size_(font_size) {
    set_mouse_filter(MouseFilter::Stop);
}

// Measuring and drawing share this style, so caret positions match the drawn glyphs.
engine::TextStyle LineEdit::_text_style() const {
    engine::TextStyle s;
    s.size = font_size_;
    s.color = style_.text;
    return s;
}

void LineEdit::set_text(std::string_view text, bool notify) {
    std::string clean = utf8::sanitize_line(text);
    if (max_length_ > 0) clean = std::string(utf8::prefix(clean, max_length_));
    // Compared after cleaning and cutting, so input that ends up as the same text notifies nobody.
    bool changed = clean != text_;
    text_ = std::move(clean);
    caret_ = utf8::length(text_);
    if (changed && notify) _changed();
}

// Shortens silently: on_text_changed does not run, and a caret beyond the cut moves to the new
// end.
void LineEdit::set_max_length(size_t n) {
    max_length_ = n;
    if (n > 0 && utf8::length(text_) > n) {
        text_ = std::string(utf8::prefix(text_, n));
        caret_ = std::min(caret_, n);
    }
}

void LineEdit::set_caret(size_t c) {
    caret_ = std::min(c, utf8::length(text_));
}

bool LineEdit::caret_shown() const {
    // The fraction of blink_ decides: 1.2 shows the caret, 1.7 hides it. Setting blink_ to 0
    // therefore shows it at once.
    return has_focus() && std::fmod(blink_, 1.0) < 0.5;
}

void LineEdit::on_update(double dt) {
    blink_ += dt;
}

void LineEdit::_changed() {
    blink_ = 0;
    // Runs last, once text_ and caret_ agree, since the listener may read the field.
    if (on_text_changed) on_text_changed(text_);
}

void LineEdit::_insert(std::string_view typed) {
    std::string clean = utf8::sanitize_line(typed);
    if (max_length_ > 0) {
        size_t have = utf8::length(text_);
        // The comparison comes first because the unsigned subtraction would wrap. With a limit of
        // 10 and 8 characters present, typing "abcd" inserts "ab".
        size_t room = have >= max_length_ ? 0 : max_length_ - have;
        clean = std::string(utf8::prefix(clean, room));
    }
    if (clean.empty()) return;
    // The caret counts characters but insert wants bytes: in "äb", caret 1 is byte 2.
    text_.insert(utf8::offset_of(text_, caret_), clean);
    caret_ += utf8::length(clean);
    _changed();
}

void LineEdit::_erase(size_t from, size_t to) {
    size_t a = utf8::offset_of(text_, from), b = utf8::offset_of(text_, to);
    if (a >= b) return;
    text_.erase(a, b - a);
    // Fits both erasing keys: at caret 3, Backspace removes [2, 3) and leaves 2, Delete removes
    // [3, 4) and leaves 3.
    caret_ = from;
    _changed();
}

size_t LineEdit::_caret_at(float x) const {
    engine::TextStyle s = _text_style();
    // Undoes the shift used in drawing: field at 100, padding 10, scroll 30, so a click at 150 is
    // 70 into the text.
    float local = x - global_rect().x - style_.padding + scroll_;
    size_t n = utf8::length(text_), best = 0;
    // Starts with the place before the first character, which also answers clicks left of the
    // text.
    float best_d = std::abs(local);
    for (size_t i = 1; i <= n; ++i) {
        float w = measure_text(utf8::prefix(text_, i), s).x;
        float d = std::abs(local - w);
        if (d < best_d) {
            best_d = d;
            best = i;
        }
    }
    return best;
}

namespace {
LineEdit::Handover& handover() {
    static LineEdit::Handover h;
    return h;
}
}  // namespace

void LineEdit::set_handover(Handover h) {
    handover() = std::move(h);
}

bool LineEdit::has_handover() {
    return static_cast<bool>(handover());
}

bool LineEdit::hands_focus_over() {
    // A copy: the hand-over may replace itself while it runs.
    Handover h = handover();
    // An empty function must be tested first, as calling it would throw.
    return h && h(*this);
}

void LineEdit::focus_changed(bool focused) {
    blink_ = 0;
    if (!focused) scroll_ = 0;
}

bool LineEdit::handle_event(const Event& e) {
    switch (e.type) {
        case EventType::MouseDown:
            if (!hit(e.pos)) {
                if (has_focus()) release_focus();
                // Not taken, so the press still reaches whatever lies there.
                return false;
            }
            if (e.button == engine::MouseButton::Left) {
                if (!has_focus()) grab_focus();
                caret_ = _caret_at(e.pos.x);
                blink_ = 0;
            }
            return true;
        case EventType::TextInput:
            if (!has_focus()) return false;
            _insert(e.text);
            return true;
        case EventType::KeyUp: {
            int k = static_cast<int>(e.key);
            // Same range as the KeyDown fallback, so both halves of a printable key stay here.
            return has_focus() && k >= 32 && k < 127;
        }
        case EventType::KeyDown: {
            if (!has_focus()) return false;
            size_t n = utf8::length(text_);
            blink_ = 0;
            switch (e.key) {
                case Key::Backspace:
                    if (caret_ > 0) _erase(caret_ - 1, caret_);
                    return true;
                case Key::Delete:
                    if (caret_ < n) _erase(caret_, caret_ + 1);
                    return true;
                case Key::Left:
                    caret_ = caret_ > 0 ? caret_ - 1 : 0;
                    return true;
                case Key::Right:
                    caret_ = std::min(n, caret_ + 1);
                    return true;
                case Key::Home:
                    caret_ = 0;
                    return true;
                case Key::End:
                    caret_ = n;
                    return true;
                case Key::Enter:
                    // A held Enter submits once; its repeats are still swallowed.
                    if (!e.repeat && on_submitted) on_submitted(text_);
                    return true;
                default: {
                    // Printable keys type through TextInput; the key itself stays here.
                    int k = static_cast<int>(e.key);
                    return k >= 32 && k < 127;
                }
            }
        }
        default:
            return false;
    }
}

Vec2 LineEdit::content_min_size() const {
    // Independent of the text, so typing never resizes the field: size 18 with padding 10 gives 74
    // by 33.6.
    return {font_size_ * 3 + 2 * style_.padding, font_size_ * 1.2f + 2 * 6};
}

void LineEdit::draw_self(Canvas& canvas) const {
    Rect r = global_rect();
    bool off = !enabled_in_tree();
    canvas.fill_rect(r, shade(off ? style_.fill.with_alpha(0.5f) : style_.fill), style_.radius);
    canvas.stroke_rect(r, shade(has_focus() ? style_.border_focus : style_.border), has_focus() ? 2.f : 1.f,
                       style_.radius);
    engine::TextStyle s = _text_style();
    // A fixed sample keeps the baseline steady whatever is typed, even with no text.
    float line_h = measure_text("Ag", s).y;
    float inner_w = std::max(0.f, r.w - 2 * style_.padding);
    float y = r.y + (r.h - line_h) / 2;
    float caret_x = measure_text(utf8::prefix(text_, caret_), s).x;
    // Shift the text so the caret stays inside the field.
    if (caret_x - scroll_ > inner_w) scroll_ = caret_x - inner_w;
    // Scrolls back when the caret moves left of the view: scroll 60 with the caret at 40 becomes
    // 40.
    if (caret_x - scroll_ < 0) scroll_ = caret_x;
    // One extra pixel on each side leaves room for the 2-wide caret at the edges.
    canvas.push_clip({r.x + style_.padding - 1, r.y, inner_w + 2, r.h});
    float x = r.x + style_.padding - scroll_;
    if (text_.empty() && !placeholder_.empty()) {
        engine::TextStyle p = s;
        p.color = shade(style_.placeholder);
        canvas.text(placeholder_, {r.x + style_.padding, y}, p);
    } else {
        s.color = shade(off ? style_.placeholder : style_.text);
        canvas.text(text_, {x, y}, s);
    }
    if (caret_shown()) canvas.line({x + caret_x, y}, {x + caret_x, y + line_h}, shade(style_.caret), 2);
    canvas.pop_clip();
}

}  // namespace ui
