#pragma once
// Breaking text into lines and placing them; the backends only measure and draw single lines.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas.h"

namespace engine::text {

using Measure = std::function<float(std::string_view)>;

// Splits at "\n" and, when width > 0, at spaces so that each line fits; a word wider than the
// whole width is broken between characters. Nothing is dropped except the spaces at a break.
std::vector<std::string> wrap(std::string_view utf8, float width, const Measure& measure);

// Left edge of a line of width line_w for the style's alignment: around x, or inside the wrap box
// [x, x + wrap_width] when the style wraps.
float line_left(float x, float line_w, const TextStyle& style);

// Byte length of the UTF-8 character starting at s[i] (1 for a broken byte).
size_t utf8_char_len(std::string_view s, size_t i);

}  // namespace engine::text
