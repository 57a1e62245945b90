/*
 * Joins the beach model to the district frame and keeps no rules of its own. Caption and
 * visibility of the buy button are both derived from the model's current offer, and a press goes
 * back to the model, so the button follows the selection without storing it. Clicks and the help
 * target are passed straight through, while the task and status texts are filled with the model's
 * counts and fixed prices.
 */
#include "districts/strand/strand_ansicht.h"

#include "core/texte.h"
#include "districts/frame/beschreibung.h"
#include "ui/button.h"

namespace sulvan {

using namespace strand;

namespace {

// Keys the frame builds from the beach's prefixes.
constexpr std::string_view RAHMEN_SCHLUESSEL[] = {schluessel("S_INTRO_TITEL"),
                                                  schluessel("S_INTRO_TEXT"),
                                                  schluessel("S_INTRO_KNOPF"),
                                                  schluessel("S_ZURUECK_TITEL"),
                                                  schluessel("S_ZURUECK_TEXT"),
                                                  schluessel("S_OK"),
                                                  schluessel("S_HINWEIS"),
                                                  schluessel("SA0"),
                                                  schluessel("SA1"),
                                                  schluessel("SA2")};

// Cuts the fraction off for display: 12.9 reads as 12.
int64_t ganz(double taler) {
    return static_cast<int64_t>(taler);
}

}  // namespace

// Defined in strand_beschreibung.cpp; the constructor takes the frame's values from it.
const ViertelBeschreibung& strand_beschreibung();

// The base class is initialised before m_, so the model handed to it already exists when modell()
// is bound to the reference.
StrandAnsicht::StrandAnsicht(engine::Platform& p, uint64_t seed)
    : ViertelAnsicht(p, strand_beschreibung().werte, std::make_unique<StrandModell>(seed)), m_(modell()) {
    (void)RAHMEN_SCHLUESSEL;
    // One button whose caption and action follow the selection; the beach saves after every press.
    kauf_ = &_aktions_knopf([this] { return kauf_text(); }, [this] { m_.kaufen(); });
}

std::string StrandAnsicht::kauf_text() const {
    const Angebot a = m_.angebot();
    switch (a.art) {
        case AuswahlArt::Nest:
            return trf("S_KNOPF_ZAUN", {ganz(a.preis)});
        case AuswahlArt::Lampe:
            // Lamps are counted from 0 in the model and from 1 in the caption: lamp 0 reads as 1.
            return trf("S_KNOPF_FUNK", {a.lampe + 1, ganz(a.preis)});
        case AuswahlArt::Keine:
            break;
    }
    return {};
}

void StrandAnsicht::_beschrifte() {
    // Hidden while it offers nothing, never greyed out: a press without enough coins does nothing.
    kauf_->set_visible(m_.angebot().art != AuswahlArt::Keine);
}

// The first two tasks name a price, which has to be filled in; the other texts come from the
// frame.
std::string StrandAnsicht::_aufgaben_text() const {
    if (auftrag == 1) return trf("SA1", {ganz(PREIS_ZAUN)});
    if (auftrag == 2) return trf("SA2", {ganz(PREIS_FUNK)});
    return Viertel::_aufgaben_text();
}

std::string StrandAnsicht::_status_zeile() const {
    return trf("S_BILANZ", {m_.gerettet, m_.verirrt, m_.weisse_lampen()});
}

std::optional<engine::Vec2> StrandAnsicht::_hilfe_ziel() const {
    return m_.hilfe_ziel();
}

bool StrandAnsicht::_klick(engine::Vec2 pos) {
    return m_.klick(pos);
}

}  // namespace sulvan
