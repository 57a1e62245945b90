/*
 * Builds the window's panel, title, text and button row once in the constructor and passes the two
 * callbacks straight to the buttons. Title, text and main caption start empty until setze fills
 * them. Layout is left to on_update, which fits the panel to the current text, so a longer or
 * shorter text needs no further call.
 */
#include "districts/frame/info_fenster.h"

#include "districts/frame/rahmen_leiste.h"

namespace sulvan {

InfoFenster::InfoFenster(std::function<void()> schliessen, std::function<void()> sprache) : Fenster() {
    panel_ = &fenster_panel(*this);
    panel_->set_padding(26);
    panel_->set_fill_children(true);
    panel_->set_min_size({FENSTER_BREITE, 0});
    auto& spalte = panel_->add<ui::VBox>(18);
    spalte.set_mouse_filter(ui::MouseFilter::Ignore);

    titel_ = &fenster_titel(spalte, 30);
    titel_->set_autowrap(true);

    text_ = &spalte.add<ui::Label>("", 18);
    text_->set_autowrap(true);
    text_->set_color(TEXT_HELL);

    auto& reihe = spalte.add<ui::HBox>(16);
    reihe.set_mouse_filter(ui::MouseFilter::Ignore);
    reihe.set_align(ui::BoxAlign::Center);
    reihe.set_cross_align(ui::BoxAlign::Center);
    knopf_ = &reihe.add<ui::Button>("", 22);
    gold_stil(*knopf_);
    knopf_->set_min_size({220, 48});
    // setze changes only the caption; what a press does stays fixed from here on.
    knopf_->on_pressed = std::move(schliessen);
    // The same caption in both languages, so a player who cannot read the current one finds it.
    sprache_ = &reihe.add<ui::Button>("English / Deutsch", 18);
    sprache_->set_fit_caption(true);
    sprache_->set_min_size({0, 48});
    sprache_->on_pressed = std::move(sprache);
}

void InfoFenster::setze(std::string titel, std::string text, std::string knopf) {
    titel_->set_text(std::move(titel));
    text_->set_text(std::move(text));
    knopf_->set_caption(std::move(knopf));
}

void InfoFenster::on_update(double) {
    // Centred on the canvas at the height its text needs now.
    float h = panel_->min_height_for(FENSTER_BREITE);
    panel_->set_rect({(engine::CANVAS_W - FENSTER_BREITE) / 2, (engine::CANVAS_H - h) / 2, FENSTER_BREITE, h});
}

}  // namespace sulvan
