/*
 * Puts the rocket model on screen and turns clicks and keys into calls on it. The constructor
 * builds the buttons and the offer board once; _beschrifte then works out from the model's phase,
 * coins and booster what is shown, greyed out and written on them. In each frame update hands the
 * held steering keys to the model before the frame's own step, while _ansicht_update opens the
 * window a finished flight has asked for. Closing it goes through _schliesse_fenster, which lets
 * the model leave its result or exercise first and saves afterwards. During a flight, clicks and
 * fresh key presses end in the model's druecke.
 */
#include "districts/rakete/rakete_ansicht.h"

#include <algorithm>
#include <cmath>

#include "core/stadt_daten.h"
#include "core/texte.h"
#include "districts/frame/beschreibung.h"
#include "districts/frame/info_fenster.h"
#include "districts/frame/rahmen_leiste.h"
#include "ui/boxes.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace sulvan {

using namespace rakete;

namespace {

// Keys the frame builds from the base's prefix, and the briefing lines by step.
constexpr std::string_view RAHMEN_SCHLUESSEL[] = {schluessel("R_INTRO_TITEL"), schluessel("R_INTRO_TEXT"),
                                                  schluessel("R_INTRO_KNOPF"), schluessel("R_HINWEIS")};
// Indexed by the model's briefing step 0 to 2; step 3 means the briefing is over and has no line.
constexpr std::array<std::string_view, 3> EINWEISUNG{schluessel("RA0"), schluessel("RA1"), schluessel("RA2")};

// Prices are doubles in the model but whole numbers in the texts; a fraction would be cut off, not
// rounded.
int64_t taler(double preis) {
    return static_cast<int64_t>(preis);
}

// Rounds down, so a share of 0.599 reads 59 and not the 60 that would have reached orbit. The tiny
// addition catches products that land just under a whole number: 0.29 * 100 is 28.999... in
// doubles and still has to read 29.
int prozent(double anteil) {
    return static_cast<int>(std::floor(std::clamp(anteil, 0.0, 1.0) * 100 + 1e-9));
}

// Arrow keys and their letter twins give the same push. An empty result means the key is no
// steering key, and _taste then does not push the model.
std::optional<Druck> druck_aus_taste(engine::Key k) {
    using engine::Key;
    if (k == Key::Left || k == engine::key_of_char('a')) return Druck::Links;
    if (k == Key::Right || k == engine::key_of_char('d')) return Druck::Rechts;
    if (k == Key::Space || k == Key::Up || k == engine::key_of_char('w')) return Druck::Mitte;
    return std::nullopt;
}

}  // namespace

const ViertelBeschreibung& rakete_beschreibung();

// The model is created in the base class call, and m_ is bound to it afterwards, so the reference
// is valid before any callback below uses it. The callbacks capture this and read the model when
// they run, not when they are made.
RaketeAnsicht::RaketeAnsicht(engine::Platform& p, uint64_t seed)
    : ViertelAnsicht(p, rakete_beschreibung().werte, std::make_unique<RaketeModell>(seed)), m_(modell()) {
    (void)RAHMEN_SCHLUESSEL;
    // Only the base that is shown makes its sounds: a hidden one must not cut another's music.
    m_.bei_klang = [this](const std::string& id) {
        if (aktiv() && Stadt) Stadt->klang(id, false);
    };

    // One button serves two steps: caption and action both look up the phase when they are called.
    // In Bereit a press buys fuel, otherwise it tries to launch, and starten refuses by itself
    // while the launch window is closed.
    aktion_ = &_aktions_knopf(
        [this] {
            if (m_.phase == Phase::Bereit) return trf("R_KNOPF_TANKEN", {taler(PREIS_TANK)});
            return m_.startfenster_offen() ? tr("R_KNOPF_START") : tr("R_KNOPF_WARTEN");
        },
        [this] {
            if (m_.phase == Phase::Bereit)
                m_.tanken();
            else
                m_.starten();
        });
    autopilot_ = &_aktions_knopf([] { return trf("R_KNOPF_AUTOPILOT", {taler(PREIS_AUTOPILOT)}); },
                                 [this] { m_.starten_mit_autopilot(); });
    booster_ = &_aktions_knopf([] { return trf("R_KNOPF_BOOSTER", {taler(PREIS_BOOSTER)}); },
                               [this] { m_.booster_kaufen(); });

    // The offer board, right of the pad in the sky.
    auto& tafel = steuerung().add<ui::Panel>(ui::PanelStyle{.fill = {16, 18, 52, 225},
                                                            .border = {201, 168, 255, 170},
                                                            .border_width = 2,
                                                            .radius = 14,
                                                            .shadow = 8,
                                                            .shadow_offset = {0, 4},
                                                            .shadow_color = {0, 0, 0, 110}});
    tafel.set_padding(16);
    tafel.set_fill_children(true);
    // Height 0 leaves the height to the content; only the width is fixed.
    tafel.set_rect({TAFEL.x, TAFEL.y, TAFEL.w, 0});
    tafel.set_min_size({TAFEL.w, 0});
    tafel_ = &tafel;
    auto& spalte = tafel.add<ui::VBox>(12);
    tafel_titel_ = &spalte.add<ui::Label>("", 26);
    tafel_titel_->set_font(engine::Font::Title);
    tafel_titel_->set_color(engine::Color::hex("#c9a8ff"));
    tafel_titel_->set_align(engine::Align::Center);
    // The buttons stand for slots, not for missions: i is looked up in the model's current offers
    // at the press. Taking an offer moves the later ones up a slot, and _beschrifte rewrites the
    // captions to match.
    for (size_t i = 0; i < angebot_.size(); ++i) {
        angebot_[i] = &spalte.add<ui::Button>("", 19);
        gold_stil(*angebot_[i]);
        angebot_[i]->set_fit_caption(false);
        // 32 is the padding of 16 on both sides, which leaves 368 of the board's 400.
        angebot_[i]->set_min_size({TAFEL.w - 32, 46});
        angebot_[i]->on_pressed = [this, i] { m_.angebot_nehmen(i); };
    }

    // The two exercise flights, bottom left above the hint line.
    auto& reihe = steuerung().add<ui::HBox>(10);
    reihe.set_rect({16, 628, 0, 40});
    reihe.set_mouse_filter(ui::MouseFilter::Ignore);
    uebungen_ = &reihe;
    for (int schwer = 0; schwer < 2; ++schwer) {
        ui::Button& b = reihe.add<ui::Button>("", 17);
        b.set_fit_caption(true);
        b.style().border = engine::Color::hex("#c9a8ffb0");
        // The easy flight uses type 0 with a corridor half width of 0.38, the hard one type 2 with
        // 0.26.
        b.on_pressed = [this, schwer] { m_.ueben(schwer ? 2 : 0); };
        uebung_[static_cast<size_t>(schwer)] = &b;
    }
}

// --- frame

void RaketeAnsicht::update(double dt) {
    // Keys held down steer the ascent; nothing counts while the base is hidden or a window is open.
    int lenkung = 0;
    if (aktiv() && !fenster_offen) {
        const engine::Input& in = platform().input;
        if (in.key_held(engine::Key::Left) || in.key_held(engine::key_of_char('a'))) lenkung -= 1;
        if (in.key_held(engine::Key::Right) || in.key_held(engine::key_of_char('d'))) lenkung += 1;
    }
    // Written in every frame, also as 0, so that letting go of a key, opening a window or leaving
    // the base ends the steering. Left and right held together cancel out.
    m_.lenkung = lenkung;
    Viertel::update(dt);
}

void RaketeAnsicht::_ansicht_update(double dt) {
    sturm_.schritt(dt, sturm_phase(m_.wetter()));
    // Leave before asking the model: nimm_fenster_wunsch clears the request as it hands it out, so
    // a request read while another window is open would be lost.
    if (fenster_offen) return;
    const std::string art = m_.nimm_fenster_wunsch();
    if (!art.empty()) _zeige_fenster(art);
}

void RaketeAnsicht::_schliesse_fenster() {
    // An exercise puts the base back as it was and saves nothing; every other window saves.
    const bool speichern = m_.fenster_zu();
    fenster_offen = false;
    fenster().hide();
    // Saving comes last so that it sees the phase fenster_zu has just set, Frei instead of
    // Ergebnis after a real flight.
    if (speichern) _speichere();
}

// --- captions

void RaketeAnsicht::_beschrifte() {
    const bool flug = m_.im_flug();
    const bool rampe = m_.phase == Phase::Bereit || m_.phase == Phase::Betankt;
    aktion_->set_visible(rampe);
    // Before fuelling the button is greyed for lack of coins, after it for wind or storm.
    aktion_->set_disabled(m_.phase == Phase::Bereit ? !m_.kann_tanken() : !m_.kann_starten());
    // Start and wait take turns with the wind: the button keeps the wider one's size.
    std::string start = tr("R_KNOPF_START"), warten = tr("R_KNOPF_WARTEN");
    leiste().halte_breite(*aktion_, start.size() > warten.size() ? start : warten);
    autopilot_->set_visible(m_.phase == Phase::Betankt);
    autopilot_->set_disabled(!m_.kann_autopilot());
    // Appears once the booster is lost, none is on order and the pad is free.
    booster_->set_visible(m_.booster_kaufbar());
    booster_->set_disabled(!m_.kann_booster_kaufen());
    // No way off the base while a flight is on.
    leiste().sprache().set_visible(!flug);
    leiste().karte().set_visible(!flug);

    // The same condition as kann_ueben in the model; change both together.
    uebungen_->set_visible(!flug && m_.phase != Phase::Ergebnis);
    uebung_[0]->set_caption(tr("R_KNOPF_UEBUNG"));
    uebung_[1]->set_caption(tr("R_KNOPF_UEBUNG_SCHWER"));

    tafel_->set_visible(m_.phase == Phase::Frei);
    tafel_->set_size({TAFEL.w, 0});  // fits the offers it holds now
    tafel_titel_->set_text(tr("R_TAFEL"));
    // A flown booster's refurbishing must be affordable; without a ready booster the press
    // stays possible, so the player is told why nothing happens.
    const bool zu_teuer = m_.booster.bereit() && m_.booster.fluege > 0 && muenzen() < PREIS_AUFBEREITEN;
    for (size_t i = 0; i < angebot_.size(); ++i) {
        // There are always three buttons but sometimes fewer offers. The spare ones are hidden and
        // skipped before the offer list is read at i.
        const bool da = i < m_.angebote.size();
        angebot_[i]->set_visible(da);
        if (!da) continue;
        const Mission& a = m_.angebote[i];
        angebot_[i]->set_caption(trf("R_ANGEBOT", {tr(TYPEN[static_cast<size_t>(a.typ)].name), a.lohn}));
        angebot_[i]->set_disabled(zu_teuer);
    }
}

std::string RaketeAnsicht::_status_zeile() const {
    std::string s;
    // The range check comes before the cast, as the step is used as an array index.
    if (m_.einweisung >= 0 && m_.einweisung < 3) s = tr(EINWEISUNG[static_cast<size_t>(m_.einweisung)]) + "\n\n";
    // A storm is named before the wind: if both keep the window closed, the player reads about the
    // storm.
    const std::string fenster = m_.startfenster_offen() ? tr("R_FENSTER_OFFEN")
                                : m_._sturm()           ? tr("R_STURM")
                                                        : tr("R_FENSTER_ZU");
    s += trf("R_WIND", {static_cast<int64_t>(m_.wind), fenster});
    if (std::string zeile = _phasen_zeile(); !zeile.empty()) s += "\n" + zeile;
    s += "\n" + _booster_zeile();
    s += "\n" + trf("R_BILANZ", {m_.missionen, m_.landungen, m_.satelliten[0], m_.satelliten[1], m_.satelliten[2]});
    return s;
}

// An empty result stands for phases without a line of their own, and _status_zeile then adds no
// line break either.
std::string RaketeAnsicht::_phasen_zeile() const {
    const std::string typ = tr(m_.typ().name);
    switch (m_.phase) {
        case Phase::Aufbau:
            return trf("R_AUFBAU", {typ, _dauer(m_.rest_h)});
        case Phase::Bereit:
        case Phase::Betankt:
            return trf("R_AUF_RAMPE", {typ, m_.auftrag_aktiv ? m_.auftrag_aktiv->lohn : 0});
        case Phase::Aufstieg:
            return tr("R_AUFSTIEG_HINWEIS");
        default:
            return {};
    }
}

// The four cases cover every booster state: on order, being refurbished, lost, and ready. The last
// line may therefore assume a booster that is at the base with no hours left.
std::string RaketeAnsicht::_booster_zeile() const {
    const Booster& b = m_.booster;
    if (!b.da && b.bestellt) return trf("R_BOOSTER_BAU", {_dauer(b.rest_h)});
    if (b.in_aufbereitung()) return trf("R_BOOSTER_AUFBEREITUNG", {_dauer(b.rest_h)});
    if (b.verloren()) return tr("R_BOOSTER_WEG");
    return trf("R_BOOSTER_BEREIT", {b.fluege});
}

std::string RaketeAnsicht::kurs_text() const {
    // The share of the ascent flown so far, not of the whole ascent: 3 s in the corridor after 4 s
    // read 75 %. The check avoids dividing by zero at the start.
    const double anteil = m_.t_phase > 0 ? m_.im_gruen / m_.t_phase : 0.0;
    return fuelle_text("%s – %d %%", {tr("R_KURS"), prozent(anteil)});
}

// Both flight windows read the model's last result. The exercise text names no coins, as an
// exercise pays and costs nothing; unknown kinds go to the frame.
FensterInhalt RaketeAnsicht::_fenster_inhalt(const std::string& art) const {
    const Ergebnis& e = m_.ergebnis;
    const int p = prozent(e.anteil);
    if (art == "uebung") {
        return {tr("R_UEBUNG_TITEL"),
                trf("R_UEBUNG_TEXT", {p}) + "\n" + (e.orbit ? tr("R_UEBUNG_ORBIT") : trf("R_UEBUNG_KEIN_ORBIT", {})) +
                    "\n" + (e.gelandet ? tr("R_UEBUNG_GELANDET") : tr("R_UEBUNG_ABSTURZ")),
                tr("R_OK")};
    }
    if (art == "ergebnis") {
        const std::string flug = e.orbit ? trf("R_ORBIT", {p, e.lohn}) : trf("R_KEIN_ORBIT", {p, e.lohn});
        // Names what the booster costs next: 15 for refurbishing after a landing, 80 for a new one
        // after a crash.
        const std::string booster = e.gelandet ? trf("R_GELANDET", {taler(PREIS_AUFBEREITEN)})
                                               : trf("R_ABSTURZ", {taler(PREIS_BOOSTER)});
        return {e.orbit ? tr("R_ERFOLG_TITEL") : tr("R_FEHLSCHLAG_TITEL"), flug + "\n\n" + booster, tr("R_OK")};
    }
    return Viertel::_fenster_inhalt(art);
}

// --- input

bool RaketeAnsicht::_klick(engine::Vec2 pos) {
    if (!m_.im_flug()) return false;
    // The half of the canvas decides the side, with the exact middle counting as right. In the
    // landing the side does not matter, and either one fires the burn.
    m_.druecke(pos.x < engine::CANVAS_W / 2 ? Druck::Links : Druck::Rechts);
    return true;  // a flight takes every click
}

bool RaketeAnsicht::_taste(const engine::Event& e) {
    if (!m_.im_flug() || e.type != engine::EventType::KeyDown) return false;
    if (e.key == engine::Key::Escape) return false;  // the frame refuses it during a flight
    if (std::optional<Druck> d = druck_aus_taste(e.key)) {
        // Held keys steer by themselves; only a fresh press pushes.
        if (!e.repeat) m_.druecke(*d);
        // The key counts as handled even when it is a repeat or the model refuses the push, so it
        // does not reach the frame in flight.
        return true;
    }
    // The language stays as it is while flying.
    return e.key == engine::key_of_char('l');
}

bool RaketeAnsicht::_escape_erlaubt() const {
    return !fenster_offen && !m_.im_flug();
}

}  // namespace sulvan
