/*
 * Builds the widget tree of the market window once, then keeps it in step with a Markt that holds
 * the state and the rules. The constructor creates labels and buttons without text; beschrifte()
 * fills in texts, stock limits and button states on opening and at each update while the window is
 * visible. Presses go to Markt, which answers through its status text and its lines. The offer
 * list is rebuilt only when zeilen_stand differs from the count it was last built for.
 */
#include "districts/restaurant/markt_fenster.h"

#include <algorithm>

#include "core/stadt_daten.h"
#include "core/texte.h"
#include "districts/restaurant/restaurant_modell.h"

namespace sulvan {

namespace {

constexpr engine::Rect RAHMEN{40, 30, 1200, 660};
constexpr float LISTE_B = 600, LISTE_H = 428;  // with the list's own frame: 612 x 440
constexpr engine::Color HELL{232, 236, 255, 255};
constexpr engine::Color GRAU{150, 154, 180, 255};
constexpr engine::Color GRUEN{140, 232, 130, 255};
constexpr engine::Color STATUS{200, 204, 232, 255};

// There is no default case, so compilers that check switches can point out a ZeilenArt added
// later; it would get HELL, as Waren does.
engine::Color zeilen_farbe(ZeilenArt art) {
    switch (art) {
        case ZeilenArt::Leer:
            return GRAU;
        case ZeilenArt::Eigen:
            return GOLD;
        case ZeilenArt::Strasse:
            return GRUEN;
        case ZeilenArt::Waren:
            break;
    }
    return HELL;
}

// The text stays empty here; beschrifte() writes it through the pointer the constructor keeps.
ui::Label& ueberschrift(ui::Widget& in) {
    ui::Label& l = in.add<ui::Label>("", 21);
    l.set_color(GOLD);
    l.set_bold(true);
    return l;
}

}  // namespace

MarktFenster::MarktFenster(Markt& markt) : Fenster(0.7f), markt_(markt) {
    auto& rahmen = fenster_panel(*this);
    rahmen.set_rect(RAHMEN);
    rahmen.set_fixed_size({RAHMEN.w, RAHMEN.h});
    rahmen.set_fill_children(true);
    rahmen.set_padding(12);
    auto& spalte = rahmen.add<ui::VBox>(5);

    titel_ = &fenster_titel(spalte, 30);
    status_ = &spalte.add<ui::Label>("", 16);
    status_->set_align(engine::Align::Center);
    status_->set_color(STATUS);
    status_->set_min_size({0, 22});

    auto& namen = spalte.add<ui::HBox>(12);
    namen.set_align(ui::BoxAlign::Center);
    namen.set_cross_align(ui::BoxAlign::Center);
    namen_reihe_ = &namen;
    namen_text_ = &namen.add<ui::Label>("", 17);
    namen_feld_ = &namen.add<ui::LineEdit>("", 17);
    namen_feld_->set_max_length(16);
    namen_feld_->set_min_size({280, 36});
    // Enter and the button end in the same call; setze_namen() cleans the text and refuses it when
    // nothing is left or a name is already being sent.
    namen_feld_->on_submitted = [this](const std::string& t) { markt_.setze_namen(t); };
    namen_ok_ = &namen.add<ui::Button>("", 17);
    namen_ok_->on_pressed = [this] { markt_.setze_namen(namen_feld_->text()); };

    auto& spalten = spalte.add<ui::HBox>(20);
    spalten.set_expand(true);
    auto& links = spalten.add<ui::VBox>(3);
    links.set_expand(true);
    anbieten_titel_ = &ueberschrift(links);
    // WAREN, STARTPREIS and reihen_ share the index i, so row i offers WAREN[i] at STARTPREIS[i]
    // until the player changes the price.
    for (size_t i = 0; i < markt::ZEILEN; ++i) {
        Reihe& r = reihen_[i];
        r.ware = markt::WAREN[i];
        auto& zeile = links.add<ui::HBox>(8);
        zeile.set_cross_align(ui::BoxAlign::Center);
        r.label = &zeile.add<ui::Label>("", 16);
        r.label->set_color(HELL);
        r.label->set_min_size({150, 0});
        r.menge = &zeile.add<ui::SpinBox>(1, 1000000, 1, 16);  // its bound follows the stock every frame
        r.menge->set_value(markt::MENGE_START);
        r.menge->set_min_size({112, 34});
        r.preis = &zeile.add<ui::SpinBox>(markt::PREIS_MIN, markt::PREIS_MAX, 1, 16);
        r.preis->set_value(markt::STARTPREIS[i]);
        r.preis->set_suffix(" T");
        r.preis->set_min_size({112, 34});
        r.anbieten = &zeile.add<ui::Button>("", 16);
        r.anbieten->set_min_size({104, 34});
        // Holding r by reference works because reihen_ is an array inside the window, so its
        // elements never move within it; a growing vector could leave the reference dangling.
        // Quantity and price are read at the press.
        r.anbieten->on_pressed = [this, &r] { markt_.anbieten(r.ware, r.menge->value(), r.preis->value()); };
        if (Stadt) {
            // Phones type the numbers into the page's prompt.
            Stadt->mobile_eingabe(*r.menge, schluessel("EINGABE_MENGE"));
            Stadt->mobile_eingabe(*r.preis, schluessel("EINGABE_PREIS"));
        }
    }
    if (Stadt) Stadt->mobile_eingabe(*namen_feld_, schluessel("EINGABE_NAME"));

    auto& rechts = spalten.add<ui::VBox>(4);
    kaufen_titel_ = &ueberschrift(rechts);
    ui::PanelStyle innen = kasten_stil();
    innen.fill = engine::Color{10, 12, 34, 235};
    auto& liste_kasten = rechts.add<ui::Panel>(innen);
    liste_kasten.set_fill_children(true);
    // These 6 on each side turn the 600 x 428 of LISTE_B and LISTE_H into the 612 x 440 noted
    // there.
    liste_kasten.set_padding(6);
    liste_ = &liste_kasten.add<ui::ScrollList>(6);
    liste_->set_min_size({LISTE_B, LISTE_H});

    auto& unten = spalte.add<ui::HBox>(16);
    unten.set_align(ui::BoxAlign::Center);
    neu_laden_ = &fenster_knopf(unten);
    // Fetches the list only; the proceeds are collected when zeige() opens the window.
    neu_laden_->on_pressed = [this] { markt_.lade(); };
    zu_ = &fenster_knopf(unten);
    zu_->on_pressed = [this] { hide(); };

    hide();
    _baue_liste();
}

void MarktFenster::zeige() {
    show();
    // Called at once because on_update() skips a hidden window, so texts, stock and language may
    // have changed since it was last shown.
    beschrifte();
    markt_.zeige();
}

void MarktFenster::on_update(double) {
    if (visible()) beschrifte();
}

void MarktFenster::beschrifte() {
    titel_->set_text(tr("M_TITEL"));
    status_->set_text(markt_.status_text());
    namen_reihe_->set_visible(markt_.namen_zeile_sichtbar());
    namen_text_->set_text(markt_.namen_text());
    namen_feld_->set_placeholder(tr("RL_NAME_BEISPIEL"));
    namen_ok_->set_caption(tr("M_NAME_OK"));
    anbieten_titel_->set_text(tr("M_ANBIETEN"));
    kaufen_titel_->set_text(tr("M_KAUFEN"));
    neu_laden_->set_caption(tr("M_NEU_LADEN"));
    zu_->set_caption(tr("CODE_ZU"));
    for (Reihe& r : reihen_) {
        const int64_t da = markt_.rest.bestand(r.ware);
        r.label->set_text(restaurant::ware_bestand(r.ware, da));
        // The box starts at 1, so with nothing in store the bound stays 1 and the range remains
        // valid; the button is disabled instead. With 7 in store the bound is 7.
        r.menge->set_max(std::max<int64_t>(1, da));
        r.anbieten->set_caption(tr("M_KNOPF_ANBIETEN"));
        r.anbieten->set_disabled(!markt_.kann_anbieten(r.ware));
    }
    // The lines are made in the language of their filling; a switch fills them anew.
    const std::string sprache = Stadt ? Stadt->texte.sprache() : std::string();
    // This has to come before the comparison below: fuelle() raises zeilen_stand, so the list is
    // rebuilt in the same call.
    if (sprache != sprache_) {
        sprache_ = sprache;
        markt_.fuelle();
    }
    if (gebaut_stand_ != markt_.zeilen_stand) _baue_liste();
}

void MarktFenster::_baue_liste() {
    gebaut_stand_ = markt_.zeilen_stand;
    // listen_knoepfe_ and listen_texte_ point at these children, so all three are emptied
    // together.
    liste_->clear_children();
    listen_knoepfe_.clear();
    listen_texte_.clear();
    // A copy per line: the buttons act on the offer as it was listed.
    for (const MarktZeile& z : markt_.zeilen) {
        auto& kasten = liste_->add<ui::Panel>(kasten_stil());
        kasten.set_fill_children(true);
        kasten.set_padding(8);
        auto& innen = kasten.add<ui::VBox>(6);
        ui::Label& text = innen.add<ui::Label>(z.text, 16);  // plain text: names are never markup
        text.set_color(zeilen_farbe(z.art));
        text.set_autowrap(true);
        listen_texte_.push_back(&text);
        std::vector<ui::Button*> knoepfe;
        if (!z.knoepfe.empty()) {
            auto& reihe = innen.add<ui::HBox>(8);
            for (const MarktKnopf& k : z.knoepfe) {
                ui::Button& b = reihe.add<ui::Button>(k.text, 15);
                b.set_disabled(!k.aktiv);
                // The copy also outlives markt_.zeilen, which fuelle() clears; a reference to z
                // would dangle then. handle() can at most raise zeilen_stand, and the rebuild
                // waits for beschrifte(), so this button is not removed during its own press.
                b.on_pressed = [this, zeile = z, aktion = k.aktion] { markt_.handle(zeile, aktion); };
                knoepfe.push_back(&b);
            }
        }
        // Pushed even when empty, so entry i belongs to the same line as entry i of listen_texte_.
        listen_knoepfe_.push_back(std::move(knoepfe));
    }
}

}  // namespace sulvan
