/*
 * Joins the restaurant model and the market window to the district frame. The frame's hooks start
 * and stop the guests through betrete and verlasse, and the caption methods turn model state into
 * text in the current language. The market window is built here on the model's Markt and starts on
 * this screen's own stack, until the map takes it over. While it is visible, clicks and keys stop
 * here and never reach the tables.
 */
#include "districts/restaurant/restaurant_ansicht.h"

#include "core/format.h"
#include "core/texte.h"
#include "districts/frame/beschreibung.h"
#include "districts/restaurant/markt_modell.h"
#include "ui/button.h"

namespace sulvan {

using namespace restaurant;

namespace {

// Keys the frame builds from the restaurant's prefix.
constexpr std::string_view RAHMEN_SCHLUESSEL[] = {schluessel("RS_HINWEIS")};

// Over the district's own drawing and bar, while the district draws it itself (tests, and until
// the map takes it over).
constexpr int Z_MARKT = Z_FENSTER + 10;

}  // namespace

const ViertelBeschreibung& restaurant_beschreibung();

RestaurantAnsicht::RestaurantAnsicht(engine::Platform& p, uint64_t seed)
    : ViertelAnsicht(p, restaurant_beschreibung().werte, std::make_unique<RestaurantModell>(seed)), m_(modell()) {
    (void)RAHMEN_SCHLUESSEL;
    markt_knopf_ = &_aktions_knopf([] { return tr("RS_KNOPF_MARKT"); }, [this] { oeffne_markt(); });
    // The window works on the Markt inside the model, which the base class holds; members are
    // destroyed before the base, so the window goes first.
    markt_fenster_ = std::make_unique<MarktFenster>(m_.markt());
    stapel().attach(*markt_fenster_, Z_MARKT);
}

RestaurantAnsicht::~RestaurantAnsicht() = default;

ui::Layer* RestaurantAnsicht::uebernimm_stadt_fenster() {
    // Detached only while it still sits on this screen's stack, so a repeated call just returns
    // the pointer. Ownership stays here.
    if (markt_fenster_->stack() == &stapel()) stapel().detach(*markt_fenster_);
    return markt_fenster_.get();
}

bool RestaurantAnsicht::oeffne(std::string_view ziel) {
    if (ziel != "markt") return false;
    oeffne_markt();
    return true;
}

bool RestaurantAnsicht::markt_offen() const {
    return markt_fenster_->visible();
}

void RestaurantAnsicht::oeffne_markt() {
    markt_fenster_->zeige();
}

void RestaurantAnsicht::_nach_start() {
    m_.klaere_markt();
}

void RestaurantAnsicht::_bei_aktiv(bool an) {
    if (an) {
        m_.betrete();
        return;
    }
    // Leaving closes the market and sends the guests home.
    markt_fenster_->hide();
    m_.verlasse();
}

// ---------------------------------------------------------------- captions

MenueZelle RestaurantAnsicht::menue_zelle(const Gericht& g) const {
    MenueZelle z;
    z.name = fuelle_text("%s – %d", {tr(g.schluessel), g.preis});
    if (g.name == "eisbecher") {
        z.zutaten = "(" + tr("RS_JE_EIN_EIS") + ")";
    } else {
        std::string liste;
        // Joins amounts with commas; a crab salad lists two tomatoes and two crabs, each name in
        // the form for its count.
        for (int i = 0; i < g.zutaten_anzahl; ++i) {
            const Zutat& zt = g.zutaten[static_cast<size_t>(i)];
            if (!liste.empty()) liste += ", ";
            liste += ware_menge(zt.ware, zt.n);
        }
        z.zutaten = "(" + liste + ")";
    }
    z.kochbar = m_.kann_kochen(g);
    return z;
}

std::vector<std::string> RestaurantAnsicht::vorrat_zeilen() const {
    std::vector<std::string> z{tr("RS_VORRAT")};
    for (std::string_view w : WAREN) {
        const int64_t n = m_.bestand(w);
        // Seaweed and ice cream drop out at zero, while other wares stay listed with 0.
        if (nur_wenn_da(w) && n <= 0) continue;
        z.push_back(ware_bestand(w, n));
    }
    z.emplace_back();
    z.push_back(trf("RS_BILANZ", {m_.gerichte_verkauft, m_.einnahmen}));
    return z;
}

std::string RestaurantAnsicht::gericht_zeile(int tisch) const {
    const Gast& g = m_.tische.at(static_cast<size_t>(tisch));
    // The name vanishes once cooking starts; at() throws for a table number out of range.
    if (g.zustand != GastZustand::Warten || !g.gericht) return {};
    return tr(g.gericht->schluessel);
}

// ---------------------------------------------------------------- input

bool RestaurantAnsicht::_klick(engine::Vec2 pos) {
    // Reported as handled, so no dish gets cooked behind the open market.
    if (markt_offen()) return true;
    return m_.klick(pos);
}

bool RestaurantAnsicht::_taste(const engine::Event&) {
    return markt_offen();
}

bool RestaurantAnsicht::_escape_erlaubt() const {
    return !markt_offen();
}

}  // namespace sulvan
