/*
 * Builds the lock panel once and then refreshes its texts and layout on each update. The text keys
 * are kept as state, so a changed key or language takes effect at the next update, and the panel's
 * height follows the wrapped text.
 */
#include "online/sperrbild.h"

#include "core/texte.h"

namespace sulvan {

namespace {
constexpr float RAND = 28;     // inner margin of the panel
constexpr float ABSTAND = 20;  // between the title, the text and the button
}  // namespace

Sperrbild::Sperrbild() : Fenster(DIMMUNG) {
    set_rect({0, 0, engine::CANVAS_W, engine::CANVAS_H});
    set_mouse_filter(ui::MouseFilter::Stop);
    tafel_ = &fenster_panel(*this);
    titel_ = &fenster_titel(*tafel_, TITEL_GROESSE);
    titel_->set_mouse_filter(ui::MouseFilter::Ignore);
    text_ = &tafel_->add<ui::Label>("", TEXT_GROESSE);
    text_->set_color(TEXT_HELL);
    text_->set_align(engine::Align::Center);
    text_->set_autowrap(true);
    text_->set_mouse_filter(ui::MouseFilter::Ignore);
    knopf_ = &fenster_knopf(*tafel_, KNOPF, 20);
    // on_weiter is looked up at the press, so it can be set after construction; while unset, the
    // press does nothing.
    knopf_->on_pressed = [this] {
        if (on_weiter) on_weiter();
    };
    hide();
    _anordnen();
}

void Sperrbild::on_update(double) {
    titel_->set_text(tr("GS_TITEL"));
    text_->set_text(tr(text_schluessel_));
    knopf_->set_caption(tr(knopf_schluessel_));
    // Must follow the new texts, since the heights are measured from them.
    _anordnen();
}

void Sperrbild::_anordnen() {
    const float innen = BREITE - 2 * RAND;
    const float titel_h = titel_->min_height_for(innen);
    const float text_h = text_->min_height_for(innen);
    // The fixed parts add up to 148 (28 + 20 + 20 + 52 + 28); a title of 40 and a text of 60 give
    // a panel 248 high.
    const float hoehe = RAND + titel_h + ABSTAND + text_h + ABSTAND + KNOPF.y + RAND;
    tafel_->set_rect({(engine::CANVAS_W - BREITE) / 2, (engine::CANVAS_H - hoehe) / 2, BREITE, hoehe});
    titel_->set_rect({RAND, RAND, innen, titel_h});
    const float text_y = RAND + titel_h + ABSTAND;
    text_->set_rect({RAND, text_y, innen, text_h});
    knopf_->set_rect({(BREITE - KNOPF.x) / 2, text_y + text_h + ABSTAND, KNOPF.x, KNOPF.y});
}

}  // namespace sulvan
