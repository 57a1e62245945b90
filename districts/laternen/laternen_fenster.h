// The lantern street's own windows (apartments, street trade), in the look of every window: a
// dimmed layer above the street and its bar that swallows every press, the panel, the title,
// and gold buttons that keep their size.
#pragma once

#include "districts/frame/rahmen_leiste.h"
#include "districts/laternen/laternen_ansicht.h"
#include "overlays/fenster_stil.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/layer.h"
#include "ui/panel.h"

namespace sulvan::laternen_fenster {

// A new hidden window layer; returns its panel, placed at rect.
inline ui::Panel& neu(ui::LayerStack& stapel, ui::DimLayer*& ebene, engine::Rect rect) {
    ebene = &stapel.create<Fenster>(Z_STRASSEN_FENSTER);
    auto& panel = fenster_panel(*ebene);
    panel.set_rect(rect);
    ebene->hide();
    return panel;
}

// The window's title line across the top of the panel.
inline ui::Label& titel(ui::Panel& panel) {
    auto& l = fenster_titel(panel, 22);
    l.set_rect({20, 14, panel.rect().w - 40, 30});
    return l;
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
