/*
 * Shows the mute button and a notice that hides itself when its time is up. The button and the M
 * key both go through schalte_ton, and takt reads ton_an afresh, so the caption follows whichever
 * of them was used.
 */
#include "core/ton_schicht.h"

#include "core/stadt_daten.h"

namespace sulvan {

namespace {
constexpr float RAND = 8;
}

TonSchicht::TonSchicht(StadtDaten& stadt) : stadt_(stadt) {
    set_rect({0, 0, engine::CANVAS_W, engine::CANVAS_H});
    set_mouse_filter(ui::MouseFilter::Ignore);

    zeile_ = &add<ui::Label>("", 18.0f);
    zeile_->set_rect({140, 58, 1000, 40});
    zeile_->set_align(engine::Align::Center);
    zeile_->set_autowrap(true);
    zeile_->set_color(engine::Color::hex("#c8f0a0"));
    zeile_->set_outline(2, {0, 0, 0, 255});
    zeile_->set_mouse_filter(ui::MouseFilter::Ignore);
    zeile_->hide();

    knopf_ = &add<ui::Button>("", 15.0f);
    knopf_->on_pressed = [this] { stadt_.schalte_ton(); };
    // Captions and places the button before the first tick; the notice is still hidden, so no
    // countdown runs.
    takt(0);
}

void TonSchicht::zeige_nachricht(const std::string& text) {
    zeile_->set_text(text);
    zeile_->show();
    rest_s_ = NACHRICHT_S;
}

void TonSchicht::takt(double dt) {
    knopf_->set_caption(stadt_.texte.tr(stadt_.ton_an ? "TON_AN" : "TON_AUS"));
    // The caption's width varies with language and state, so the size is read after fit to keep
    // the right edge RAND from the border.
    knopf_->fit();
    engine::Vec2 g = knopf_->size();
    knopf_->set_position({engine::CANVAS_W - RAND - g.x, engine::CANVAS_H - RAND - g.y});

    if (zeile_->visible()) {
        rest_s_ -= dt;
        if (rest_s_ <= 0) {
            rest_s_ = 0;
            zeile_->hide();
        }
    }
}

bool TonSchicht::handle_event(const engine::Event& e) {
    if (e.type == engine::EventType::KeyDown && e.key == engine::Key('m') && !e.repeat) {
        stadt_.schalte_ton();
        return true;
    }
    return false;
}

}  // namespace sulvan
