/*
 * Lays out one newspaper issue on a fixed-size sheet and switches between issues. Opening an issue
 * clamps the index, records the issue number as read, saves the city and then rebuilds the sheet
 * from scratch: the builders create empty labels, and a separate step fills them from the text
 * table. That split lets a language switch refill the labels without a rebuild. The raw widget
 * pointers kept in the class belong to the current page and are renewed with each build. Button
 * captions, button visibility and the row's position are refreshed each frame while the window is
 * visible.
 */
#include "overlays/zeitung.h"

#include <algorithm>
#include <array>

#include "core/datum_text.h"

namespace sulvan {

// The first entry must carry the highest number, because the unread check looks only at the front.
// The number is also part of a text key: issue 1 takes its diary from "ZT1_TAGEBUCH".
const std::vector<Ausgabe> AUSGABEN{
    {1,
     "28.09.2026",
     {{"ZT1_EIS", "markt"},
      {"ZT1_TANG", "hafen"},
      {"ZT1_BOT", "bot"},
      {"ZT1_WIND", "rakete"},
      {"ZT1_NAME", "markt"},
      {"ZT1_ENTE", "rangliste"}}},
};

namespace {

using engine::Color;

// The item texts are looked up by keys put together from the table.
[[maybe_unused]] constexpr std::array ZUSAMMENGESETZT{
    schluessel("ZT1_EIS_TITEL"),  schluessel("ZT1_EIS_TEXT"),   schluessel("ZT1_TANG_TITEL"),
    schluessel("ZT1_TANG_TEXT"),  schluessel("ZT1_BOT_TITEL"),  schluessel("ZT1_BOT_TEXT"),
    schluessel("ZT1_WIND_TITEL"), schluessel("ZT1_WIND_TEXT"),  schluessel("ZT1_NAME_TITEL"),
    schluessel("ZT1_NAME_TEXT"),  schluessel("ZT1_ENTE_TITEL"), schluessel("ZT1_ENTE_TEXT"),
    schluessel("ZT1_TAGEBUCH"),
};

constexpr float BLATT_B = 1040, BLATT_H = 676;
constexpr float RAND = 18;
constexpr float SPALTE = 470;
// The footer ends at 478 + 132 = 610, which leaves 66 units of the sheet for the button row.
constexpr float FUSS_Y = 478, FUSS_H = 132;

const Color PAPIER = Color::hex("#f3e6c8");
const Color BRAUN = Color::hex("#8a6a3a");
const Color TINTE = Color::hex("#2b2115");
const Color FUSS = Color::hex("#e8d6ae");

// A white bubble with a small tail pointing left, at the reporter.
class Sprechblase : public ui::Panel {
public:
    Sprechblase()
        : ui::Panel(ui::PanelStyle{{255, 255, 255, 255}, BRAUN.with_alpha(0.5f), 1, 12, 4, {0, 2}, {0, 0, 0, 50}}) {}

protected:
    // The tail is drawn after the panel and starts 1 unit inside its left edge, so it covers the
    // border there and joins the bubble without a line. Its tip lies 12 units outside the bubble's
    // rectangle.
    void draw_self(ui::Canvas& c) const override {
        ui::Panel::draw_self(c);
        engine::Rect r = global_rect();
        const engine::Vec2 spitze[3] = {{r.x + 1, r.y + 30}, {r.x + 1, r.y + 48}, {r.x - 12, r.y + 44}};
        c.fill_polygon(spitze, shade({255, 255, 255, 255}));
    }
};

// The label starts empty; _fuelle_texte() supplies the words once the whole page stands.
ui::Label& text(ui::Widget& eltern, float groesse, Color farbe = TINTE) {
    auto& l = eltern.add<ui::Label>("", groesse);
    l.set_color(farbe);
    return l;
}

void papier_knopf(ui::Button& k) {
    k.set_color(BRAUN);
    k.style().border = TINTE.with_alpha(0.6f);
    k.style().text = PAPIER;
    k.set_fit_caption(true);
}

}  // namespace

Zeitung::Zeitung(StadtDaten& stadt, const std::vector<Ausgabe>& ausgaben)
    : Fenster(0.65f), stadt_(stadt), ausgaben_(ausgaben) {
    ui::PanelStyle stil;
    stil.fill = PAPIER;
    stil.border = BRAUN;
    stil.border_width = 3;
    stil.radius = 6;
    stil.shadow = 18;
    stil.shadow_offset = {0, 8};
    stil.shadow_color = {0, 0, 0, 140};
    blatt_ = &add<ui::Panel>(stil);
    blatt_->set_rect({(engine::CANVAS_W - BLATT_B) / 2, (engine::CANVAS_H - BLATT_H) / 2, BLATT_B, BLATT_H});
    blatt_->set_fixed_size({BLATT_B, BLATT_H});

    // The buttons stay while pages are rebuilt under them (a press may show another issue).
    knopfreihe_ = &add<ui::HBox>(10);
    aelter_ = &knopfreihe_->add<ui::Button>("", 16);
    // Issues run from newest to oldest, so a higher index is an older issue. zeige() clamps, so
    // neither button can leave the list.
    aelter_->on_pressed = [this] { zeige(index_ + 1); };
    neuer_ = &knopfreihe_->add<ui::Button>("", 16);
    neuer_->on_pressed = [this] { zeige(index_ - 1); };
    zu_ = &knopfreihe_->add<ui::Button>("", 16);
    zu_->on_pressed = [this] { hide(); };
    for (ui::Button* k : {aelter_, neuer_, zu_}) {
        papier_knopf(*k);
        k->set_min_size({120, 40});
    }
    // Building once here gives the page accessors real widgets before the first zeige(), provided
    // there is at least one issue.
    _baue_seite();
    hide();
}

// Reads the built-in table, not the list handed to an instance; ungelesen() uses the instance's
// list.
int Zeitung::neueste() {
    return AUSGABEN.empty() ? 0 : AUSGABEN.front().nr;
}

bool Zeitung::ungelesen() const {
    return !ausgaben_.empty() && stadt_.zeitung_gelesen < ausgaben_.front().nr;
}

void Zeitung::zeige(int nr_index) {
    if (ausgaben_.empty()) return;
    index_ = std::clamp(nr_index, 0, static_cast<int>(ausgaben_.size()) - 1);
    const int nr = ausgaben_[static_cast<size_t>(index_)].nr;
    // The mark only rises: with issue 3 read, opening issue 2 leaves it at 3, so browsing back
    // does not make the newest issue unread again.
    stadt_.zeitung_gelesen = std::max<int64_t>(stadt_.zeitung_gelesen, nr);
    stadt_.speichere();
    _baue_seite();
    show();
}

// The three vectors point at children of the sheet and must be emptied together with it. Otherwise
// new labels would be appended behind the old ones, and index 0 would still mean the previous
// page. The single pointers are simply overwritten by the builders.
void Zeitung::_baue_seite() {
    blatt_->clear_children();
    titel_.clear();
    texte_.clear();
    ziel_knoepfe_.clear();
    if (ausgaben_.empty()) return;
    _baue_kopf(*blatt_);
    _baue_meldungen(*blatt_);
    _baue_fuss(*blatt_);
    _fuelle_texte();
}

void Zeitung::_baue_kopf(ui::Widget& blatt) {
    auto& reporter = blatt.add<ui::Picture>("bilder/sprites/nw_quimbel.png");
    reporter.set_rect({RAND, 12, 120, 150});
    auto& blase = blatt.add<Sprechblase>();
    blase.set_rect({RAND + 130, 22, 166, 0});
    blase.set_padding(8);
    blase.set_fill_children(true);
    sprechblase_ = &text(blase, 14);
    // 150 is the bubble's width of 166 less its padding of 8 on both sides.
    sprechblase_->set_wrap_width(150);

    // The masthead is the paper's name, in the reader's language.
    auto& kopf = text(blatt, 54);
    kopf.set_font(engine::Font::Title);
    kopf.set_align(engine::Align::Center);
    kopf_ = &kopf;
    // Centred on the room right of the reporter's bubble.
    const float frei_ab = RAND + 130 + 166 + 20;
    // Free room starts at 18 + 130 + 166 + 20 = 334 and is 1040 - 18 - 334 = 688 wide; the line
    // below the masthead shares both values.
    kopf.set_rect({frei_ab, 34, BLATT_B - RAND - frei_ab, 66});
    unterzeile_ = &text(blatt, 15, BRAUN);
    unterzeile_->set_align(engine::Align::Center);
    unterzeile_->set_rect({frei_ab, 112, BLATT_B - RAND - frei_ab, 20});

    auto& linie = blatt.add<ui::ColorRect>(TINTE);
    linie.set_rect({RAND, 170, BLATT_B - 2 * RAND, 3});
    auto& duenn = blatt.add<ui::ColorRect>(TINTE);
    duenn.set_rect({RAND, 176, BLATT_B - 2 * RAND, 1});
}

void Zeitung::_baue_meldungen(ui::Widget& blatt) {
    const Ausgabe& a = ausgaben_[static_cast<size_t>(index_)];
    // The gap is what two columns leave over: 1040 - 36 - 940 = 64, so the grid spans exactly the
    // room between the margins.
    auto& raster = blatt.add<ui::Grid>(2, BLATT_B - 2 * RAND - 2 * SPALTE, 16);
    raster.set_rect({RAND, 190, BLATT_B - 2 * RAND, 0});
    for (const ZeitungsMeldung& m : a.meldungen) {
        auto& zelle = raster.add<ui::VBox>(4);
        zelle.set_min_size({SPALTE, 0});
        auto& zeile = zelle.add<ui::HBox>(10);
        zeile.set_cross_align(ui::BoxAlign::Center);
        ui::Label& t = text(zeile, 20);
        t.set_bold(true);
        t.set_expand(true);
        // Titles and texts are collected in item order, since _fuelle_texte() pairs them with the
        // items by index.
        titel_.push_back(&t);
        // An item without a target adds no button, so an index into ziel_knoepfe_ need not match
        // the item's index.
        if (!m.ziel.empty()) {
            auto& k = zeile.add<ui::Button>("", 14);
            papier_knopf(k);
            k.style().padding = {10, 4};
            k.set_min_size({0, 28});
            std::string ziel(m.ziel);
            k.on_pressed = [this, ziel] {
                // Closes first, so the receiver can open another window without the newspaper
                // still showing.
                hide();
                if (hinbringen) hinbringen(ziel);
            };
            ziel_knoepfe_.push_back(&k);
        }
        ui::Label& x = text(zelle, 14);
        x.set_autowrap(true);
        texte_.push_back(&x);
    }
}

void Zeitung::_baue_fuss(ui::Widget& blatt) {
    ui::PanelStyle stil;
    stil.fill = FUSS;
    stil.border = BRAUN.with_alpha(0.45f);
    stil.border_width = 1;
    stil.radius = 8;
    stil.shadow = 0;
    auto& fuss = blatt.add<ui::Panel>(stil);
    fuss.set_rect({RAND, FUSS_Y, BLATT_B - 2 * RAND, FUSS_H});
    auto& bild = fuss.add<ui::Picture>("bilder/sprites/nw_ostrelind.png");
    bild.set_rect({14, 8, 100, 116});
    tagebuch_ = &text(fuss, 19);
    tagebuch_->set_wrap_width(560);
    // Positions are relative to the footer. The text starts at 14 + 100 + 14 = 128, right of the
    // picture.
    tagebuch_->set_rect({128, 12, 560, FUSS_H - 20});
    auto& ente = fuss.add<ui::Picture>("bilder/sprites/nw_ente.png");
    ente.set_rect({BLATT_B - 2 * RAND - 42 - 12, FUSS_H - 42 - 8, 42, 42});
}

// Needs a page built for the current index, with one title and one text label per item. Noting the
// language here is what stops on_update() from refilling every frame.
void Zeitung::_fuelle_texte() {
    if (ausgaben_.empty()) return;
    const Ausgabe& a = ausgaben_[static_cast<size_t>(index_)];
    const Texte& t = stadt_.texte;
    sprache_ = t.sprache();
    kopf_->set_text(t.tr("ZT_KOPF"));
    sprechblase_->set_text(t.tr("ZT_QUIMBEL"));
    unterzeile_->set_text(t.trf("ZT_UNTERZEILE", {a.nr, datum_text(t, a.datum)}));
    for (size_t i = 0; i < a.meldungen.size(); ++i) {
        std::string schluessel(a.meldungen[i].schluessel);
        // An item key "ZT1_EIS" becomes "ZT1_EIS_TITEL" and "ZT1_EIS_TEXT". Such keys never appear
        // whole in the issue table, so a new item's keys also belong in ZUSAMMENGESETZT.
        titel_[i]->set_text(t.tr(schluessel + "_TITEL"));
        texte_[i]->set_text(t.tr(schluessel + "_TEXT"));
    }
    const std::string tagebuch = "ZT" + std::to_string(a.nr) + "_TAGEBUCH";
    tagebuch_->set_text(t.tr(tagebuch));
}

void Zeitung::on_update(double) {
    if (!visible()) return;
    // The page's texts are filled when it is built; a language switch fills them again.
    if (stadt_.texte.sprache() != sprache_) _fuelle_texte();
    const Texte& t = stadt_.texte;
    for (ui::Button* k : ziel_knoepfe_) k->set_caption(t.tr("ZT_HINBRINGEN"));
    aelter_->set_caption(t.tr("ZT_AELTER"));
    neuer_->set_caption(t.tr("ZT_NEUER"));
    zu_->set_caption(t.tr("ZT_ZU"));
    // At index 0 the newer button disappears, at the last index the older one; with a single issue
    // both do.
    aelter_->set_visible(index_ + 1 < static_cast<int>(ausgaben_.size()));
    neuer_->set_visible(index_ > 0);
    // Bottom right of the sheet, sized to the captions.
    knopfreihe_->set_size({0, 0});
    // The layout has to run before size() is read, as the position depends on this frame's
    // captions. The zero size set before it drops the width left from longer captions.
    knopfreihe_->layout_tree();
    engine::Vec2 g = knopfreihe_->size();
    engine::Rect b = blatt_->rect();
    // Three buttons at minimum size make a row 380 by 40, placed at 642, 622 within the sheet, 12
    // below the footer.
    knopfreihe_->set_position({b.x + b.w - RAND - g.x, b.y + b.h - 14 - g.y});
}

}  // namespace sulvan
