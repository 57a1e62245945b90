/*
 * Turns clicks, drags and keys on the shown street into calls on the model, and reads the model
 * back for the bar, the task line, the hints and the window texts. A frame step first handles a
 * staged picture, then a changed street count, then the storm, the smart check and the live
 * events; an open window stops everything after the staging. Clicks run from the trade window down
 * to the lanterns, and the first taker ends the search. Changing street drops what was tied to the
 * old one: selection, rub, live events and both street windows.
 */
#include "districts/laternen/laternen_ansicht.h"

#include <algorithm>
#include <cmath>

#include "core/stadt_daten.h"
#include "core/texte.h"
#include "districts/frame/beschreibung.h"
#include "districts/frame/rahmen_leiste.h"
#include "districts/laternen/laternen_zeichenstil.h"
#include "ui/button.h"
#include "ui/label.h"

namespace sulvan {

namespace {

using laternen_stil::WEISS;

constexpr std::string_view AUFGABEN[4] = {schluessel("A0"), schluessel("A1"), schluessel("A2"), schluessel("A3")};

// Keys that are looked up through tables or built at run time.
[[maybe_unused]] constexpr std::string_view TEXT_SCHLUESSEL[] = {
    schluessel("INTRO_TITEL"), schluessel("INTRO_TEXT"), schluessel("INTRO_KNOPF"), schluessel("HINWEIS"),
    schluessel("V_LATERNEN"),  schluessel("KISTE_AUF"),  schluessel("GEFANGEN"),    schluessel("MIAU"),
    schluessel("HUSCH_VOGEL"), schluessel("GERADE"),     schluessel("GLAENZT"),     schluessel("E_KATZE"),
    schluessel("E_VOGEL"),     schluessel("E_BALL"),     schluessel("E_WIND"),      schluessel("E_SCHWARM"),
};

}  // namespace

const ViertelBeschreibung& laternen_beschreibung();

// The initialisers run in the order the header declares the members, after the frame base has
// received the model. So modell is bound before wohnungen takes it, and wohnungen is built before
// handel takes both; reordering those declarations would hand out parts that are not built yet.
LaternenViertel::LaternenViertel(engine::Platform& p)
    : ViertelAnsicht(p, laternen_beschreibung().werte, std::make_unique<LaternenModell>(p.clock, p.data)),
      modell(ViertelAnsicht::modell()),
      wohnungen(modell),
      handel(modell, wohnungen),
      leben(modell, zufall.next_u64()) {
    modell.wohnungen = &wohnungen;
    modell.strasse_aufnehmen = [this](const Json& daten) { return handel.fuege_ein(daten); };
    wohnungen.schwebe = [this](const std::string& text, double x) {
        _schwebe({static_cast<float>(x), static_cast<float>(wohnung::BODEN_Y - wohnung::SCHWEBE_HOEHE)}, text, GOLD);
    };
    zurueck_ = &_aktions_knopf([this] { return knopf_text(0); }, [this] { gehe_zu_strasse(modell.s_idx - 1); });
    strasse_label_ = &leiste().neue_zeile();
    vor_ = &_aktions_knopf([this] { return knopf_text(1); }, [this] { gehe_zu_strasse(modell.s_idx + 1); });
    // The arrows blink a "!" in and out: they keep the width of that caption, so the bar stays put.
    leiste().halte_breite(*zurueck_, " ! < ");
    leiste().halte_breite(*vor_, " > ! ");
    // The slots follow the numbering of knopf_text, 0 back, 1 forward, 2 LED, 3 radio, because
    // leisten_knopf hands them out by that number.
    leisten_knoepfe_ = {zurueck_, vor_, &_aktions_knopf([this] { return knopf_text(2); }, [this] { kaufe_led(); }),
                        &_aktions_knopf([this] { return knopf_text(3); }, [this] { kaufe_funk(); })};
    _baue_wohn_fenster();
    _baue_handel();
    ereignisbild_ = p.args.has("--ereignisbild");
}

// --- after the frame's load and its model

void LaternenViertel::_nach_start() {
    modell.auswahl = 0;
    // Street offers an earlier run left waiting are settled with the market now.
    handel.klaere_markt();
    // The streets as loaded are the ones on show: only a later change restarts the live street.
    strassen_zahl_ = modell.strassen.size();
}

void LaternenViertel::_ansicht_update(double dt) {
    if (ereignisbild_) {
        // Cleared before the staging, so the picture is set up once and the events then run on
        // from it.
        ereignisbild_ = false;
        stelle_ereignisbild();
    }
    // Like the street's step, the view's live events stand still while a window is open.
    if (fenster_offen) return;
    // A street sold or inserted by the trade changes what is shown: start the view afresh.
    if (modell.strassen.size() != strassen_zahl_) {
        strassen_zahl_ = modell.strassen.size();
        modell.auswahl = 0;
        wischt = -1;
        leben.leere();
    }
    _wohn_sturm();
    _pruefe_smart_fenster();
    leben.schritt(dt);
}

// A flying ball is an event on the map just like a cat or a pigeon.
KartenStatus LaternenViertel::karten_status() const {
    return {modell.karten_pflege(), modell.tier_da() || leben.ball.has_value()};
}

// --- clicks and rubbing

bool LaternenViertel::_klick(engine::Vec2 pos) {
    // The trade window's dim takes every click that its own controls did not.
    if (handel.offen) return true;
    if (_wohn_klick(pos)) return true;
    if (engine::distance(pos, KISTE_KLICK) <= 40 && modell.oeffne_kiste()) return true;
    if (leben.fange_ball(pos)) return true;
    for (int i = 0; i < LATERNEN_PRO_STRASSE; ++i)
        if (_klick_laterne(i, pos)) return true;
    return false;
}

// Cat, pigeon and moths are tested before the glass and the mast, so a click where their circles
// overlap the head goes to the animal instead of starting a rub. An animal that is hit settles
// this lantern even when the model answers false; _klick then tries the next one.
bool LaternenViertel::_klick_laterne(int i, engine::Vec2 pos) {
    const Laterne& l = modell.laternen()[static_cast<size_t>(i)];
    const engine::Vec2 kopf = _kopf(i);
    if (l.katze > 0 && engine::distance(pos, katze_pos(kopf)) <= 28) return modell.scheuche_katze(i);
    if (l.vogel > 0 && engine::distance(pos, vogel_pos(kopf)) <= 24) return modell.scheuche_vogel(i);
    for (int k = 0; k < l.motten.size(); ++k)
        if (engine::distance(pos, _motte_pos(i, k)) <= 14) return modell.fange_motte(i, k);
    if (engine::distance(pos, kopf) <= KOPF_R + 8) {
        const LaternenModell::KopfKlick was = modell.klicke_kopf(i);
        if (was == LaternenModell::KopfKlick::Birne && Stadt) Stadt->effekt("laterne_an");
        if (was == LaternenModell::KopfKlick::Reiben) {
            wischt = i;
            letzte_maus_ = pos;
        }
        return true;
    }
    const float fuss_x = static_cast<float>(LATERNEN_X[static_cast<size_t>(i)]);
    // Share of the mast's height at the pointer, 0 at the ground and 1 at the head. The centre
    // line runs from foot to head, so with a head leaning 40 to the right, a click at half height
    // is measured against the foot's x plus 20, with 18 allowed to either side.
    const float a = std::clamp((BODEN_Y - pos.y) / (BODEN_Y - kopf.y), 0.0f, 1.0f);
    if (std::abs(pos.x - (fuss_x + (kopf.x - fuss_x) * a)) <= 18 && pos.y > kopf.y && pos.y < 595) {
        modell.richte_auf(i, pos);
        return true;
    }
    return false;
}

// The rub's sparkles are the screen's; the cleaning and its pay are the model's.
void LaternenViertel::_reibe(int i, engine::Vec2 zeiger, double laenge) {
    if (i < 0 || i >= LATERNEN_PRO_STRASSE) return;
    if (engine::distance(zeiger, _kopf(i)) > KOPF_R + 14 || modell.laternen()[static_cast<size_t>(i)].schmutz <= 0)
        return;
    if (zufall.chance(0.3)) _schwebe({zeiger.x + static_cast<float>(zufall.uniform(-8, 8)), zeiger.y}, "*", WEISS);
    modell.reibe(i, laenge);
}

bool LaternenViertel::_maus(const engine::Event& e) {
    if (e.type == engine::EventType::MouseUp && e.button == engine::MouseButton::Left) {
        wischt = -1;
        return false;
    }
    if (e.type == engine::EventType::MouseMove && wischt >= 0 &&
        (e.held & engine::button_bit(engine::MouseButton::Left))) {
        // The distance moved since the last position is what cleans: from (100, 50) to (103, 54)
        // is 5. The position moves on even while the pointer is off the glass, so a detour outside
        // is not credited in one leap on return.
        _reibe(wischt, e.pos, engine::distance(e.pos, letzte_maus_));
        letzte_maus_ = e.pos;
        return true;
    }
    return false;
}

bool LaternenViertel::_taste(const engine::Event& e) {
    if (e.type != engine::EventType::KeyDown || e.repeat) return false;
    if (e.key == engine::Key::F9) {
        modell.zeitraffer = modell.zeitraffer > 1 ? 1 : 3600;
        return true;
    }
    if (e.key == engine::key_of_char('l') && fenster_offen) {
        if (Stadt) Stadt->wechsle_sprache();
        return true;
    }
    return false;
}

void LaternenViertel::_bei_aktiv(bool an) {
    if (an) return;
    // A release may come after the screen has been left, so the rub ends here. The parts and their
    // window layers keep separate state, which is why both are closed.
    wischt = -1;
    wohnungen.schliesse();
    handel.schliesse();
    wohn_ebene_->hide();
    handel_ebene_->hide();
}

// --- upgrades and streets

void LaternenViertel::kaufe_led() {
    if (!modell.kaufe_led()) return;
    if (Stadt) Stadt->effekt("laterne_an");
    _pruefe_smart_fenster();
}

void LaternenViertel::kaufe_funk() {
    if (modell.kaufe_funk()) _pruefe_smart_fenster();
}

void LaternenViertel::_pruefe_smart_fenster() {
    if (modell._pruefe_smart()) {
        _zeige_fenster("smart");
        // Saved at once, so the state that brought up the window is stored before the player
        // closes it.
        _speichere();
    }
}

void LaternenViertel::gehe_zu_strasse(int idx) {
    const int vorher = modell.s_idx;
    modell._gehe_zu(idx);
    // _gehe_zu has the last word on the index, so its result is compared and not the request. If
    // the street stays the same, selection, rub and open windows are left as they were.
    if (modell.s_idx == vorher) return;
    modell.auswahl = 0;
    wischt = -1;
    leben.leere();
    wohnungen.schliesse();
    // The trade window names and offers the street it was opened for.
    handel.schliesse();
    wohn_ebene_->hide();
    handel_ebene_->hide();
}

void LaternenViertel::_schliesse_fenster() {
    // Closing the smart window leads to the last street of the list; if that one is already shown,
    // the jump changes nothing.
    if (fenster_art == "smart") gehe_zu_strasse(static_cast<int>(modell.strassen.size()) - 1);
    Viertel::_schliesse_fenster();
}

// --- texts

bool LaternenViertel::_pflege_vor(bool davor) const {
    const int n = static_cast<int>(modell.strassen.size());
    // Looks at the streets before or after the shown one, never at that one itself: on index 2 of
    // 5 the ranges are 0 to 1 and 3 to 4. Lanterns without a radio module are passed over even if
    // they need care.
    for (int s = davor ? 0 : modell.s_idx + 1; s < (davor ? modell.s_idx : n); ++s)
        for (const Laterne& l : modell.strassen[static_cast<size_t>(s)].laternen)
            if (l.funk && LaternenModell::_braucht_pflege(l)) return true;
    return false;
}

std::string LaternenViertel::knopf_text(int welcher) const {
    const bool blink = std::fmod(zeit, 1.0) < 0.6;
    const Laterne& l = modell.strasse().laternen[static_cast<size_t>(std::clamp(modell.auswahl, 0, 5))];
    switch (welcher) {
        case 0:
            return blink && _pflege_vor(true) ? " ! < " : " < ";
        case 1:
            return blink && _pflege_vor(false) ? " > ! " : " > ";
        case 2:
            return l.led ? trf("HAT_LED", {modell.auswahl + 1})
                         : trf("KNOPF_LED", {modell.auswahl + 1, static_cast<int>(PREIS_LED)});
        default:
            return l.funk ? trf("HAT_FUNK", {modell.auswahl + 1})
                          : trf("KNOPF_FUNK", {modell.auswahl + 1, static_cast<int>(PREIS_FUNK)});
    }
}

void LaternenViertel::_beschrifte() {
    const int n = static_cast<int>(modell.strassen.size());
    strasse_label_->set_text(trf("STRASSE", {modell.s_idx + 1, n}));
    zurueck_->set_disabled(modell.s_idx <= 0);
    vor_->set_disabled(modell.s_idx >= n - 1);
    _erneuere_wohnungen();
    _beschrifte_handel();
}

std::optional<engine::Vec2> LaternenViertel::_hilfe_ziel() const {
    if (modell.s_idx != 0 || auftrag >= 3) return std::nullopt;
    // Only tasks 0 to 2 get this far, pointing at lanterns 0, 3 and 5. The mark sits higher over
    // lantern 5, by 34 instead of 12.
    constexpr int ZIEL[3] = {0, 3, 5};
    const int i = ZIEL[auftrag];
    const engine::Vec2 k = _kopf(i);
    return engine::Vec2{k.x, k.y - DACH - (i == 5 ? 34.0f : 12.0f)};
}

std::string LaternenViertel::_aufgaben_text() const {
    // The tasks belong to the first street and end at auftrag 4; otherwise the street's progress
    // stands in their place. Task 1 is handled apart because its text takes the price of a bulb.
    if (modell.s_idx == 0 && auftrag < 4) {
        if (auftrag == 1) return trf("A1", {static_cast<int>(PREIS_BIRNE)});
        return tr(AUFGABEN[std::clamp(auftrag, 0, 3)]);
    }
    return _status_zeile();
}

std::string LaternenViertel::_status_zeile() const {
    const Strasse& s = modell.strasse();
    if (LaternenModell::ist_smart(s)) return trf("ZIEL_FERTIG", {modell.s_idx + 1});
    int leds = 0, funk = 0;
    for (const Laterne& l : s.laternen) {
        leds += l.led ? 1 : 0;
        funk += l.funk ? 1 : 0;
    }
    std::string text = trf("ZIEL_TEXT", {leds, 6, funk, 6});
    if (modell.kiste_faellig()) return text + "\n" + tr("ZIEL_KISTE_DA");
    const int u = leds + funk;
    // Takes the first step above the upgrades so far, which needs KISTEN_BEI in rising order. With
    // 3 LEDs and 2 radios u is 5, so a step at 6 would read 1 to go; past the last step the line
    // is left out.
    for (int schwelle : KISTEN_BEI)
        if (u < schwelle) return text + "\n" + trf("ZIEL_KISTE", {schwelle - u});
    return text;
}

std::string LaternenViertel::_hinweis_text() const {
    if (modell.zeitraffer > 1) return tr("ZEITRAFFER");
    if (hinweis_rest > 0) return _ansage_text();
    // A round of 30 seconds in whole seconds: 0 to 5 shows the income, 15 to 20 the savings once
    // they reach 1 kWh, the rest the general hint. At zeit 76.5 s is 16, so the savings are due.
    const int s = static_cast<int>(std::fmod(zeit, 30.0));
    if (s <= 5) return trf("KASSE", {static_cast<int64_t>(std::llround(modell._einnahmen_pro_h()))});
    // Each number is cut to a whole one by itself: 12.9 kWh reads 12 and 5, not 12 and 4.
    if (s >= 15 && s <= 20 && modell.energie_kwh >= 1)
        return trf("GESPART",
                   {static_cast<int64_t>(modell.energie_kwh), static_cast<int64_t>(modell.energie_kwh * 0.4)});
    return tr("HINWEIS");
}

std::string LaternenViertel::funk_box_text() const {
    std::string text = tr("FUNK_TITEL") + "   ·   " +
                       trf("L_EINNAHMEN", {static_cast<int64_t>(std::llround(modell._einnahmen_pro_h()))});
    const auto m = modell.meldungen();
    if (m.empty()) return text + "\n-";
    for (size_t k = 0; k < m.size() && k < 4; ++k) text += "\n" + modell._funk_text(m[k]);
    return text;
}

FensterInhalt LaternenViertel::_fenster_inhalt(const std::string& art) const {
    if (art == "zurueck") {
        const Rueckkehr& r = modell.rueckkehr;
        std::string zeile = tr("ZURUECK_OK");
        if (!r.erloschen.empty()) {
            std::string wo;
            for (const auto& [s, l] : r.erloschen) {
                if (!wo.empty()) wo += ", ";
                wo += LaternenModell::wo_text(s, l);
            }
            zeile = trf("ZURUECK_AUS", {wo});
        }
        std::string text = trf("ZURUECK_TEXT", {_dauer(r.weg_h), r.verdient, zeile});
        if (r.bonus > 0) text += "\n\n" + trf("TAGESBONUS", {static_cast<int>(r.bonus)});
        return {tr("ZURUECK_TITEL"), text, tr("OK")};
    }
    if (art == "smart") return {tr("SMART_TITEL"), trf("SMART_TEXT", {modell.s_idx + 1}), tr("SMART_KNOPF")};
    return Viertel::_fenster_inhalt(art);
}

}  // namespace sulvan
