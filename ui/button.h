#pragma once
// Push buttons. on_pressed fires when the left button is released inside after a press
// inside. Buttons take no keyboard focus unless asked (set_focus_on_click); a focused
// button is pressed with Enter or Space.
#include <functional>
#include <string>

#include "ui/widget.h"

namespace ui {

enum class ButtonState { Normal, Hover, Pressed, Disabled };

struct ButtonStyle {
    Color normal{58, 52, 120, 255};
    Color hover{78, 70, 156, 255};
    Color pressed{40, 34, 92, 255};
    Color disabled{60, 60, 72, 255};
    Color text{255, 255, 255, 255};
    Color text_disabled{150, 150, 162, 255};
    Color border{255, 214, 107, 110};
    float border_width = 1;
    float radius = 8;
    Vec2 padding{14, 8};
};

class Button : public Widget {
public:
    explicit Button(std::string caption = {}, float font_size = 18);

    void set_caption(std::string c) { caption_ = std::move(c); }
    const std::string& caption() const { return caption_; }
    void set_font_size(float s) { font_size_ = s; }
    float font_size() const { return font_size_; }
    ButtonStyle& style() { return style_; }
    const ButtonStyle& style() const { return style_; }
    // Same background for every state but disabled, e.g. a button "in a colour of its own".
    void set_color(Color c);
    void set_disabled(bool d) { set_enabled(!d); }
    bool disabled() const { return !enabled(); }
    // Resize to the caption now (and at every layout while fit_caption is on).
    void fit();
    void set_fit_caption(bool f) { fit_caption_ = f; }
    void set_focus_on_click(bool f) { focus_on_click_ = f; }
    ButtonState state() const;
    // Presses as if clicked (when enabled).
    void press();

    std::function<void()> on_pressed;
    // Called for every press of every enabled button before its own action: the game's click.
    static inline std::function<void()> press_feedback;

protected:
    void draw_self(Canvas& canvas) const override;
    bool handle_event(const Event& e) override;
    void on_press_cancelled() override { pressed_ = false; }
    void layout() override;
    Vec2 content_min_size() const override;
    // Buttons drawing something other than a caption change these two.
    virtual void draw_face(Canvas& canvas, Rect r, ButtonState s) const;
    virtual Vec2 face_size() const;

private:
    std::string caption_;
    float font_size_;
    ButtonStyle style_;
    bool pressed_ = false;
    bool fit_caption_ = false;
    bool focus_on_click_ = false;
};

// A button showing a picture from the resource pack, kept in proportion and centred in its
// rectangle; hover brightens it, pressing darkens it, disabled greys it.
class PictureButton : public Button {
public:
    explicit PictureButton(std::string picture = {});
    void set_picture(std::string p) { picture_ = std::move(p); }
    const std::string& picture() const { return picture_; }
    void set_background(bool b) { background_ = b; }
    // Where the picture lands inside the rectangle r for a picture of the given size.
    static Rect fitted(Rect r, Vec2 picture_size);

protected:
    void draw_face(Canvas& canvas, Rect r, ButtonState s) const override;
    Vec2 face_size() const override { return {0, 0}; }

private:
    std::string picture_;
    bool background_ = false;
};

}  // namespace ui
