#include "map/karten_leisten.h"

#include <algorithm>

#include "overlays/fenster_stil.h"

namespace sulvan {

namespace {

const engine::Color DUNKEL{8, 10, 30, 190};
constexpr float TITEL_ABSTAND = 16;  // least room between the title and its neighbours

// One colour per quick button, so each is found by its colour as much as by its caption.
const std::array<engine::Color, 6> SCHNELL_FARBEN{
    engine::Color::hex("#c0579a"),  // wheel
    engine::Color::hex("#3a6fb8"),  // hurricane
    engine::Color::hex("#7a55c8"),  // leaderboard
    engine::Color::hex("#b8742a"),  // market
    engine::Color::hex("#3f8f6a"),  // bot
    engine::Color::hex("#8a6a3a"),  // newspaper
};

}  // namespace

KartenLeisten::KartenLeisten() {
    set_mouse_filter(ui::MouseFilter::Ignore);

    oben_ = &add<ui::ColorRect>(DUNKEL);
    oben_->set_rect({0, 0, engine::CANVAS_W, LEISTE_H});

    links_ = &oben_->add<ui::HBox>(18);
    links_->set_mouse_filter(ui::MouseFilter::Ignore);
    links_->set_cross_align(ui::BoxAlign::Center);
    links_->set_rect({16, 0, 0, LEISTE_H});
    muenzen_ = &links_->add<ui::Label>("", 24);
    muenzen_->set_color(GOLD);
    muenzen_->set_outline(2);
    uhr_ = &links_->add<ui::Label>("", 20);
    uhr_->set_outline(2);
    kredit_ = &links_->add<ui::Label>("", 18);
    kredit_->set_color(engine::Color::hex("#ffb060"));
    kredit_->set_outline(2);

    titel_ = &oben_->add<ui::Label>("", 30);
    titel_->set_font(engine::Font::Title);
    titel_->set_align(engine::Align::Center);
    titel_->set_valign(ui::VAlign::Center);
    titel_->set_outline(2);
    titel_->set_rect({0, 0, engine::CANVAS_W, LEISTE_H});

    sprache_ = &oben_->add<ui::Button>("", 16);
    code_ = &oben_->add<ui::Button>("", 16);

    unten_ = &add<ui::HBox>(12);
    unten_->set_mouse_filter(ui::MouseFilter::Ignore);
    for (size_t i = 0; i < schnell_.size(); ++i) {
        schnell_[i] = &unten_->add<ui::Button>("", 17);
        schnell_[i]->set_color(SCHNELL_FARBEN[i]);
        schnell_[i]->set_min_size({0, 44});
    }

    meldung_ = &add<ui::Label>("", 17);
    meldung_->set_color(GOLD);
    meldung_->set_outline(2);
    // On its own dark backing: it lies over pins and names of the map.
    meldung_->set_backing(engine::Color{8, 10, 30, 225}, 10, 10);
    meldung_->set_position({24, LEISTE_H + 12});
    anordnen();
}

void KartenLeisten::anordnen() {
    sprache_->fit();
    engine::Vec2 s = sprache_->size();
    sprache_->set_position({engine::CANVAS_W - 12 - s.x, (LEISTE_H - s.y) / 2});
    code_->fit();
    engine::Vec2 c = code_->size();
    code_->set_position({sprache_->position().x - 12 - c.x, (LEISTE_H - c.y) / 2});
    engine::Vec2 u = unten_->min_size();
    unten_->set_rect({16, engine::CANVAS_H - 16 - u.y, u.x, u.y});

    // The title stays centred while the left row leaves it room; a long balance or loan line
    // pushes it right, and where even that is too narrow it takes a smaller size.
    const float links = 16 + links_->min_size().x + TITEL_ABSTAND;
    const float rechts = code_->position().x - TITEL_ABSTAND;
    for (float groesse : {30.0f, 24.0f, 20.0f}) {
        titel_->set_font_size(groesse);
        const float breite = titel_->min_size().x;
        const float x = std::clamp(engine::CANVAS_W / 2 - breite / 2, links, std::max(links, rechts - breite));
        titel_->set_rect({x, 0, breite, LEISTE_H});
        if (x + breite <= rechts) break;
    }
}

void KartenLeisten::leeren() {
    for (ui::Label* l : {muenzen_, uhr_, kredit_, titel_}) l->set_text("");
    code_->set_caption("");
    sprache_->set_caption("");
    for (ui::Button* b : schnell_) b->set_caption("");
}

}  // namespace sulvan
