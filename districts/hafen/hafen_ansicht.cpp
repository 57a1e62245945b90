/*
 * Connects the harbour's model to its controls and puts the fishing screen over them as a layer.
 * The constructor builds buttons whose captions and actions read the model when called, and
 * `_beschrifte` then sets which of them are visible or disabled. Fishing and harbour share the
 * screen through `angel_.aktiv`: while it is true the harbour's controls are hidden and its input
 * handlers keep presses away from the boats. The controls return through the `fertig` hook,
 * through `_bei_aktiv`, or at the latest in `_beschrifte`.
 */
#include "districts/hafen/hafen_ansicht.h"

#include <algorithm>
#include <cmath>

#include "core/stadt_daten.h"
#include "core/texte.h"
#include "districts/frame/beschreibung.h"
#include "districts/frame/rahmen_leiste.h"
#include "ui/boxes.h"
#include "ui/button.h"
#include "ui/label.h"

namespace sulvan {

using namespace hafen;

namespace {

// Keys the frame builds from the harbour's prefixes.
constexpr std::string_view RAHMEN_SCHLUESSEL[] = {schluessel("F_INTRO_TITEL"),
                                                  schluessel("F_INTRO_TEXT"),
                                                  schluessel("F_INTRO_KNOPF"),
                                                  schluessel("F_ZURUECK_TITEL"),
                                                  schluessel("F_ZURUECK_TEXT"),
                                                  schluessel("F_OK"),
                                                  schluessel("F_HINWEIS"),
                                                  schluessel("FA0"),
                                                  schluessel("FA1"),
                                                  schluessel("FA2")};

constexpr int Z_ANGELN = Z_HILFE + 5;  // over the harbour's drawing and bar, under its window
constexpr engine::Rect HINWEIS_FELD{490, LEISTE_H + 14, 420, 100};

// Slots count from 0 in the model and from 1 in the captions.
int slot_nr(int slot) {
    return slot + 1;
}

}  // namespace

const ViertelBeschreibung& hafen_beschreibung();

namespace {
// The fishing part must exist before the view is built, because the constructor binds `angel_` by
// dereferencing the model's `angel`.
std::unique_ptr<HafenModell> hafen_mit_angeln(const engine::Clock& uhr, uint64_t seed) {
    auto m = std::make_unique<HafenModell>(seed);
    m->mit_angeln(uhr);
    return m;
}
}  // namespace

// The base class is initialised first and receives the model; only then can `m_` and `angel_`
// refer into it.
HafenAnsicht::HafenAnsicht(engine::Platform& p, uint64_t seed)
    : ViertelAnsicht(p, hafen_beschreibung().werte, hafen_mit_angeln(p.clock, seed)),
      m_(modell()),
      angel_(*modell().angel) {
    (void)RAHMEN_SCHLUESSEL;
    // Runs when the player leaves the fishing screen through the model. The model is already
    // closed by then; this closes the layer and shows the controls only if the harbour itself is
    // still active.
    angel_.fertig = [this] {
        angeln_ansicht_->setze_aktiv(false);
        _zeige_steuerung(aktiv());
    };

    // The first function gives the caption, the second the action. Both read `auswahl` at the time
    // of the call, so one button serves whichever boat is selected.
    raus_ = &_aktions_knopf(
        [this] {
            return trf("F_KNOPF_RAUS", {slot_nr(m_.auswahl), static_cast<int64_t>(PREIS_KOEDER)});
        },
        [this] { m_.rausfahren(m_.auswahl); });
    laden_ = &_aktions_knopf(
        [this] {
            return trf("F_KNOPF_LADEN", {slot_nr(m_.auswahl), static_cast<int64_t>(m_.ladekosten(m_.auswahl))});
        },
        [this] { m_.laden(m_.auswahl); });
    funk_ = &_aktions_knopf(
        [this] {
            return trf("F_KNOPF_FUNK", {slot_nr(m_.auswahl), static_cast<int64_t>(PREIS_FUNK)});
        },
        [this] { m_.funk_kaufen(m_.auswahl); });
    verkaufen_ = &_aktions_knopf([this] { return trf("F_KNOPF_VERKAUFEN", {m_.lager * m_.preis}); },
                                 [this] { m_.verkaufen(); });

    // Store line and the way to the fishing game, on the right under the bar.
    auto& spalte = steuerung().add<ui::VBox>(8);
    // The column is 340 wide and starts 354 from the right edge, which leaves a margin of 14; the
    // label's minimum width repeats the 340 so that its right-aligned text ends at the column's
    // edge.
    spalte.set_rect({engine::CANVAS_W - 354, LEISTE_H + 12, 340, 0});
    spalte.set_mouse_filter(ui::MouseFilter::Ignore);
    lager_ = &spalte.add<ui::Label>("", 19);
    lager_->set_color({235, 244, 255, 255});
    lager_->set_outline(3, engine::Color{8, 10, 32, 235});
    lager_->set_bold(true);
    lager_->set_align(engine::Align::Right);
    lager_->set_min_size({340, 0});
    angeln_knopf_ = &spalte.add<ui::Button>("", 18);
    gold_stil(*angeln_knopf_);
    angeln_knopf_->on_pressed = [this] { oeffne_angeln(); };
    // The bottom of the harbour is boats and water: its hint line goes up into the open sky
    // between the task box and this column, above the crane and clear of the lighthouse's beam.
    leiste().setze_hinweis_feld(HINWEIS_FELD, engine::Align::Center);

    angeln_ansicht_ = &stapel().create<AngelnAnsicht>(Z_ANGELN, angel_);
    angeln_ansicht_->set_visible(false);
}

// Offers an earlier run sent whose answer never came are settled with the market now.
void HafenAnsicht::_nach_start() {
    // The harbour's goods and the fish crate keep separate open offers, so both have to be
    // settled.
    m_.klaere_markt();
    angel_.klaere_markt();
    sturm_.setze(sturm_phase(&m_));  // a harbour loaded in a storm shows it at once
}

// --- fishing

void HafenAnsicht::oeffne_angeln() {
    // A second opening would reset the running round to "bereit", and an open window keeps its
    // place in front.
    if (angel_.aktiv || fenster_offen) return;
    _zeige_steuerung(false);
    angeln_ansicht_->setze_aktiv(true);
}

// Control panel and bar are switched together; `_beschrifte` looks only at the panel to decide
// whether both must come back.
void HafenAnsicht::_zeige_steuerung(bool an) {
    steuerung().set_visible(an);
    leiste().set_visible(an);
}

void HafenAnsicht::_bei_aktiv(bool an) {
    // Leaving the harbour ends a fishing round without its end signal.
    if (!an && angel_.aktiv) angeln_ansicht_->setze_aktiv(false);
    if (!an) angeln_ansicht_->set_visible(false);
    // Comes after the round has been closed above, since it reads `angel_.aktiv`.
    _zeige_steuerung(an && !angel_.aktiv);
}

// --- captions

std::string HafenAnsicht::boot_zeile(int slot) const {
    const Boot& b = m_.boote[static_cast<size_t>(std::clamp(slot, 0, BOOTE - 1))];
    // The small addend corrects binary rounding: 0.29 * 100 comes out just under 29 and would be
    // shown as 28.
    const auto prozent = static_cast<int64_t>(std::floor(b.akku * 100 + 1e-9));
    switch (b.zustand) {
        case BootZustand::Draussen:
            return trf("F_DRAUSSEN", {_dauer(std::max(0.0, b.rest_h))});
        case BootZustand::Fang:
            return trf("F_FANG", {b.fang});
        case BootZustand::Hafen:
            break;
    }
    // Charging is tested before the low battery, so an empty boat on the charger shows its
    // progress instead of the warning.
    if (b.laedt) return trf("F_LAEDT", {prozent});
    if (b.akku < AKKU_MIN) return trf("F_AKKU_LEER", {prozent});
    return trf("F_BEREIT", {prozent});
}

// Visibility tells whether an action fits the selected boat's state; disabling tells that it fits
// but cannot be done now.
void HafenAnsicht::_beschrifte() {
    const int s = std::clamp(m_.auswahl, 0, BOOTE - 1);
    const Boot& b = m_.boote[static_cast<size_t>(s)];
    raus_->set_visible(b.zustand == BootZustand::Hafen);
    raus_->set_disabled(!m_.kann_rausfahren(s));
    // A boat back with its catch can be charged too; the button goes away while charging runs and
    // from `AKKU_VOLL_AB` upward.
    laden_->set_visible(b.zustand != BootZustand::Draussen && !b.laedt && b.akku < AKKU_VOLL_AB);
    laden_->set_disabled(!m_.kann_laden(s));
    // The radio is offered only after all tasks are done, and only to a boat that has none.
    funk_->set_visible(!b.funk && auftrag >= AUFTRAEGE);
    funk_->set_disabled(false);
    // While a sale waits for its answer, `auf_markt` keeps the button disabled even if new goods
    // arrive in the store.
    verkaufen_->set_disabled(m_.lager <= 0 || m_.auf_markt);
    lager_->set_text(trf("F_LAGER", {m_.lager, m_.preis}));
    angeln_knopf_->set_caption(trf("AN_KNOPF", {angel_.wuermer}));
    // A fishing round that ended by itself gives the harbour its controls back.
    if (!angel_.aktiv && !steuerung().visible()) _zeige_steuerung(true);
}

// The first task's text carries the bait price as a number, so it is filled in here; the others
// come from the base class.
std::string HafenAnsicht::_aufgaben_text() const {
    if (auftrag == 0) return trf("FA0", {static_cast<int64_t>(PREIS_KOEDER)});
    return Viertel::_aufgaben_text();
}

std::string HafenAnsicht::_status_zeile() const {
    // A raging storm goes before the warning, and the warning before the normal balance with the
    // hours left until the storm. `_hinweis_text` keeps the same order.
    if (m_._sturm()) return trf("F_BILANZ_STURM", {m_.verkauft});
    if (m_._warnung()) return tr("F_STURM_WARNUNG");
    return trf("F_BILANZ", {m_.verkauft, _dauer(std::max(0.0, m_.sturm_in_h))});
}

std::string HafenAnsicht::_hinweis_text() const {
    if (m_._sturm()) return tr("F_STURM_DA");
    if (m_._warnung()) return tr("F_STURM_WARNUNG");
    return Viertel::_hinweis_text();
}

std::optional<engine::Vec2> HafenAnsicht::_hilfe_ziel() const {
    // The help marker would point at a boat behind the fishing screen, so there is none during a
    // round.
    if (angel_.aktiv) return std::nullopt;
    std::optional<int> slot = m_.hilfe_slot();
    if (!slot) return std::nullopt;
    const engine::Vec2 ort = boot_ort(*slot);
    return engine::Vec2{ort.x, BOOT_OBEN - 40};
}

// --- input

bool HafenAnsicht::_klick(engine::Vec2 pos) {
    // Reports the click as handled during fishing, so no boat under the layer is selected. `_maus`
    // and `_taste` do the same for their events.
    if (angel_.aktiv) return true;
    return m_.klick(pos);
}

bool HafenAnsicht::_maus(const engine::Event&) {
    return angel_.aktiv;
}

bool HafenAnsicht::_taste(const engine::Event&) {
    return angel_.aktiv;
}

bool HafenAnsicht::_escape_erlaubt() const {
    // During fishing Escape belongs to the round, where `verlassen` may refuse it while a fish
    // bites or is reeled.
    return !fenster_offen && !angel_.aktiv;
}

}  // namespace sulvan
