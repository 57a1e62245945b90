#pragma once
// The rocket base's model: the offer board, assembly, fuel and launch window, the steered
// ascent, the booster's landing burn, the autopilot, the exercise flights, the briefing and the
// own keys of rakete.json. Plain state and operations that may refuse (false: nothing changed),
// no drawing and no widgets, so it runs without a window.
//
// Outside a flight the base steps in game hours (_simuliere, and the silent catch-up); a flight
// (countdown, ascent, landing) runs in real seconds in _live and is never saved as such.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/texte.h"
#include "districts/frame/viertel_modell.h"
#include "engine/geometry.h"
#include "engine/random.h"

namespace sulvan {

namespace rakete {
inline constexpr double PREIS_TANK = 15;
inline constexpr double PREIS_BOOSTER = 80;
inline constexpr double PREIS_AUFBEREITEN = 15;
inline constexpr double PREIS_AUTOPILOT = 5;
inline constexpr double VERSICHERUNG = 0.3;
inline constexpr double AUFBAU_H = 0.25;
inline constexpr double AUFBAU_ERSTE_H = 0.03;  // while no mission has reached orbit yet
inline constexpr double BOOSTER_BAU_H = 1.0;
inline constexpr double AUFBEREITEN_H = 0.5;
inline constexpr double WIND_GRENZE = 25.0;
inline constexpr double COUNTDOWN_S = 3.0;
inline constexpr double AUFSTIEG_S = 8.0;
inline constexpr double LANDUNG_S = 5.0;
inline constexpr double LANDE_FENSTER_UNTEN = 0.1;  // the burn lands from here ...
inline constexpr double LANDE_FENSTER_OBEN = 0.22;  // ... up to here, both ends included
inline constexpr double ORBIT_ANTEIL = 0.6;         // share of the ascent in the corridor
inline constexpr double BOE_STAERKE = 1.1;
inline constexpr double BOE_TAKT_MIN_S = 0.7, BOE_TAKT_MAX_S = 1.4;
inline constexpr double LENK_IMPULS = 0.4;
inline constexpr double ZUENDUNG_TEMPO = 0.45;   // a fired booster sinks at this share of free fall
inline constexpr double ZUENDUNG_ABBRUCH = 0.2;  // a burn fired too high ends this far below it
inline constexpr double AUTOPILOT_ZUENDUNG = 0.16;
inline constexpr double AUTOPILOT_ZUENDUNG_MIN = 0.13, AUTOPILOT_ZUENDUNG_MAX = 0.19;
inline constexpr double WIND_START = 12, WIND_MIN = 3, WIND_MAX = 40;
inline constexpr double WIND_LADE_MAX = 27;  // a saved gale loads calmer
inline constexpr double WIND_TAKT_MIN_H = 0.05, WIND_TAKT_MAX_H = 0.15;
inline constexpr double ANGEBOTE_H = 2.0;
inline constexpr int ANGEBOTE = 3;

struct Typ {
    std::string_view name;   // text key
    int lohn_min, lohn_max;  // both ends possible
    double gruen;            // half width of the green corridor
};
inline constexpr std::array<Typ, 3> TYPEN{{
    {schluessel("R_TYP_WETTER"), 140, 170, 0.38},
    {schluessel("R_TYP_FUNK"), 120, 150, 0.38},
    {schluessel("R_TYP_FORSCHUNG"), 220, 280, 0.26},
}};
inline constexpr int TYP_FUNK = 1;

// Screen geometry (the floating texts the model raises use it too).
inline constexpr engine::Vec2 RAMPE{474, 618};
inline constexpr float RAKETE_HOEHE = 330;
inline constexpr engine::Vec2 SCHIFF{1060, 704};
inline constexpr float SCHIFF_HOEHE = 60;
inline constexpr float BOOSTER_FALL_PX = 560;
inline constexpr engine::Rect KURS_BALKEN{650, 96, 380, 34};
inline constexpr engine::Rect HOEHENMESSER{1180, 150, 40, 360};
inline constexpr engine::Rect TAFEL{760, 170, 400, 240};  // its height as three offers fill it
}  // namespace rakete

enum class Phase { Frei, Aufbau, Bereit, Betankt, Countdown, Aufstieg, Landung, Ergebnis };
std::string_view phase_text(Phase p);
// The saved names; anything else is "frei".
Phase phase_aus_text(std::string_view s);

// An offer on the board, and the active mission on the pad or in flight.
struct Mission {
    int typ = 0;
    int lohn = 0;
    friend bool operator==(const Mission&, const Mission&) = default;
};

struct Booster {
    bool da = true;         // at the base
    double rest_h = 0;      // hours of refurbishing or delivery left
    int fluege = 0;         // flights of this booster
    bool bestellt = false;  // a new one is on order
    bool bereit() const { return da && rest_h <= 0; }
    bool in_aufbereitung() const { return da && rest_h > 0; }
    bool verloren() const { return !da && !bestellt; }
    friend bool operator==(const Booster&, const Booster&) = default;
};

struct Ergebnis {
    bool orbit = false;
    double anteil = 0;  // share of the ascent in the corridor
    int lohn = 0;       // coins paid
    bool gelandet = false;
};

// The base's state before an exercise, put back after it.
struct Vorher {
    Phase phase = Phase::Frei;
    std::optional<Mission> auftrag;
};

// A push from a key or a click: steers in the ascent, fires the burn in the landing.
enum class Druck { Links, Rechts, Mitte };

class RaketeModell : public ViertelModell {
public:
    explicit RaketeModell(uint64_t seed = engine::Random::entropy_seed());

    // --- saved state
    Phase phase = Phase::Frei;
    double rest_h = 0;  // assembly time left
    Booster booster;
    std::vector<Mission> angebote;
    double angebote_h = rakete::ANGEBOTE_H;
    std::optional<Mission> auftrag_aktiv;
    double wind = rakete::WIND_START;
    std::array<int, 3> satelliten{};
    int missionen = 0;
    int landungen = 0;
    int einweisung = 0;  // briefing step 0 to 3

    // --- not saved
    double wind_takt = 0;
    bool uebung = false;
    bool autopilot = false;
    Vorher vorher;
    // Flight values; the gust carries over from one flight to the next.
    double t_phase = 0;
    double kurs = 0, kurs_v = 0;
    double boe = 0, boe_takt = 0;
    double im_gruen = 0;
    double hoehe = 1.0;
    double landezuendung = -1;  // altitude of the burn, below 0 while not fired
    double autopilot_zuendung = rakete::AUTOPILOT_ZUENDUNG;
    Ergebnis ergebnis;
    // Steering held down now (-1 left, +1 right, 0 none or both), set by the screen each frame.
    int lenkung = 0;
    engine::Random zufall;
    // Plays a sound once ("" stops it); the screen routes it to the city's player.
    std::function<void(const std::string&)> bei_klang;

    // --- contract
    void _neu() override;
    void aus_json(const Json& d) override;
    void nach_json(Json& d) const override;
    bool hat_daten() const override { return !angebote.empty() || auftrag_aktiv.has_value(); }
    void _simuliere(double h) override;
    std::vector<double> _aufhol_summen(const AufholSummen& s) override;
    void _live(double dt) override;
    bool _takt_erlaubt() const override { return !im_flug(); }
    KartenStatus karten_status() const override;
    int funk_geraete() const override { return satelliten[rakete::TYP_FUNK]; }
    std::vector<std::string> selbsttest() override;
    void setze_nachbarn(const Nachbarschaft& n) override { wetter_ = n.wetter; }
    const Wetter* wetter() const { return wetter_; }  // the harbour's, for the storm's picture

    // --- rules
    // One base step of `stunden` hours: assembly, booster, board, wind (no step in a flight).
    void basis_schritt(double stunden);
    // One frame of the flight, dt in seconds: countdown, ascent or landing.
    void flug_schritt(double dt);
    bool im_flug() const { return phase == Phase::Countdown || phase == Phase::Aufstieg || phase == Phase::Landung; }
    // The harbour's warning or storm (false without a harbour).
    bool _sturm() const;
    bool startfenster_offen() const { return wind <= rakete::WIND_GRENZE && !_sturm(); }
    const rakete::Typ& typ() const;  // of the active mission (type 0 without one)
    void neue_tafel();

    // --- player actions (false: refused, nothing changed)
    bool angebot_nehmen(size_t i);
    bool tanken();
    bool starten();
    bool starten_mit_autopilot();
    bool ueben(int typ);
    bool booster_kaufen();
    bool druecke(Druck d);
    // A window closed: the sound stops, an exercise puts the base back (true: the closing saves).
    bool fenster_zu();

    bool kann_tanken() const;
    bool kann_starten() const { return phase == Phase::Betankt && startfenster_offen(); }
    bool kann_autopilot() const;
    bool kann_ueben() const;
    bool booster_kaufbar() const;  // the button is shown
    bool kann_booster_kaufen() const;

    // The window a flight's end asks for ("uebung", "ergebnis"); handed out once.
    std::string nimm_fenster_wunsch();
    // The briefing's arrow at the rocket's tip.
    bool pfeil_an_rakete() const { return einweisung == 1 && phase == Phase::Bereit; }

private:
    void _aufstieg(double dt);
    void _landung(double dt);
    void _countdown_los();
    void _klang(const std::string& id) const;

    const Wetter* wetter_ = nullptr;
    std::string fenster_wunsch_;
};

}  // namespace sulvan
