/*
 * Measures text for layout, through the canvas when one is set and by a rough estimate otherwise.
 * Answers from the canvas are cached by text and style; set_text_canvas empties that cache when
 * the canvas changes, as the sizes belong to the old one.
 */
#include "ui/text_measure.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

#include "ui/utf8.h"

namespace ui {
namespace {
engine::Canvas* g_canvas = nullptr;

// Layout asks for the same captions many times a frame; measuring goes to the font engine,
// so answers are kept (only the style fields that change a size are part of the key).
std::unordered_map<std::string, engine::Vec2>& cache() {
    static std::unordered_map<std::string, engine::Vec2> c;
    return c;
}
constexpr size_t CACHE_MAX = 8192;

std::string cache_key(std::string_view s, const engine::TextStyle& st) {
    std::string k;
    k.reserve(s.size() + 16);
    float nums[] = {st.size, st.wrap_width, st.line_spacing};
    // The style comes first and has a fixed length, so the text behind it cannot be mistaken for
    // part of it.
    k.append(reinterpret_cast<const char*>(nums), sizeof nums);
    k.push_back(static_cast<char>(st.font));
    k.push_back(st.bold ? 1 : 0);
    k.append(s);
    return k;
}

engine::Vec2 estimate(std::string_view s, const engine::TextStyle& style) {
    float char_w = style.size * 0.55f, line_h = style.size * style.line_spacing;
    float widest = 0, width = 0;
    int lines = 1;
    size_t start = 0;
    while (true) {
        size_t end = s.find('\n', start);
        std::string_view line = s.substr(start, end == std::string_view::npos ? s.npos : end - start);
        width = static_cast<float>(utf8::length(line)) * char_w;
        // At size 20 a character counts as 11 wide, so five make 55; with a wrap width of 50 that
        // adds one line and the width becomes 50.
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

void set_text_canvas(engine::Canvas* canvas) {
    if (canvas != g_canvas) cache().clear();
    g_canvas = canvas;
}
engine::Canvas* text_canvas() {
    return g_canvas;
}

engine::Vec2 measure_text(std::string_view utf8, const engine::TextStyle& style) {
    // Estimates bypass the cache, so none is left over once a canvas is set.
    if (!g_canvas) return estimate(utf8, style);
    auto& c = cache();
    std::string key = cache_key(utf8, style);
    if (auto it = c.find(key); it != c.end()) return it->second;
    // A full cache is emptied as a whole; sizes are returned by value, so callers keep theirs.
    if (c.size() >= CACHE_MAX) c.clear();
    engine::Vec2 m = g_canvas->measure_text(utf8, style);
    c.emplace(std::move(key), m);
    return m;
}

}  // namespace ui
