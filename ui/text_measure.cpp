#include "ui/text_measure.h"

#include <algorithm>

#include "ui/utf8.h"

namespace ui {
namespace {
engine::Canvas* g_canvas = nullptr;

engine::Vec2 estimate(std::string_view s, const engine::TextStyle& style) {
    float char_w = style.size * 0.55f, line_h = style.size * style.line_spacing;
    float widest = 0, width = 0;
    int lines = 1;
    size_t start = 0;
    while (true) {
        size_t end = s.find('\n', start);
        std::string_view line = s.substr(start, end == std::string_view::npos ? s.npos : end - start);
        width = static_cast<float>(utf8::length(line)) * char_w;
        if (style.wrap_width > 0 && width > style.wrap_width) {
            int extra = static_cast<int>(width / style.wrap_width);
            lines += extra;
            width = style.wrap_width;
        }
        widest = std::max(widest, width);
        if (end == std::string_view::npos) break;
        ++lines;
        start = end + 1;
    }
    return {widest, line_h * static_cast<float>(lines)};
}
}  // namespace

void set_text_canvas(engine::Canvas* canvas) { g_canvas = canvas; }
engine::Canvas* text_canvas() { return g_canvas; }

engine::Vec2 measure_text(std::string_view utf8, const engine::TextStyle& style) {
    if (g_canvas) return g_canvas->measure_text(utf8, style);
    return estimate(utf8, style);
}

}  // namespace ui
