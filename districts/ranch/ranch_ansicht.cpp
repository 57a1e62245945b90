#include "districts/ranch/ranch_ansicht.h"

#include <algorithm>
#include <cmath>

#include "core/texte.h"
#include "districts/frame/beschreibung.h"
#include "districts/frame/rahmen_leiste.h"
#include "ui/boxes.h"
#include "ui/button.h"
#include "ui/label.h"

namespace sulvan {

using namespace ranch;

namespace {

// Keys the frame builds from the ranch's prefixes.
constexpr std::string_view RAHMEN_SCHLUESSEL[] = {schluessel("RA_INTRO_TITEL"),
                                                  schluessel("RA_INTRO_TEXT"),
                                                  schluessel("RA_INTRO_KNOPF"),
                                                  schluessel("RA_ZURUECK_TITEL"),
                                                  schluessel("RA_ZURUECK_TEXT"),
                                                  schluessel("RA_OK"),
                                                  schluessel("RA_HINWEIS"),
                                                  schluessel("RAA0"),
                                                  schluessel("RAA1"),
                                                  schluessel("RAA2")};

constexpr std::array<std::string_view, 4> KAUF_ARTEN{"huhn", "kuh", "kalb", "automat"};
constexpr double HUNGER_MELDEN_AB_MIN = 5;  // the welcome-back window tells of hunger from here

int64_t ganz(double v) {
    return static_cast<int64_t>(v);
}
// Minutes shown on a countdown: rounded up, at least 1.
int64_t minuten_bis(double min) {
    return std::max<int64_t>(1, static_cast<int64_t>(std::ceil(min - 1e-9)));
}

}  // namespace

const ViertelBeschreibung& ranch_beschreibung();

RanchAnsicht::RanchAnsicht(engine::Platform& p, uint64_t seed)
    : ViertelAnsicht(p, ranch_beschreibung().werte, std::make_unique<RanchModell>(seed)), m_(modell()) {
    (void)RAHMEN_SCHLUESSEL;
    markt_ = &_aktions_knopf([this] { return trf("RA_KNOPF_MARKT", {m_.lager_wert()}); }, [this] { m_.zum_markt(); });

    // The buy buttons in a row under the task box (placed each frame, as the box grows).
    kauf_reihe_ = &steuerung().add<ui::HBox>(8);
    kauf_reihe_->set_rect({12, LEISTE_H + 70, 0, 0});
    for (size_t i = 0; i < KAUF_ARTEN.size(); ++i) {
        ui::Button& b = kauf_reihe_->add<ui::Button>("", 16);
        gold_stil(b);
        b.set_focus_on_click(false);
        b.on_pressed = [this, art = KAUF_ARTEN[i]] { m_.kaufe(art); };
        kauf_[i] = &b;
    }

    // The store line on the right under the bar.
    lager_ = &steuerung().add<ui::Label>("", 18);
    lager_->set_color({235, 244, 255, 255});
    lager_->set_outline(3, engine::Color{8, 10, 32, 235});
    lager_->set_bold(true);
    lager_->set_align(engine::Align::Right);
    lager_->set_rect({engine::CANVAS_W - 14 - 620, LEISTE_H + 12, 620, 24});
    lager_->set_mouse_filter(ui::MouseFilter::Ignore);
}

void RanchAnsicht::_nach_start() {
    m_.klaere_markt();
}

void RanchAnsicht::_ansicht_update(double dt) {
    // The hens walk only where someone sees them, and stand still with the world while a
    // window is open.
    if (aktiv() && !fenster_offen) m_.bewege_huehner(dt);
}

// --- captions

std::string RanchAnsicht::nest_zeile() const {
    return m_.eier_im_nest > 0 ? trf("RA_NEST", {m_.eier_im_nest}) : std::string();
}

std::string RanchAnsicht::trog_zeile() const {
    if (m_.hungrig()) return tr("RA_HUNGER");
    // Rounded up: a trough with feed left never reads 0 %, and a level that has just started to
    // sink still reads what was filled.
    return trf("RA_TROG", {ganz(std::ceil(m_.futter * 100 - 1e-6))});
}

std::string RanchAnsicht::kuh_zeile(int nr) const {
    const Kuh& k = m_.kuehe.at(static_cast<size_t>(nr));
    if (k.bereit) return tr("RA_MELKEN");
    if (m_.hungrig()) return tr("RA_HUNGER_KURZ");
    return trf("RA_MILCH_IN", {minuten_bis(k.t)});
}

std::string RanchAnsicht::rind_zeile(int nr) const {
    const Rind& r = m_.rinder.at(static_cast<size_t>(nr));
    if (RanchModell::ausgewachsen(r)) return tr("RA_METZGER_BEREIT");
    if (m_.hungrig()) return tr("RA_HUNGER_KURZ");
    return trf("RA_WAECHST", {minuten_bis((1.0 - r.wachs) * RIND_WACHSEN_MIN)});
}

void RanchAnsicht::_beschrifte() {
    markt_->set_disabled(!m_.kann_zum_markt());
    kauf_[0]->set_caption(trf("RA_KNOPF_HUHN", {ganz(PREISE.huhn), m_.huehner.size(), MAX.huhn}));
    kauf_[1]->set_caption(trf("RA_KNOPF_KUH", {ganz(PREISE.kuh), m_.kuehe.size(), MAX.kuh}));
    kauf_[2]->set_caption(trf("RA_KNOPF_KALB", {ganz(PREISE.kalb), m_.rinder.size(), MAX.rind}));
    kauf_[3]->set_caption(trf("RA_KNOPF_AUTOMAT", {ganz(PREISE.automat)}));
    kauf_[3]->set_visible(!m_.automat && auftrag >= AUFTRAEGE);
    for (size_t i = 0; i < KAUF_ARTEN.size(); ++i) kauf_[i]->set_disabled(!m_.kann_kaufen(KAUF_ARTEN[i]));
    // Under the task box, which grows with its text.
    const ui::Panel& box = leiste().aufgabe_box();
    const float unter = box.visible() ? box.rect().y + box.rect().h : LEISTE_H;
    kauf_reihe_->set_rect({12, std::max(unter, LEISTE_H + 40) + 8, 0, 0});
    lager_->set_text(trf(
        "RA_LAGER", {m_.lager[EI], m_.preis[EI], m_.lager[MILCH], m_.preis[MILCH], m_.lager[RIND], m_.preis[RIND]}));
}

std::string RanchAnsicht::_status_zeile() const {
    const double prozent = std::ceil(m_.verbrauch_pro_h() * 100 - 1e-9);
    return trf("RA_BILANZ", {m_.verkauft, ganz(prozent)});
}

std::optional<engine::Vec2> RanchAnsicht::_hilfe_ziel() const {
    switch (auftrag) {
        case 0:
            return NEST - engine::Vec2{0, 140};
        case 1:
            return engine::Vec2{KUH_X[0], 470};
        case 2:
            return TROG - engine::Vec2{0, 80};
        default:
            return std::nullopt;
    }
}

FensterInhalt RanchAnsicht::_fenster_inhalt(const std::string& art) const {
    FensterInhalt f = Viertel::_fenster_inhalt(art);
    // [hours away, eggs, cows ready, calves grown, refills, hungry minutes]
    if (art == "zurueck" && zurueck_werte.size() > S_HUNGER_MIN + 1) {
        const double hunger_min = zurueck_werte[S_HUNGER_MIN + 1];
        if (hunger_min >= HUNGER_MELDEN_AB_MIN) f.text += "\n\n" + trf("RA_ZURUECK_HUNGER", {_dauer(hunger_min / 60)});
    }
    return f;
}

bool RanchAnsicht::_klick(engine::Vec2 pos) {
    return m_.klick(pos);
}

}  // namespace sulvan
