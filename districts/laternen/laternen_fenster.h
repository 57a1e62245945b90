// The lantern street's own windows (apartments, street trade): a dimmed layer above the street
// and its bar that swallows every press, a panel on it, and gold buttons that keep their size.
#pragma once

#include "districts/frame/rahmen_leiste.h"
#include "districts/laternen/laternen_ansicht.h"
#include "ui/button.h"
#include "ui/layer.h"
#include "ui/panel.h"

namespace sulvan::laternen_fenster {

// A new hidden window layer; returns its panel, placed at rect.
inline ui::Panel& neu(ui::LayerStack& stapel, ui::DimLayer*& ebene, engine::Rect rect) {
    // Dimmed and opaque like every other window of the game.
    ebene = &stapel.create<ui::DimLayer>(Z_STRASSEN_FENSTER, engine::Color{0, 0, 0, 255}, 0.6f);
    auto& panel = ebene->add<ui::Panel>(
        ui::PanelStyle{.fill = {20, 22, 60, 255}, .border = GOLD, .border_width = 2, .radius = 12});
    panel.set_rect(rect);
    panel.set_mouse_filter(ui::MouseFilter::Stop);
    ebene->hide();
    return panel;
}

// A button at rect inside the panel; the window's buttons keep their places and height.
inline ui::Button& knopf(ui::Panel& panel, engine::Rect rect, float schrift) {
    auto& b = panel.add<ui::Button>("", schrift);
    gold_stil(b);
    b.set_fit_caption(false);
    b.set_rect(rect);
    return b;
}

}  // namespace sulvan::laternen_fenster
