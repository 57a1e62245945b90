/*
 * Puts the tower model on screen: the constructor builds the running line and the board once, and
 * _beschrifte refreshes their texts and visibility from the model's state. Clicks and Space go the
 * other way, into the model's operations, which decide for themselves whether they apply. The
 * model's messages pass through _zeige_meldung, which keeps the floating ones inside the canvas.
 * The labels and the button are created with empty texts, so they have nothing to say until
 * _beschrifte has run.
 */
#include "districts/tower/tower_ansicht.h"

#include <algorithm>
#include <cmath>

#include "core/texte.h"
#include "districts/frame/beschreibung.h"
#include "districts/frame/rahmen_leiste.h"
#include "ui/boxes.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/text_measure.h"

namespace sulvan {

using namespace tower;

namespace {

// The hint the frame builds from the tower's prefix.
constexpr std::string_view RAHMEN_SCHLUESSEL[] = {schluessel("L_HINWEIS")};

// Fixed, because the board's height is computed from it: the wrapped text is measured at this
// width and the board is then placed with it.
constexpr float TAFEL_BREITE = 560;

}  // namespace

const ViertelBeschreibung& tower_beschreibung();

// The base constructor runs first and takes over the new model, so m_ can bind to it through
// modell() before the body adds any widget.
TowerAnsicht::TowerAnsicht(engine::Platform& p, uint64_t seed)
    : ViertelAnsicht(p, tower_beschreibung().werte, std::make_unique<TowerModell>(seed)), m_(modell()) {
    (void)RAHMEN_SCHLUESSEL;
    lauf_ = &leiste().neue_zeile();
    lauf_->set_color(engine::Color::hex("#8fd8ff"));

    // The board in the middle, whenever no shift runs: what a shift is, or how the last went.
    auto& tafel = steuerung().add<ui::Panel>(ui::PanelStyle{.fill = {14, 20, 50, 230},
                                                            .border = {143, 216, 255, 170},
                                                            .border_width = 2,
                                                            .radius = 16,
                                                            .shadow = 10,
                                                            .shadow_offset = {0, 5},
                                                            .shadow_color = {0, 0, 0, 120}});
    tafel.set_padding(22);
    tafel.set_fill_children(true);
    tafel.set_min_size({TAFEL_BREITE, 0});
    tafel_ = &tafel;
    auto& spalte = tafel.add<ui::VBox>(14);
    spalte.set_mouse_filter(ui::MouseFilter::Ignore);
    tafel_titel_ = &spalte.add<ui::Label>("", 30);
    tafel_titel_->set_font(engine::Font::Title);
    tafel_titel_->set_color(engine::Color::hex("#8fd8ff"));
    tafel_titel_->set_align(engine::Align::Center);
    tafel_text_ = &spalte.add<ui::Label>("", 18);
    tafel_text_->set_autowrap(true);
    tafel_text_->set_color({236, 236, 250, 255});
    auto& reihe = spalte.add<ui::HBox>(0);
    reihe.set_mouse_filter(ui::MouseFilter::Ignore);
    reihe.set_align(ui::BoxAlign::Center);
    start_ = &reihe.add<ui::Button>("", 22);
    gold_stil(*start_);
    start_->set_min_size({240, 50});
    start_->on_pressed = [this] { m_._starte_schicht(); };
}

// --- captions

std::string TowerAnsicht::lauf_text() const {
    // Whole seconds split into minutes and seconds: 95 gives 1 and 35.
    const int rest = m_.rest_s();
    return trf("L_LAUF",
               {rest / 60, rest % 60, m_.gelandet, static_cast<int64_t>(m_.gebuehren), m_.durchstarten, m_.maydays});
}

std::string TowerAnsicht::tarif_text() const {
    const int frei = m_.volle_schichten_uebrig();
    return frei > 0 ? trf("L_TARIF_VOLL", {frei}) : tr("L_TARIF_UEBER");
}

// Before a shift it shows the record, after one the stored result. The clean, overtime and record
// lines are added only when their flags are set, and the tariff closes both versions.
std::string TowerAnsicht::tafel_inhalt() const {
    if (m_.zustand != TowerZustand::Ende) return trf("L_TEXT", {m_.rekord}) + "\n\n" + tarif_text();
    const SchichtErgebnis& e = m_.ergebnis;
    std::string s = trf("L_ENDE_TEXT", {e.gelandet, e.durchstarten, e.maydays});
    if (e.sauber) s += "\n" + trf("L_SAUBER", {static_cast<int64_t>(BONUS_SAUBER)});
    if (e.ueberstunden) s += "\n" + tr("L_UEBERSTUNDEN");
    s += "\n\n" + trf("L_LOHN", {e.lohn});
    if (e.rekord) s += "\n" + tr("L_REKORD");
    return s + "\n\n" + tarif_text();
}

// The running line and the board exclude each other: the first shows during a shift, the second at
// all other times.
void TowerAnsicht::_beschrifte() {
    const bool schicht = m_.in_schicht();
    lauf_->set_visible(schicht);
    if (schicht) lauf_->set_text(lauf_text());
    leiste().karte().set_visible(!schicht);

    tafel_->set_visible(!schicht);
    tafel_titel_->set_text(tr(m_.zustand == TowerZustand::Ende ? "L_ENDE_TITEL" : "L_TITEL"));
    tafel_text_->set_text(tafel_inhalt());
    start_->set_caption(tr("L_LOS"));
    // Centred on the airfield at the height its text needs now.
    const float h = tafel_->min_height_for(TAFEL_BREITE);
    tafel_->set_rect({(engine::CANVAS_W - TAFEL_BREITE) / 2, (engine::CANVAS_H - h) / 2 + 10, TAFEL_BREITE, h});
}

// --- showing, input

void TowerAnsicht::_bei_aktiv(bool an) {
    // A shift never runs unseen: leaving pays it out, and the tower is ready when entered again.
    if (!an) m_.verstecke();
}

void TowerAnsicht::_zeige_meldung(const Meldung& meldung) {
    if (meldung.ansage) {
        Viertel::_zeige_meldung(meldung);
        return;
    }
    // A text at a click or an aircraft near the edge is pulled in whole onto the screen.
    engine::TextStyle st;
    st.size = 20;
    st.bold = true;
    const float halb = ui::measure_text(meldung.text, st).x / 2 + 8;
    engine::Vec2 pos = meldung.pos;
    // A text 100 wide has halb = 58, so a click at x = 10 moves it to 58. The inner max keeps the
    // upper bound from falling below the lower one for very wide texts, which std::clamp does not
    // allow.
    pos.x = std::clamp(pos.x, halb, std::max(halb, engine::CANVAS_W - halb));
    pos.y = std::clamp(pos.y, LEISTE_H + 16, engine::CANVAS_H - 16);
    _schwebe(pos, meldung.text, meldung.farbe);
}

bool TowerAnsicht::_klick(engine::Vec2 pos) {
    if (!m_.in_schicht()) return false;
    m_._klick(pos);
    return true;  // a shift takes every click on the airspace
}

// The repeat check makes a held key count once. Space is consumed even while a shift runs, when
// the model refuses the start.
bool TowerAnsicht::_taste(const engine::Event& e) {
    if (e.type != engine::EventType::KeyDown || e.repeat || e.key != engine::Key::Space) return false;
    m_._starte_schicht();
    return true;
}

bool TowerAnsicht::_escape_erlaubt() const {
    return !fenster_offen && m_.escape_erlaubt();
}

}  // namespace sulvan
