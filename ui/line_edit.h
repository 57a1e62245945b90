#pragma once
// A single-line text field. It takes the keyboard focus when clicked and loses it when the
// press lands elsewhere. Text arrives as TextInput events (UTF-8, so umlauts type as they
// should); the maximum length counts characters, not bytes. Enter submits.
#include <functional>
#include <memory>
#include <string>

#include "ui/widget.h"

namespace ui {

struct LineEditStyle {
    Color fill{14, 16, 40, 255};
    Color border{120, 120, 180, 255};
    Color border_focus{255, 214, 107, 255};
    Color text{255, 255, 255, 255};
    Color placeholder{136, 144, 176, 255};
    Color caret{255, 214, 107, 255};
    float radius = 6;
    float padding = 10;
};

class LineEdit : public Widget {
public:
    explicit LineEdit(std::string placeholder = {}, float font_size = 18);

    const std::string& text() const { return text_; }
    // Replaces the text (cleaned and cut to the maximum length) and puts the caret at its end.
    // With notify the listeners hear of it as if it had been typed.
    void set_text(std::string_view text, bool notify = false);
    void set_placeholder(std::string p) { placeholder_ = std::move(p); }
    const std::string& placeholder() const { return placeholder_; }
    // Maximum number of characters; 0 means no limit.
    void set_max_length(size_t n);
    size_t max_length() const { return max_length_; }
    size_t caret() const { return caret_; }  // in characters
    void set_caret(size_t c);
    void set_font_size(float s) { font_size_ = s; }
    LineEditStyle& style() { return style_; }
    bool takes_text() const override { return true; }
    // Whether the blinking caret is in its shown half.
    bool caret_shown() const;

    std::function<void(const std::string&)> on_text_changed;
    std::function<void(const std::string&)> on_submitted;

    // Typing somewhere else: while a hand-over is installed, a field that would gain the focus
    // asks it instead; when it answers true the field stays unfocused and the hand-over later
    // feeds the typed text back through take_entry(). One hand-over for every field.
    using Handover = std::function<bool(LineEdit&)>;
    static void set_handover(Handover h);
    static bool has_handover();
    // The key of the title a hand-over shows for this field ("" leaves it to the hand-over).
    void set_entry_title(std::string key) { entry_title_ = std::move(key); }
    const std::string& entry_title() const { return entry_title_; }
    // The text a hand-over starts from, and how its answer arrives: as if typed and confirmed.
    virtual std::string entry_value() const { return text_; }
    virtual void take_entry(std::string_view text) { set_text(text, true); }
    // Expires with the field, for whoever answers it later.
    std::weak_ptr<void> life() const { return life_; }

protected:
    void on_update(double dt) override;
    void draw_self(Canvas& canvas) const override;
    bool handle_event(const Event& e) override;
    Vec2 content_min_size() const override;
    void focus_changed(bool focused) override;
    bool hands_focus_over() override;

private:
    engine::TextStyle _text_style() const;
    void _insert(std::string_view typed);
    void _erase(size_t from, size_t to);  // characters [from, to)
    void _changed();
    size_t _caret_at(float x) const;

    std::string text_;
    std::string placeholder_;
    size_t max_length_ = 0;
    size_t caret_ = 0;
    float font_size_;
    LineEditStyle style_;
    double blink_ = 0;
    mutable float scroll_ = 0;
    std::string entry_title_;
    std::shared_ptr<char> life_ = std::make_shared<char>(
        0);  // how far the text is shifted left so the caret stays in view
};

}  // namespace ui
