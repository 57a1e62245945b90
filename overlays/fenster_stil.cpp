/*
 * Builds the parts the game's windows share: two panel styles, and helpers that add a panel, a
 * title or a button to a parent widget and return it for further setup. Titles and buttons start
 * with an empty text, so the window has to set the caption itself.
 */
#include "overlays/fenster_stil.h"

#include "ui/button.h"
#include "ui/label.h"

namespace sulvan {

ui::PanelStyle fenster_stil() {
    ui::PanelStyle s;
    s.fill = FENSTER_GRUND;
    s.border = FENSTER_RAND;
    s.border_width = 2;
    s.radius = 14;
    return s;
}

ui::PanelStyle kasten_stil() {
    ui::PanelStyle s;
    s.fill = KASTEN_GRUND;
    s.border = KASTEN_RAND;
    s.border_width = 1;
    s.radius = 10;
    // A box lies within a window's panel, so it casts no shadow of its own.
    s.shadow = 0;
    return s;
}

ui::Panel& fenster_panel(ui::Widget& eltern) {
    auto& p = eltern.add<ui::Panel>(fenster_stil());
    p.set_mouse_filter(ui::MouseFilter::Stop);
    return p;
}

ui::Label& fenster_titel(ui::Widget& eltern, float groesse) {
    auto& l = eltern.add<ui::Label>("", groesse);
    l.set_color(GOLD);
    l.set_font(engine::Font::Title);
    l.set_align(engine::Align::Center);
    return l;
}

ui::Button& fenster_knopf(ui::Widget& eltern, engine::Vec2 groesse, float schrift) {
    auto& k = eltern.add<ui::Button>("", schrift);
    k.set_fixed_size(groesse);
    return k;
}

void gold_stil(ui::Button& b) {
    b.set_color(GOLD);
    b.style().text = GOLD_TEXT;
    b.style().border = engine::Color{120, 86, 20, 200};
    // Disabled stays a duller gold with dark text, so the button is still recognisable.
    b.style().disabled = engine::Color{150, 136, 100, 255};
    b.style().text_disabled = engine::Color{70, 64, 60, 255};
    b.set_fit_caption(true);
}

}  // namespace sulvan
