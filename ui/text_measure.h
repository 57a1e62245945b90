#pragma once
// Text measuring for layout. Widgets are laid out outside of draw(), so the toolkit keeps the
// canvas that measures text; the layer stack sets it, and without one an estimate is used
// (a fixed share of the font size per character), which keeps layout working in model tests.
#include <string_view>

#include "engine/canvas.h"

namespace ui {

void set_text_canvas(engine::Canvas* canvas);
engine::Canvas* text_canvas();
engine::Vec2 measure_text(std::string_view utf8, const engine::TextStyle& style);

}  // namespace ui
