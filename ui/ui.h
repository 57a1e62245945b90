#pragma once
// Every control of the toolkit in one include.
//
// How screens use it:
//   ui::LayerStack stack(&platform.canvas, &platform.input);   // the canvas measures text
//   auto& window = stack.create<ui::DimLayer>(30, engine::Color{0, 0, 0, 255}, 0.55f);
//   auto& center = window.add<ui::Center>();  center.set_size({1280, 720});
//   auto& panel = center.add<ui::Panel>();    panel.set_fill_children(true);
//   panel.set_min_size({700, 0});
//   auto& box = panel.add<ui::VBox>(12);
//   auto& text = box.add<ui::Label>("", 18);  text.set_autowrap(true);
//   auto& ok = box.add<ui::Button>("", 20);   ok.on_pressed = [&] { window.hide(); };
// Each frame: stack.on_event(e) for every event (false: nothing took it, the screen may use
// it; check stack.has_text_focus() before acting on M, L or Escape), set the captions, then
// stack.update(dt) (runs the widgets and lays them out) and stack.draw(canvas).
// Sizes inside boxes come from set_min_size / set_fixed_size; a widget outside a box keeps the
// rectangle it is given, grown to what its content needs.
#include "ui/boxes.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/layer.h"
#include "ui/line_edit.h"
#include "ui/panel.h"
#include "ui/rich_text.h"
#include "ui/scroll_list.h"
#include "ui/spin_box.h"
#include "ui/text_measure.h"
#include "ui/tween.h"
#include "ui/widget.h"
