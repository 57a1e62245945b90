/*
 * Connects the tower's model to the shared district frame. The base class receives the settings
 * and the model, while this class keeps a reference to that same model and reads it afresh for
 * captions, the task box and antenna labels. Input goes the other way: the cash button and clicks
 * on the scene call the model's operations, and no rule is decided here.
 */
#include "districts/funkturm/funk_ansicht.h"

#include <cmath>

#include "core/format.h"
#include "core/texte.h"
#include "districts/frame/beschreibung.h"
#include "districts/frame/rahmen_leiste.h"
#include "ui/button.h"

namespace sulvan {

using namespace funk;

namespace {

// Keys the frame builds from the tower's prefixes.
constexpr std::string_view RAHMEN_SCHLUESSEL[] = {schluessel("T_INTRO_TITEL"),
                                                  schluessel("T_INTRO_TEXT"),
                                                  schluessel("T_INTRO_KNOPF"),
                                                  schluessel("T_ZURUECK_TITEL"),
                                                  schluessel("T_ZURUECK_TEXT"),
                                                  schluessel("T_OK"),
                                                  schluessel("T_HINWEIS"),
                                                  schluessel("TA0"),
                                                  schluessel("TA1"),
                                                  schluessel("TA2")};

// One control panel line per district, in the order of funk::LEITSTAND.
constexpr std::array<std::string_view, LEITSTAND.size()> ZEILEN{
    schluessel("T_ZEILE_LATERNEN"), schluessel("T_ZEILE_STRAND"), schluessel("T_ZEILE_HAIN"),
    schluessel("T_ZEILE_FARM"),     schluessel("T_ZEILE_RANCH"),  schluessel("T_ZEILE_HAFEN"),
    schluessel("T_ZEILE_RAKETE")};

constexpr float HILFE_UEBER = 60;  // the arrow's tip above antenna B

// Rounds down so that the caption shows whole coins only: 14.98 reads 14.
int64_t ganze_kasse(double kasse) {
    return static_cast<int64_t>(std::floor(kasse));
}

}  // namespace

const ViertelBeschreibung& funk_beschreibung();

// The base is built first and takes over the model, which is why modell() can already bind m_
// here.
FunkAnsicht::FunkAnsicht(engine::Platform& p, uint64_t seed)
    : ViertelAnsicht(p, funk_beschreibung().werte, std::make_unique<FunkModell>(seed)), m_(modell()) {
    (void)RAHMEN_SCHLUESSEL;
    // Both callbacks hold this and read m_ when they run, so the caption shows the current cash.
    kasse_ = &_aktions_knopf([this] { return trf("T_KNOPF_KASSE", {ganze_kasse(m_.kasse)}); },
                             [this] { m_._kasse_holen(); });
    // Measured with the fullest caption, 300 coins, the cap of the cash box.
    leiste().halte_breite(*kasse_, trf("T_KNOPF_KASSE", {static_cast<int64_t>(KASSE_MAX)}));
}

// The button is off below one coin, exactly when its rounded-down caption reads 0.
void FunkAnsicht::_beschrifte() {
    kasse_->set_disabled(!m_.kann_kasse_holen());
    // Caption widths follow the language of the moment.
    leiste().halte_breite(*kasse_, trf("T_KNOPF_KASSE", {static_cast<int64_t>(KASSE_MAX)}));
}

// The tutorial text leads while tasks remain; after the third only the control panel is left.
std::string FunkAnsicht::_aufgaben_text() const {
    std::string t;
    if (auftrag < AUFTRAEGE) t = Viertel::_aufgaben_text() + "\n\n";
    // The total covers all eight billed districts, the lines below only the seven of LEITSTAND:
    // devices in "park" count here without a line of their own.
    const int alle = m_._alle_geraete();
    t += trf("T_LEITSTAND", {alle, m_._einnahmen_pro_h()});
    for (size_t i = 0; i < LEITSTAND.size(); ++i) t += "\n" + trf(ZEILEN[i], {m_._geraete(LEITSTAND[i])});
    if (alle == 0) t += "\n" + tr("T_KEINE_GERAETE");
    if (m_.stoerung) t += "\n" + tr("T_STOERUNG_AKTIV");
    return t;
}

// i is not checked and must be 0 to 2. Health is shown as a rounded percentage: 0.296 gives 30.
std::string FunkAnsicht::antennen_zeile(int i) const {
    const Antenne& a = m_.antennen[static_cast<size_t>(i)];
    return trf("T_ANTENNE", {ANTENNEN[static_cast<size_t>(i)].name, static_cast<int64_t>(std::lround(a.gesund * 100))});
}

// Only the first task, repairing antenna B, has an arrow. B sits at (684, 315) and y grows
// downwards, so the tip lands at (684, 255).
std::optional<engine::Vec2> FunkAnsicht::_hilfe_ziel() const {
    if (auftrag != 0) return std::nullopt;
    const engine::Vec2 b = ANTENNEN[1].pos;
    return engine::Vec2{b.x, b.y - HILFE_UEBER};
}

bool FunkAnsicht::_klick(engine::Vec2 pos) {
    return m_.klick(pos);
}

}  // namespace sulvan
