#include "online/sperrbild.h"

#include "core/texte.h"

namespace sulvan {

namespace {
constexpr float RAND = 28;     // inner margin of the panel
constexpr float ABSTAND = 24;  // between the text and the button
}  // namespace

Sperrbild::Sperrbild() : ui::DimLayer(engine::Color{0, 0, 0, 255}, 0.8f) {
    set_rect({0, 0, engine::CANVAS_W, engine::CANVAS_H});
    set_mouse_filter(ui::MouseFilter::Stop);
    tafel_ = &add<ui::Panel>();
    text_ = &tafel_->add<ui::Label>("", TEXT_GROESSE);
    text_->set_align(engine::Align::Center);
    text_->set_autowrap(true);
    text_->set_mouse_filter(ui::MouseFilter::Ignore);
    knopf_ = &tafel_->add<ui::Button>("", 20);
    knopf_->set_fixed_size(KNOPF);
    knopf_->on_pressed = [this] {
        if (on_weiter) on_weiter();
    };
    hide();
    _anordnen();
}

void Sperrbild::on_update(double) {
    text_->set_text(tr(text_schluessel_));
    knopf_->set_caption(tr(knopf_schluessel_));
    _anordnen();
}

void Sperrbild::_anordnen() {
    const float innen = BREITE - 2 * RAND;
    const float text_h = text_->min_height_for(innen);
    const float hoehe = RAND + text_h + ABSTAND + KNOPF.y + RAND;
    tafel_->set_rect({(engine::CANVAS_W - BREITE) / 2, (engine::CANVAS_H - hoehe) / 2, BREITE, hoehe});
    text_->set_rect({RAND, RAND, innen, text_h});
    knopf_->set_rect({(BREITE - KNOPF.x) / 2, RAND + text_h + ABSTAND, KNOPF.x, KNOPF.y});
}

}  // namespace sulvan
