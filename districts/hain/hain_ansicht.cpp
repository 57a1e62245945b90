/*
 * Builds the grove's three top-bar buttons and its store line, and words what the screen says
 * about the trees, the store and the current task. Button presses and clicks are handed straight
 * to the model, which is created here and given to the base class. In the other direction
 * _beschrifte reads the model and shows, hides or disables the widgets, so it relies on the
 * constructor having created them.
 */
#include "districts/hain/hain_ansicht.h"

#include <algorithm>

#include "core/texte.h"
#include "districts/frame/beschreibung.h"
#include "districts/frame/rahmen_leiste.h"
#include "ui/button.h"
#include "ui/label.h"

namespace sulvan {

using namespace hain;

namespace {

// Keys the frame builds from the grove's prefixes.
constexpr std::string_view RAHMEN_SCHLUESSEL[] = {schluessel("H_INTRO_TITEL"),
                                                  schluessel("H_INTRO_TEXT"),
                                                  schluessel("H_INTRO_KNOPF"),
                                                  schluessel("H_ZURUECK_TITEL"),
                                                  schluessel("H_ZURUECK_TEXT"),
                                                  schluessel("H_OK"),
                                                  schluessel("H_HINWEIS"),
                                                  schluessel("HA0"),
                                                  schluessel("HA1"),
                                                  schluessel("HA2")};

}  // namespace

const ViertelBeschreibung& hain_beschreibung();

// The base is initialised before m_, so the model already exists when modell() is bound to the
// reference.
HainAnsicht::HainAnsicht(engine::Platform& p, uint64_t seed)
    : ViertelAnsicht(p, hain_beschreibung().werte, std::make_unique<HainModell>(seed)), m_(modell()) {
    (void)RAHMEN_SCHLUESSEL;
    // The caption is a lambda, so it takes stock and price when it is evaluated, not when the
    // button is built: 12 oranges at 3 read 36, the same product a direct sale pays out.
    verkaufen_ = &_aktions_knopf([this] { return trf("H_KNOPF_VERKAUFEN", {m_.lager * m_.preis}); },
                                 [this] { m_.verkaufen(); });
    setzling_ = &_aktions_knopf([] { return trf("H_KNOPF_SETZLING", {static_cast<int64_t>(PREIS_SETZLING)}); },
                                [this] { m_.pflanzen(); });
    bewaesserung_ = &_aktions_knopf(
        [] { return trf("H_KNOPF_BEWAESSERUNG", {static_cast<int64_t>(PREIS_BEWAESSERUNG)}); },
        [this] { m_.bewaesserung_kaufen(); });

    // The store line on the right under the bar.
    lager_ = &steuerung().add<ui::Label>("", 19);
    lager_->set_color({235, 244, 255, 255});
    lager_->set_outline(3, engine::Color{8, 10, 32, 235});
    lager_->set_bold(true);
    lager_->set_align(engine::Align::Right);
    // Starting 454 from the right edge and 440 wide, the line ends 14 short of the edge.
    lager_->set_rect({engine::CANVAS_W - 454, LEISTE_H + 12, 440, 28});
    lager_->set_mouse_filter(ui::MouseFilter::Ignore);
}

// Offers the last run left waiting are asked about once the grove is loaded.
void HainAnsicht::_nach_start() {
    m_.klaere_markt();
}

// --- captions

std::string HainAnsicht::platz_zeile(int platz) const {
    const Baum& b = m_.baeume[static_cast<size_t>(std::clamp(platz, 0, PLAETZE - 1))];
    if (b.leer()) return tr("H_FREI");
    if (b.stufe == Stufe::Reif) return trf("H_REIF", {b.fruechte});
    // Ripeness is tested first, so a ripe tree shows its fruit even when thirsty; a thirsty
    // sapling falls through to the remaining time.
    if (b.durstig() && b.stufe != Stufe::Setzling) return tr("H_DURST");
    return trf("H_WAECHST", {_dauer(std::max(0.0, b.rest_h))});
}

void HainAnsicht::_beschrifte() {
    verkaufen_->set_disabled(!m_.kann_verkaufen());
    // The range test must come first: a selection of -1 cast to size_t would index far outside the
    // array.
    const bool frei = m_.auswahl >= 0 && m_.auswahl < PLAETZE && m_.baeume[static_cast<size_t>(m_.auswahl)].leer();
    // Both buttons stay enabled without the coins; pressed then, they do nothing.
    setzling_->set_visible(frei);
    bewaesserung_->set_visible(!m_.bewaesserung && auftrag >= AUFTRAEGE);
    lager_->set_text(trf("H_LAGER", {m_.lager, m_.preis}));
}

std::string HainAnsicht::_aufgaben_text() const {
    if (auftrag == 2) return trf("HA2", {static_cast<int64_t>(PREIS_SETZLING)});
    return Viertel::_aufgaben_text();
}

// The sold total lags behind a sale: the store empties at the press, but verkauft grows only once
// the market has answered.
std::string HainAnsicht::_status_zeile() const {
    return trf("H_BILANZ", {m_.verkauft, m_.preis});
}

std::optional<engine::Vec2> HainAnsicht::_hilfe_ziel() const {
    return m_.hilfe_ziel();
}

// --- input

bool HainAnsicht::_klick(engine::Vec2 pos) {
    return m_.klick(pos);
}

}  // namespace sulvan
