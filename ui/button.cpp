/*
 * Turns mouse and key input into one action call and draws a face for the button's current state.
 * A left press inside arms pressed_; a release inside, or Enter or Space while focused, goes
 * through press(), which checks that the button is enabled before calling on_pressed. Drawing
 * works out the state afresh and hands it to the virtual draw_face(), which the picture variant
 * overrides to fit an image into the rectangle.
 */
#include "ui/button.h"

#include <algorithm>

#include "ui/text_measure.h"

namespace ui {

Button::Button(std::string caption, float font_size) : caption_(std::move(caption)), font_size_(font_size) {
    set_mouse_filter(MouseFilter::Stop);
}

void Button::set_color(Color c) {
    style_.normal = c;
    auto lift = [](Color k, int d) {
        // The sum is clamped as an int before narrowing, so channels stop at the limits instead of
        // wrapping: 250 + 24 gives 255, 10 - 24 gives 0.
        auto ch = [&](uint8_t v) { return static_cast<uint8_t>(std::clamp(v + d, 0, 255)); };
        return Color{ch(k.r), ch(k.g), ch(k.b), k.a};
    };
    style_.hover = lift(c, 24);
    style_.pressed = lift(c, -24);
}

ButtonState Button::state() const {
    if (!enabled_in_tree()) return ButtonState::Disabled;
    // While held, moving off the button changes the look from Pressed to Hover, and moving back
    // restores it.
    if (pressed_ && hovered()) return ButtonState::Pressed;
    if (hovered() || pressed_) return ButtonState::Hover;
    return ButtonState::Normal;
}

Vec2 Button::face_size() const {
    if (caption_.empty()) return {0, 0};
    engine::TextStyle s;
    s.size = font_size_;
    return measure_text(caption_, s);
}

Vec2 Button::content_min_size() const {
    Vec2 f = face_size();
    return {f.x + 2 * style_.padding.x, f.y + 2 * style_.padding.y};
}

void Button::fit() {
    set_size(content_min_size());
}

void Button::layout() {
    if (fit_caption_) {
        Vec2 m = min_size();
        set_size(m);
    }
}

void Button::press() {
    // Without an action the click feedback stays silent too.
    if (!enabled_in_tree() || !on_pressed) return;
    if (press_feedback) press_feedback();
    on_pressed();  // may destroy this button: nothing after it
}

bool Button::handle_event(const Event& e) {
    switch (e.type) {
        case EventType::MouseDown:
            if (e.button != engine::MouseButton::Left || !hit(e.pos)) return false;
            pressed_ = true;
            if (focus_on_click_) grab_focus();
            return true;
        case EventType::MouseUp: {
            if (e.button != engine::MouseButton::Left || !pressed_) return false;
            // Cleared even when the release is outside, and before press(), since the button may
            // be gone afterwards.
            pressed_ = false;
            if (hit(e.pos)) press();  // may destroy this button: nothing after it
            return true;
        }
        case EventType::KeyDown:
            // Key repeats are ignored so that holding the key fires once.
            if (has_focus() && !e.repeat && (e.key == engine::Key::Enter || e.key == engine::Key::Space)) {
                press();
                return true;
            }
            return false;
        default:
            return false;
    }
}

void Button::draw_self(Canvas& canvas) const {
    draw_face(canvas, global_rect(), state());
}

void Button::draw_face(Canvas& canvas, Rect r, ButtonState s) const {
    Color bg = s == ButtonState::Disabled  ? style_.disabled
               : s == ButtonState::Pressed ? style_.pressed
               : s == ButtonState::Hover   ? style_.hover
                                           : style_.normal;
    canvas.fill_rect(r, shade(bg), style_.radius);
    if (style_.border_width > 0 && style_.border.a > 0)
        canvas.stroke_rect(r, shade(style_.border), style_.border_width, style_.radius);
    if (has_focus())
        canvas.stroke_rect({r.x - 2, r.y - 2, r.w + 4, r.h + 4}, shade({255, 214, 107, 255}), 2, style_.radius + 2);
    if (caption_.empty()) return;
    engine::TextStyle ts;
    ts.size = font_size_;
    ts.color = shade(s == ButtonState::Disabled ? style_.text_disabled : style_.text);
    ts.align = engine::Align::Center;
    Vec2 m = measure_text(caption_, ts);
    float dy = s == ButtonState::Pressed ? 1 : 0;
    canvas.text(caption_, {r.x + r.w / 2, r.y + (r.h - m.y) / 2 + dy}, ts);
}

PictureButton::PictureButton(std::string picture) : picture_(std::move(picture)) {
    // With zero padding and a zero face_size(), the content minimum is 0 by 0 whatever the
    // picture's size.
    style().padding = {0, 0};
}

Rect PictureButton::fitted(Rect r, Vec2 pic) {
    if (pic.x <= 0 || pic.y <= 0 || r.w <= 0 || r.h <= 0) return {r.x + r.w / 2, r.y + r.h / 2, 0, 0};
    // The smaller ratio keeps the whole picture inside: 200 by 200 in a 100 by 50 rectangle scales
    // by 0.25 to 50 by 50, offset 25 across. Small pictures are enlarged.
    float scale = std::min(r.w / pic.x, r.h / pic.y);
    float w = pic.x * scale, h = pic.y * scale;
    return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}

void PictureButton::draw_face(Canvas& canvas, Rect r, ButtonState s) const {
    if (background_) Button::draw_face(canvas, r, s);
    if (picture_.empty()) return;
    Vec2 pic = canvas.image_size(picture_);
    Rect f = fitted(r, pic);
    // An image without a size gets zero width from fitted(), so this also guards the divisions by
    // pic below.
    if (f.w <= 0) return;
    engine::ImageDraw how;
    how.pos = f.pos();
    how.scale = {f.w / pic.x, f.h / pic.y};
    Color tint = s == ButtonState::Disabled  ? Color{110, 110, 110, 200}
                 : s == ButtonState::Pressed ? Color{190, 190, 190, 255}
                 : s == ButtonState::Hover   ? Color{255, 255, 255, 255}
                                             : Color{232, 232, 232, 255};
    Color shaded = shade(tint);
    // Alpha is passed on through opacity alone, so the tint itself stays opaque.
    how.tint = {shaded.r, shaded.g, shaded.b, 255};
    how.opacity = shaded.a / 255.f;
    canvas.image(picture_, how);
}

}  // namespace ui
