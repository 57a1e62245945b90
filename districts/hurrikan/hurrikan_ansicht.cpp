/*
 * Builds the drill's bar and window once in the constructor; _beschrifte() then rewrites their
 * texts, the button's place and the window's visibility from the model. Input goes the other way:
 * the window, a click or a key leads to starte(), sichere_bei() or _abbrechen(). The model's
 * laeuft and ergebnis decide what shows: the running standing, the start text or the result.
 */
#include "districts/hurrikan/hurrikan_ansicht.h"

#include <cmath>

#include "core/texte.h"
#include "districts/frame/beschreibung.h"
#include "districts/frame/info_fenster.h"
#include "districts/frame/rahmen_leiste.h"
#include "ui/boxes.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace sulvan {

using namespace hurrikan;

namespace {

constexpr float RAND = 14;
// Darker than the other districts' strip: the drill's bar sits over a storm.
constexpr engine::Color STREIFEN{6, 8, 28, 225};

ui::Label& beschriftung(ui::HBox& reihe, float groesse, engine::Color farbe) {
    auto& l = reihe.add<ui::Label>("", groesse);
    l.set_color(farbe);
    l.set_outline(3, engine::Color{10, 8, 30, 230});
    l.set_bold(true);
    return l;
}

}  // namespace

const ViertelBeschreibung& hurrikan_beschreibung();

HurrikanAnsicht::HurrikanAnsicht(engine::Platform& p, uint64_t seed)
    : ViertelAnsicht(p, hurrikan_beschreibung().werte, std::make_unique<HurrikanModell>(seed)), m_(modell()) {
    // The bar of its own: title and standing at the left, one button at the right.
    steuerung().add<ui::ColorRect>(STREIFEN).set_rect({0, 0, engine::CANVAS_W, LEISTE_H});
    auto& links = steuerung().add<ui::HBox>(22);
    links.set_mouse_filter(ui::MouseFilter::Ignore);
    links.set_cross_align(ui::BoxAlign::Center);
    links.set_rect({RAND, 0, 0, LEISTE_H});
    titel_ = &beschriftung(links, 24, engine::Color{255, 255, 255, 255});
    titel_->set_font(engine::Font::Title);
    stand_ = &beschriftung(links, 20, GOLD);
    knopf_ = &steuerung().add<ui::Button>("", 17);
    gold_stil(*knopf_);
    knopf_->style().padding = {14, 8};
    knopf_->on_pressed = [this] { _verlasse(); };

    // The start and result window: its main button starts a drill, the second leads to the map.
    fenster_ = &stapel().create<InfoFenster>(
        Z_FENSTER, [this] { m_.starte(); }, [this] { _verlasse(); });
    fenster_->hide();
}

// _abbrechen() refuses when no drill runs, and the way to the map is taken all the same. It comes
// first so that a running drill is stopped and saved before zur_karte is raised.
void HurrikanAnsicht::_verlasse() {
    m_._abbrechen();
    zur_karte.ausloesen();
}

// --- captions

std::string HurrikanAnsicht::_tarif_zeile() const {
    return m_.voller_lohn() ? trf("HU_TARIF_VOLL", {m_.volle_uebrig()}) : tr("HU_TARIF_UEBER");
}

std::string HurrikanAnsicht::fenster_titel() const {
    return m_.ergebnis ? tr("HU_ERGEBNIS_TITEL") : tr("HU_TITEL");
}

std::string HurrikanAnsicht::fenster_text() const {
    if (!m_.ergebnis) return trf("HU_TEXT", {m_.rekord}) + "\n\n" + _tarif_zeile();
    const int gesamt = m_.gerettet + m_.verloren;
    // Rounded down, so 43 of 48 (89.58) shows 89 and not the 90 that earns the top bonus. The tiny
    // addend catches products that land just under a whole number: 29 of 50 gives
    // 57.99999999999999 and must show 58.
    const int prozent = static_cast<int>(std::floor(m_.quote() * 100 + 1e-9));
    return trf("HU_ERGEBNIS", {m_.gerettet, gesamt, prozent, _zahl(m_.verdient), m_.bonus, m_.rekord}) + "\n\n" +
           _tarif_zeile();
}

std::string HurrikanAnsicht::wind_text() const {
    // Reads 40 at the start, 95 halfway and 150 at full wind.
    return trf("HU_WIND", {static_cast<int64_t>(40 + 110 * m_.wind())});
}

void HurrikanAnsicht::_beschrifte() {
    const int64_t taler = ganz_teil(muenzen());
    titel_->set_text(tr("HU_TITEL"));
    stand_->set_text(m_.laeuft ? trf("HU_STAND", {taler, m_.gerettet, m_.verloren, m_.sekunden_uebrig()})
                               : trf("MUENZEN", {taler}));
    knopf_->set_caption(m_.laeuft ? tr("HU_ABBRECHEN") : tr("KNOPF_KARTE"));
    // Measured after the caption is set, so that the button fits the new text and keeps its right
    // edge RAND from the border.
    const engine::Vec2 k = knopf_->min_size();
    knopf_->set_rect({engine::CANVAS_W - RAND - k.x, (LEISTE_H - k.y) / 2, k.x, k.y});

    fenster_->set_visible(!m_.laeuft);
    fenster_->setze(fenster_titel(), fenster_text(), m_.ergebnis ? tr("HU_NOCHMAL") : tr("HU_START"));
    fenster_->sprache().set_caption(tr("KNOPF_KARTE"));
}

// --- input

void HurrikanAnsicht::_bei_aktiv(bool an) {
    // The model goes first: hiding clears laeuft, which the next line reads. While hidden, the
    // window stays away even though no drill runs.
    m_.setze_aktiv(an);
    fenster_->set_visible(an && !m_.laeuft);
}

bool HurrikanAnsicht::_klick(engine::Vec2 pos) {
    if (!m_.laeuft) return false;
    m_.sichere_bei(pos);
    return true;  // a drill takes every click on the quay, hit or miss
}

bool HurrikanAnsicht::_taste(const engine::Event& e) {
    if (e.type != engine::EventType::KeyDown || e.key != engine::Key::Escape) return false;
    // A held key is still consumed but leaves only on its first press.
    if (!e.repeat) _verlasse();
    return true;
}

}  // namespace sulvan
