#include "districts/frame/rahmen_leiste.h"

#include "ui/text_measure.h"

namespace sulvan {

namespace {
constexpr float RAND = 14;
constexpr float AUFGABE_BREITE = 460;
constexpr float ZEILEN_ABSTAND = 16;  // least room between the left and the right row
// Button sizes the right row steps down through when its captions would run into the left row.
struct KnopfGroesse {
    float schrift;
    ui::Vec2 rand;
};
constexpr KnopfGroesse KNOPF_GROESSEN[] = {{17, {14, 8}}, {15, {11, 7}}, {13, {8, 6}}};
}  // namespace

RahmenLeiste::RahmenLeiste(std::string titel, bool streifen) {
    // The layer itself lets clicks fall through to the district's view below.
    set_mouse_filter(ui::MouseFilter::Ignore);
    auto& leiste = add<ui::Widget>();
    leiste.set_mouse_filter(ui::MouseFilter::Ignore);
    leiste.set_rect({0, 0, engine::CANVAS_W, LEISTE_H});
    leiste_ = &leiste;
    streifen_ = &leiste.add<ui::ColorRect>(LEISTE_FARBE);
    streifen_->set_rect({0, 0, engine::CANVAS_W, LEISTE_H});
    streifen_->set_visible(streifen);

    links_ = &leiste.add<ui::HBox>(22);
    links_->set_mouse_filter(ui::MouseFilter::Ignore);
    links_->set_cross_align(ui::BoxAlign::Center);
    links_->set_rect({RAND, 0, 0, LEISTE_H});
    muenzen_ = &_beschriftung(21, GOLD);
    uhr_ = &_beschriftung(19, engine::Color{220, 228, 255, 255});
    titel_ = &_beschriftung(24, engine::Color{255, 255, 255, 255});
    titel_->set_font(engine::Font::Title);
    titel_->set_text(std::move(titel));

    rechts_ = &leiste.add<ui::HBox>(8);
    rechts_->set_mouse_filter(ui::MouseFilter::Ignore);
    rechts_->set_cross_align(ui::BoxAlign::Center);
    aktionen_ = &rechts_->add<ui::HBox>(8);
    aktionen_->set_mouse_filter(ui::MouseFilter::Ignore);
    aktionen_->set_cross_align(ui::BoxAlign::Center);
    aktionen_->set_visible(false);  // until the district adds a button
    for (ui::Button** b : {&sprache_, &karte_}) {
        *b = &rechts_->add<ui::Button>("", 17);
        gold_stil(**b);
    }

    aufgabe_box_ = &add<ui::Panel>(ui::PanelStyle{.fill = {16, 18, 52, 215},
                                                  .border = {255, 214, 107, 120},
                                                  .border_width = 1.5f,
                                                  .radius = 10,
                                                  .shadow = 6,
                                                  .shadow_offset = {0, 3},
                                                  .shadow_color = {0, 0, 0, 90}});
    aufgabe_box_->set_padding(10);
    aufgabe_box_->set_fill_children(true);
    aufgabe_box_->set_mouse_filter(ui::MouseFilter::Ignore);
    aufgabe_box_->set_rect({RAND - 2, LEISTE_H + 10, AUFGABE_BREITE, 0});
    aufgabe_box_->set_min_size({AUFGABE_BREITE, 0});
    aufgabe_ = &aufgabe_box_->add<ui::Label>("", 17);
    aufgabe_->set_autowrap(true);

    hinweis_ = &add<ui::Label>("", 17);
    hinweis_->set_outline(3, engine::Color{8, 6, 24, 235});
    // On a backing of its own: it lies over the district's picture (boats, beds, animals).
    hinweis_->set_backing(engine::Color{10, 12, 36, 205}, 8, 8);
    hinweis_->set_color({240, 236, 255, 255});
    hinweis_->set_wrap_width(engine::CANVAS_W - 2 * RAND - 140);
    hinweis_->set_valign(ui::VAlign::Bottom);
    hinweis_->set_rect({RAND + 2, engine::CANVAS_H - 120, engine::CANVAS_W - 2 * RAND - 140, 120 - 12});
}

ui::Label& RahmenLeiste::_beschriftung(float groesse, engine::Color farbe) {
    auto& l = links_->add<ui::Label>("", groesse);
    l.set_color(farbe);
    l.set_outline(3, engine::Color{10, 8, 30, 230});
    l.set_bold(true);
    return l;
}

ui::Label& RahmenLeiste::neue_zeile() {
    return _beschriftung(19, engine::Color{220, 228, 255, 255});
}

ui::Button& RahmenLeiste::neuer_knopf(std::function<std::string()> beschriftung, std::function<void()> gedrueckt) {
    auto& knopf = aktionen_->add<ui::Button>("", 17);
    gold_stil(knopf);
    aktionen_->set_visible(true);
    knopf.on_pressed = std::move(gedrueckt);
    knoepfe_.push_back({&knopf, std::move(beschriftung), {}});
    return knopf;
}

void RahmenLeiste::_setze_groesse(Knopf& k, float schrift, ui::Vec2 rand) {
    _setze_groesse(*k.knopf, schrift, rand);
    if (k.breitester.empty()) return;
    engine::TextStyle s;
    s.size = schrift;
    k.knopf->set_min_size({ui::measure_text(k.breitester, s).x + 2 * rand.x, 0});
}

void RahmenLeiste::_setze_groesse(ui::Button& b, float schrift, ui::Vec2 rand) {
    b.set_font_size(schrift);
    b.style().padding = rand;
}

void RahmenLeiste::halte_breite(const ui::Button& knopf, std::string breitester) {
    for (Knopf& k : knoepfe_)
        if (k.knopf == &knopf) k.breitester = std::move(breitester);
}

void RahmenLeiste::set_leiste_sichtbar(bool an) {
    leiste_->set_visible(an);
}

void RahmenLeiste::setze_hinweis_feld(engine::Rect feld, engine::Align ausrichtung) {
    hinweis_->set_rect(feld);
    hinweis_->set_wrap_width(feld.w);
    hinweis_->set_align(ausrichtung);
    hinweis_->set_valign(ui::VAlign::Top);
}

void RahmenLeiste::setze_titel(std::string titel) {
    titel_->set_text(std::move(titel));
}

void RahmenLeiste::setze_texte(std::string muenzen, std::string uhr, std::string aufgabe, std::string hinweis) {
    muenzen_->set_text(std::move(muenzen));
    uhr_->set_text(std::move(uhr));
    aufgabe_box_->set_visible(!aufgabe.empty());
    // Laid out anew from its text, so the box shrinks again when the text gets shorter.
    if (aufgabe != aufgabe_->text()) aufgabe_box_->set_size({aufgabe_box_->size().x, 0});
    aufgabe_->set_text(std::move(aufgabe));
    hinweis_->set_text(std::move(hinweis));
}

void RahmenLeiste::beschrifte_knoepfe(std::string sprache, std::string karte) {
    sprache_->set_caption(std::move(sprache));
    karte_->set_caption(std::move(karte));
    for (auto& k : knoepfe_)
        if (k.beschriftung) k.knopf->set_caption(k.beschriftung());
}

void RahmenLeiste::on_update(double) {
    // Captions grow with the language and the balance: when the right row would run into the
    // left one, its buttons take the next smaller size, and the larger one again once it fits.
    const float frei = engine::CANVAS_W - RAND - (RAND + links_->min_size().x + ZEILEN_ABSTAND);
    ui::Vec2 m{};
    for (const KnopfGroesse& g : KNOPF_GROESSEN) {
        for (ui::Button* b : {sprache_, karte_}) _setze_groesse(*b, g.schrift, g.rand);
        for (Knopf& k : knoepfe_) _setze_groesse(k, g.schrift, g.rand);
        m = rechts_->min_size();
        if (m.x <= frei) break;
    }
    // The right row ends at the canvas edge whatever its captions measure now.
    rechts_->set_rect({engine::CANVAS_W - RAND - m.x, (LEISTE_H - m.y) / 2, m.x, m.y});
}

}  // namespace sulvan
