/*
 * Records rectangles, images, lines and text in one list in call order, and measures text by
 * arithmetic instead of a font, so a test can compare positions and sizes exactly. Drawing text
 * goes through the same measurement that layout uses, so a recorded text box agrees with the
 * layout. MeasureWith registers such a canvas with the toolkit while it lives, and the builders at
 * the end make the input events that tests feed to a layer stack.
 */
#pragma once
// A canvas for widget tests that records what is drawn and measures text with a fixed width
// per character (10 px at any size), so layout results are exact numbers.
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/input.h"
#include "ui/text_measure.h"
#include "ui/utf8.h"

namespace ui_test {

struct Drawn {
    std::string what;  // "rect", "text", "image", ...
    engine::Rect rect{};
    engine::Color color{};
    // The string for text, the path for an image, empty for shapes.
    std::string text;
};

class FakeCanvas : public engine::Canvas {
public:
    static constexpr float CHAR_W = 10;
    std::vector<Drawn> drawn;
    // Back at zero once each push_clip has had its pop_clip.
    int clip_depth = 0;

    engine::Vec2 image_size(const std::string& path) override {
        return path.empty() ? engine::Vec2{} : engine::Vec2{40, 20};
    }
    void image(const std::string& path, const engine::ImageDraw& how) override {
        drawn.push_back({"image", {how.pos.x, how.pos.y, 40 * how.scale.x, 20 * how.scale.y}, how.tint, path});
    }
    void fill_rect(engine::Rect r, engine::Color c, float) override { drawn.push_back({"rect", r, c, {}}); }
    void stroke_rect(engine::Rect r, engine::Color c, float, float) override { drawn.push_back({"stroke", r, c, {}}); }
    void fill_circle(engine::Vec2, float, engine::Color) override {}
    void stroke_circle(engine::Vec2, float, engine::Color, float) override {}
    void arc(engine::Vec2, float, float, float, engine::Color, float) override {}
    void fill_pie(engine::Vec2, float, float, float, engine::Color) override {}
    void fill_polygon(std::span<const engine::Vec2>, engine::Color) override {}
    void line(engine::Vec2 a, engine::Vec2 b, engine::Color c, float) override {
        // Kept as start and signed extent: a line from (10, 10) to (4, 30) becomes {10, 10, -6,
        // 20}.
        drawn.push_back({"line", {a.x, a.y, b.x - a.x, b.y - a.y}, c, {}});
    }
    void dashed_line(engine::Vec2, engine::Vec2, engine::Color, float, float, float) override {}
    void text(std::string_view s, engine::Vec2 pos, const engine::TextStyle& st) override {
        engine::Vec2 m = measure_text(s, st);
        drawn.push_back({"text", {pos.x, pos.y, m.x, m.y}, st.color, std::string(s)});
    }
    // Greedy word wrap with CHAR_W per code point; each line is size * line_spacing high.
    engine::Vec2 measure_text(std::string_view s, const engine::TextStyle& st) override {
        float line_h = st.size * st.line_spacing, widest = 0, width = 0;
        int lines = 1;
        std::string word;
        auto flush = [&] {
            float w = static_cast<float>(ui::utf8::length(word)) * CHAR_W;
            // The space is charged to the word after it, so leading spaces and a single trailing
            // one add no width.
            float with_space = width > 0 ? width + CHAR_W + w : w;
            // Only a line that already has width breaks, so a word wider than wrap_width stays
            // whole. With wrap_width 50, "aa bb cc" reaches 20, then exactly 50, and cc would make
            // it 80: the result is 50 wide on two lines.
            if (st.wrap_width > 0 && width > 0 && with_space > st.wrap_width) {
                widest = std::max(widest, width);
                ++lines;
                width = w;
            } else {
                width = with_space;
            }
            word.clear();
        };
        // The extra step at s.size() flushes the last word; that check comes first so s[i] is not
        // read past the end. An empty string still counts as one line.
        for (size_t i = 0; i <= s.size(); ++i) {
            if (i == s.size() || s[i] == ' ' || s[i] == '\n') {
                if (!word.empty() || (i < s.size() && s[i] == ' ')) flush();
                if (i < s.size() && s[i] == '\n') {
                    widest = std::max(widest, width);
                    width = 0;
                    ++lines;
                }
            } else {
                word += s[i];
            }
        }
        widest = std::max(widest, width);
        return {widest, line_h * static_cast<float>(lines)};
    }
    void push_clip(engine::Rect) override { ++clip_depth; }
    void pop_clip() override { --clip_depth; }
    // Offsets are ignored, so recorded positions are the ones passed to the draw call.
    void push_offset(engine::Vec2) override {}
    void pop_offset() override {}

    // Returns the first match; the pointer goes stale once drawn grows or is cleared.
    const Drawn* find_text(const std::string& t) const {
        for (const auto& d : drawn)
            if (d.what == "text" && d.text == t) return &d;
        return nullptr;
    }
};

// Installs a fake canvas as the toolkit's text measurer for the life of a test.
struct MeasureWith {
    FakeCanvas canvas;
    MeasureWith() { ui::set_text_canvas(&canvas); }
    // Runs before the canvas member is destroyed, so the toolkit is not left with a dangling
    // pointer.
    ~MeasureWith() { ui::set_text_canvas(nullptr); }
};

inline engine::Event mouse(engine::EventType t, float x, float y) {
    engine::Event e;
    e.type = t;
    e.pos = {x, y};
    e.button = engine::MouseButton::Left;
    if (t == engine::EventType::MouseDown) e.held = engine::button_bit(engine::MouseButton::Left);
    return e;
}
inline engine::Event key(engine::Key k, engine::EventType t = engine::EventType::KeyDown) {
    engine::Event e;
    e.type = t;
    e.key = k;
    return e;
}
inline engine::Event typed(std::string s) {
    engine::Event e;
    e.type = engine::EventType::TextInput;
    e.text = std::move(s);
    return e;
}

}  // namespace ui_test
