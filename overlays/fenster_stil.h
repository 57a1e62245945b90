#pragma once
// The look every window of the game shares, whether it opens over the map, over a district or
// over the lantern street: a full-screen dim that takes the clicks meant for what lies below,
// an opaque dark blue panel with a gold edge, a gold title in the title face, centred, and the
// palette the windows and bars draw with. A window builds its parts from here and keeps only
// its own sizes and layout.
//
//   class BotFenster : public Fenster { ... };                 // the dim, at the usual share
//   auto& panel = fenster_panel(mitte);                         // opaque, takes its clicks
//   titel_ = &fenster_titel(spalte, 30);                        // gold, centred
//   zu_ = &zu_knopf(reihe);                                     // 200 x 44, caption "CODE_ZU"
#include "engine/canvas.h"
#include "ui/layer.h"
#include "ui/panel.h"

namespace ui {
class Button;
class Label;
class Widget;
}  // namespace ui

namespace sulvan {

// --- palette
inline constexpr engine::Color GOLD = engine::Color::hex("#ffd66b");           // titles, edges, highlights
inline constexpr engine::Color GOLD_TEXT = engine::Color::hex("#2a2140");      // text on gold buttons
inline constexpr engine::Color FENSTER_GRUND = engine::Color::hex("#1a2350");  // a window's panel
inline constexpr engine::Color FENSTER_RAND = engine::Color{255, 214, 107, 180};
inline constexpr engine::Color KASTEN_GRUND{14, 16, 44, 230};  // a box inside a window
inline constexpr engine::Color KASTEN_RAND{120, 120, 180, 90};
inline constexpr engine::Color TEXT_HELL{236, 236, 250, 255};               // a window's running text
inline constexpr engine::Color TEXT_BLASS = engine::Color::hex("#c8cce8");  // status lines
inline constexpr engine::Color LACHS = engine::Color::hex("#ff9a7a");       // errors
inline constexpr engine::Color DIMM_FARBE{0, 0, 0, 255};
// How strongly a window darkens the screen, unless it has a share of its own.
inline constexpr float DIMMUNG = 0.6f;

// A window's layer: the dim over the whole screen, swallowing every click below it.
class Fenster : public ui::DimLayer {
public:
    explicit Fenster(float dimmung = DIMMUNG) : ui::DimLayer(DIMM_FARBE, dimmung) {}
};

// The window panel's style (opaque), and the style of a box inside a window.
ui::PanelStyle fenster_stil();
ui::PanelStyle kasten_stil();
// An opaque window panel added to `eltern`; it takes the clicks that land on it.
ui::Panel& fenster_panel(ui::Widget& eltern);
// The window's title: gold, in the title face, centred on its line.
ui::Label& fenster_titel(ui::Widget& eltern, float groesse = 30);
// A window's button in the shared size; the close button of most windows.
ui::Button& fenster_knopf(ui::Widget& eltern, engine::Vec2 groesse = {200, 44}, float schrift = 20);
// Gold with dark text: the main button of a district's windows and its bar.
void gold_stil(ui::Button& b);

}  // namespace sulvan
