/*
 * Builds the farm screen's controls once and then keeps them in step with the model, which it
 * holds by reference. _beschrifte refreshes texts and enabled states from the model and ends with
 * _stelle_kasten, which fills and places the box at the selected bed. Button presses go straight
 * to model operations; presses on the field go through _klick, where the model sets the selection,
 * m_.auswahl, that the box follows. The operations check their own conditions, so the disabled
 * states here only mirror them.
 */
#include "districts/farm/farm_ansicht.h"

#include <algorithm>
#include <cmath>

#include "core/texte.h"
#include "districts/frame/beschreibung.h"
#include "districts/frame/rahmen_leiste.h"
#include "ui/boxes.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace sulvan {

using namespace farm;

namespace {

// Keys the frame builds from the farm's prefixes.
constexpr std::string_view RAHMEN_SCHLUESSEL[] = {schluessel("FM_INTRO_TITEL"),
                                                  schluessel("FM_INTRO_TEXT"),
                                                  schluessel("FM_INTRO_KNOPF"),
                                                  schluessel("FM_ZURUECK_TITEL"),
                                                  schluessel("FM_ZURUECK_TEXT"),
                                                  schluessel("FM_OK"),
                                                  schluessel("FM_HINWEIS"),
                                                  schluessel("FMA0"),
                                                  schluessel("FMA1"),
                                                  schluessel("FMA2")};

constexpr float KASTEN_HOCH = 150;  // the button box sits this far above the foot, at the bed's scale
constexpr float RAND = 10;          // and keeps this far inside the screen

ui::PanelStyle beet_kasten_stil() {
    ui::PanelStyle s;
    s.fill = {18, 20, 50, 225};
    s.radius = 12;
    s.shadow = 8;
    return s;
}

}  // namespace

const ViertelBeschreibung& farm_beschreibung();

FarmAnsicht::FarmAnsicht(engine::Platform& p, uint64_t seed)
    : ViertelAnsicht(p, farm_beschreibung().werte, std::make_unique<FarmModell>(seed)), m_(modell()) {
    (void)RAHMEN_SCHLUESSEL;
    // The caption is a function and not a fixed text, so it can follow the value of the whole
    // stock at the present price: 6 pieces at 8 give 48.
    verkauf_[nr(Sorte::Tomate)] = &_aktions_knopf(
        [this] { return trf("FM_KNOPF_VERKAUF_T", {m_.lager_von(Sorte::Tomate) * m_.preis_von(Sorte::Tomate)}); },
        [this] { m_.verkaufen(Sorte::Tomate); });
    verkauf_[nr(Sorte::Melone)] = &_aktions_knopf(
        [this] { return trf("FM_KNOPF_VERKAUF_M", {m_.lager_von(Sorte::Melone) * m_.preis_von(Sorte::Melone)}); },
        [this] { m_.verkaufen(Sorte::Melone); });

    // The store line, on the right under the bar.
    lager_ = &steuerung().add<ui::Label>("", 19);
    lager_->set_rect({engine::CANVAS_W - 614, LEISTE_H + 12, 600, 28});
    lager_->set_color({235, 244, 255, 255});
    lager_->set_outline(3, engine::Color{8, 10, 32, 235});
    lager_->set_bold(true);
    lager_->set_align(engine::Align::Right);
    lager_->set_mouse_filter(ui::MouseFilter::Ignore);

    // The box over the selected bed: sow a tomato or a melon, or buy a modem.
    kasten_ = &steuerung().add<ui::Panel>(beet_kasten_stil());
    kasten_->set_padding(8);
    kasten_->set_fill_children(true);
    kasten_reihe_ = &kasten_->add<ui::HBox>(8);
    for (Sorte s : ALLE_SORTEN) {
        ui::Button& b = kasten_reihe_->add<ui::Button>("", 17);
        gold_stil(b);
        b.set_fit_caption(true);
        b.set_focus_on_click(false);
        b.on_pressed = [this, s] { m_.saeen(s); };
        saat_[nr(s)] = &b;
    }
    modem_ = &kasten_reihe_->add<ui::Button>("", 17);
    gold_stil(*modem_);
    modem_->set_fit_caption(true);
    modem_->set_focus_on_click(false);
    modem_->on_pressed = [this] { m_.modem_kaufen(); };
    kasten_->hide();
}

void FarmAnsicht::_nach_start() {
    m_.klaere_markt();
}

// The model runs its visitors only while this flag is set, so leaving the screen freezes them and
// their timer.
void FarmAnsicht::_bei_aktiv(bool an) {
    m_.gezeigt = an;
}

bool FarmAnsicht::_klick(engine::Vec2 pos) {
    return m_.klick(pos);
}

// --- captions

std::string FarmAnsicht::beet_zeile(int i) const {
    const Beet& b = m_.beet(i);
    if (b.leer()) return tr("FM_FREI");
    // The order decides the text: a bed that is ripe and dry reads as ripe, although durstig() is
    // true for it as well.
    if (b.reif()) return tr("FM_REIF");
    if (b.welk()) return tr("FM_WELK");
    if (b.durstig()) return tr("H_DURST");
    // The 1e-9 keeps rounding noise from adding a minute: 5.0000000001 shows as 5, while 5.2 shows
    // as 6. The lower bound gives 1 when almost nothing is left.
    const double minuten = std::max(1.0, std::ceil(minuten_bis_reif(b.stufe, b.rest_min) - 1e-9));
    return trf("H_WAECHST", {trf("DAUER_M", {static_cast<int64_t>(minuten)})});
}

void FarmAnsicht::_beschrifte() {
    for (Sorte s : ALLE_SORTEN) verkauf_[nr(s)]->set_disabled(!m_.kann_verkaufen(s));
    lager_->set_text(trf("FM_LAGER", {m_.lager_von(Sorte::Tomate), m_.preis_von(Sorte::Tomate),
                                      m_.lager_von(Sorte::Melone), m_.preis_von(Sorte::Melone)}));
    _stelle_kasten();
}

void FarmAnsicht::_stelle_kasten() {
    const int i = m_.auswahl;
    // auswahl is -1 until a bed is pressed, so the range is checked before the bed is read.
    const bool leer = i >= 0 && i < BEETE && m_.beet(i).leer();
    saat_[nr(Sorte::Tomate)]->set_caption(trf("FM_KNOPF_TOMATE", {farm::werte(Sorte::Tomate).samen}));
    saat_[nr(Sorte::Melone)]->set_caption(trf("FM_KNOPF_MELONE", {farm::werte(Sorte::Melone).samen}));
    modem_->set_caption(trf("FM_KNOPF_MODEM", {PREIS_MODEM}));
    for (Sorte s : ALLE_SORTEN) {
        saat_[nr(s)]->set_visible(leer);
        saat_[nr(s)]->set_disabled(!m_.kann_saeen(s));
    }
    modem_->set_visible(m_.modem_angeboten());
    modem_->set_disabled(!m_.kann_modem());
    const bool zeigen = leer || m_.modem_angeboten();
    kasten_->set_visible(zeigen);
    if (!zeigen) return;
    // Captions and visibility are set above, so the buttons and then the box are measured for what
    // is shown now; measured earlier, the box would be placed by stale sizes.
    for (ui::Button* b : {saat_[0], saat_[1], modem_}) b->fit();
    const engine::Vec2 g = kasten_->min_size();
    const engine::Vec2 f = fuss(i);
    // Centres the box on the bed's foot and pushes it back inside the screen: a box 300 wide over
    // a foot at x 100 would start at -50 and is moved to 10. The box must fit between the margins,
    // since std::clamp needs a lower bound that is not above the upper one.
    const float x = std::clamp(f.x - g.x / 2, RAND, engine::CANVAS_W - RAND - g.x);
    const float y = std::clamp(f.y - KASTEN_HOCH * skala(i) - g.y / 2, LEISTE_H + RAND, engine::CANVAS_H - RAND - g.y);
    kasten_->set_rect({x, y, g.x, g.y});
}

std::string FarmAnsicht::_status_zeile() const {
    return trf("FM_BILANZ", {m_.verkauft});
}

engine::Vec2 FarmAnsicht::pflanzen_spitze(int i) const {
    const Beet& b = m_.beet(i);
    // An empty bed has no plant to measure and takes a height of 70; at a scale of 0.5 its point
    // lies (70 + 8) * 0.5 = 39 above the foot.
    const float h = b.leer() ? 70.0f : HOEHE[nr(b.stufe)];
    return fuss(i) + engine::Vec2{0, -(h + 8) * skala(i)};
}

std::optional<engine::Vec2> FarmAnsicht::_hilfe_ziel() const {
    const std::optional<int> beet = m_.hilfe_beet();
    if (!beet) return std::nullopt;
    return pflanzen_spitze(*beet);
}

}  // namespace sulvan
