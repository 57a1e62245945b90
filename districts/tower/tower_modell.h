#pragma once
// The control tower's model: two-minute shifts in which aircraft of four kinds come in from the
// edges and are guided to the runway, the water lane or the helipad, or sent to circle; the
// tariff of full-pay shifts per hour, the shift's pay, the record and the keys of tower.json.
// No drawing and no widgets: the screen draws what it finds here and turns clicks and keys into
// the operations below, which refuse (false, nothing changed) where the rules say no.
//
// Nothing runs between shifts: _simuliere does nothing and there is no catch-up. A shift moves
// in real seconds in _live, which the frame calls every frame.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/texte.h"
#include "districts/frame/viertel_modell.h"
#include "engine/geometry.h"
#include "engine/random.h"

namespace sulvan {

// The landing places, in the order their zones are tried by a click.
enum class Piste { Bahn, Wasser, Heli };
inline constexpr int PISTEN_ANZAHL = 3;

namespace tower {
inline constexpr double SCHICHT_S = 120;           // aircraft arrive during this long
inline constexpr double NACHLAUF_S = 25;           // the longest run-out after it
inline constexpr double SPRIT_S = 45;              // mean fuel of a new aircraft
inline constexpr int VOLLE_SCHICHTEN = 3;          // full-pay shifts per hour
inline constexpr double UEBERSTUNDEN = 1.0 / 3.0;  // pay factor beyond them
inline constexpr double BONUS_SAUBER = 10;
inline constexpr int SAUBER_AB = 5;  // landings a clean shift needs
inline constexpr double STUNDE_S = 3600;
inline constexpr double MAYDAY_KOSTEN = 3;

inline constexpr double TAKT_ANFANG_S = 7.0;  // spawn interval at the shift's start ...
inline constexpr double TAKT_ENDE_S = 3.2;    // ... shrinking to this at its end
inline constexpr double TAKT_STREUUNG_MIN = 0.8, TAKT_STREUUNG_MAX = 1.2;
inline constexpr double ERSTER_FLIEGER_S = 1.0;
inline constexpr double SPRIT_STREUUNG_MIN = 0.85, SPRIT_STREUUNG_MAX = 1.15;

// Screen geometry of the airspace (1280 x 720 canvas).
inline constexpr engine::Vec2 MITTE{640, 380};
inline constexpr double ANFLUG_RADIUS = 160;                // an approach turns into holding this close
inline constexpr engine::Rect GEBIET{-80, -80, 1440, 880};  // leaving it ends the approach too
// Where an aircraft that left the area circles instead, so it stays in sight and can be called.
inline constexpr engine::Rect SICHTBAR{80, 120, 1120, 480};
inline constexpr double KREIS_RADIUS = 55;
inline constexpr double FANG_RADIUS = 40;      // a click selects an aircraft this close
inline constexpr double ZIEL_NAEHE = 10;       // touchdown this close to the place's start
inline constexpr double ZIEL_TEMPO = 1.2;      // heading to a place, at this share of its speed
inline constexpr double DURCHSTART_HOCH = 60;  // a go-around climbs this far up the screen
inline constexpr double BELEGT_S = 4.0;        // a place stays occupied after a touchdown
inline constexpr double BELEGT_HELI_S = 2.5;
inline constexpr double HELI_LANDUNG_S = 2.2;
inline constexpr double AUSROLLEN_S = 3.6;
inline constexpr double WARN_SPRIT_S = 15;   // the fuel bar turns red from here
inline constexpr double GEBUEHR_HOEHE = 20;  // the fee's text shows this far above it

struct Typ {
    std::string_view name;
    std::string_view bild;
    Piste piste;
    int gebuehr;   // Taler
    double tempo;  // px/s
};
inline constexpr std::array<Typ, 4> TYPEN{{
    {"propeller", "bilder/sprites/flug_propeller.png", Piste::Bahn, 2, 70},
    {"zweimot", "bilder/sprites/flug_zweimot.png", Piste::Bahn, 3, 85},
    {"wasser", "bilder/sprites/flug_wasser.png", Piste::Wasser, 2, 65},
    {"heli", "bilder/sprites/flug_heli.png", Piste::Heli, 2, 55},
}};
inline constexpr int PROPELLER = 0, ZWEIMOT = 1, WASSER = 2, HELI = 3;

struct PistenDaten {
    std::string_view name;
    engine::Vec2 von, bis;
    engine::Rect zone;           // where a click sends the selected aircraft
    std::string_view ziel_name;  // text key
    std::string_view falsch;     // text key shown when an aircraft of another place is sent here
};
inline constexpr std::array<PistenDaten, PISTEN_ANZAHL> PISTEN{{
    {"bahn", {90, 384}, {1020, 384}, {60, 340, 990, 88}, schluessel("L_ZIEL_BAHN"), schluessel("L_FALSCH_BAHN")},
    {"wasser",
     {390, 162},
     {1100, 162},
     {360, 118, 760, 86},
     schluessel("L_ZIEL_WASSER"),
     schluessel("L_FALSCH_WASSER")},
    {"heli", {145, 241}, {145, 241}, {95, 190, 100, 100}, schluessel("L_ZIEL_HELI"), schluessel("L_FALSCH_HELI")},
}};
}  // namespace tower

const tower::PistenDaten& piste_daten(Piste p);
// The text key of a place's name ("L_ZIEL_BAHN" ...).
std::string_view ziel_name(Piste p);

enum class FlugZustand { Anflug, Warten, ZumZiel, Landet };
// "anflug", "warten", "zum_ziel", "landet"
std::string_view flug_zustand_text(FlugZustand z);

struct Flieger {
    int nr = 0;  // stays the same while it flies, so the selection survives others leaving
    int typ = tower::PROPELLER;
    engine::Vec2 pos;
    engine::Vec2 richtung{-1, 0};  // unit vector
    FlugZustand zustand = FlugZustand::Anflug;
    std::optional<Piste> ziel;
    double sprit = tower::SPRIT_S;  // seconds left
    engine::Vec2 kreis;             // centre of the holding circle
    double winkel = 0;              // angle on it
    double t = 0;                   // seconds since touchdown
    bool weg = false;               // landed or lost: removed at the end of the frame's moves
    const tower::Typ& art() const { return tower::TYPEN[static_cast<size_t>(typ)]; }
};

enum class TowerZustand { Bereit, Schicht, Ende };
// "bereit", "schicht", "ende"
std::string_view tower_zustand_text(TowerZustand z);

// The last shift's result as the board shows it.
struct SchichtErgebnis {
    int gelandet = 0;
    int durchstarten = 0;
    int maydays = 0;
    bool sauber = false;
    int64_t lohn = 0;
    bool ueberstunden = false;
    bool rekord = false;
};

class TowerModell : public ViertelModell {
public:
    explicit TowerModell(uint64_t seed = engine::Random::entropy_seed());

    // --- saved
    int64_t rekord = 0;  // most landings in one shift
    int64_t landungen_gesamt = 0;
    std::vector<double> schichten_stunde;  // Unix times of recent shift starts

    // --- the shift (not saved)
    TowerZustand zustand = TowerZustand::Bereit;
    std::vector<Flieger> flieger;
    std::optional<int> auswahl;                  // nr of the selected aircraft
    std::array<double, PISTEN_ANZAHL> belegt{};  // seconds each place stays occupied
    double t_schicht = 0;
    double spawn_in = 0;  // seconds to the next aircraft
    int gelandet = 0;
    int durchstarten = 0;
    int maydays = 0;
    double gebuehren = 0;
    SchichtErgebnis ergebnis;
    engine::Random zufall;

    // --- contract
    void _neu() override;
    void aus_json(const Json& d) override;
    void nach_json(Json& d) const override;
    void _simuliere(double /*h*/) override {}
    void _live(double dt) override { schicht_schritt(dt); }
    KartenStatus karten_status() const override;
    std::vector<std::string> selbsttest() override;

    // --- tariff
    // Drops starts older than an hour; 1 while a full-pay shift is available, else 1/3.
    double _tarif();
    // The finished shift's factor: full for the first three starts within an hour.
    double _tarif_der_schicht() const;
    // Full-pay shifts left this hour (0 when none), without changing the list.
    int volle_schichten_uebrig() const;

    // --- player operations (false: refused, nothing changed)
    bool kann_starten() const { return zustand != TowerZustand::Schicht; }
    bool _starte_schicht();
    // A left press during a shift at a canvas point: select, send to a place or to circle.
    bool _klick(engine::Vec2 pos);
    // The tower is being hidden: a running shift ends and is paid, the result board goes back.
    void verstecke();
    bool escape_erlaubt() const { return zustand != TowerZustand::Schicht; }

    // --- the rules, also called on their own by tests
    void schicht_schritt(double dt);
    void _neuer_flieger();
    void _bewege(Flieger& f, double dt);
    void _warteschleife(Flieger& f);
    void _schicht_ende();

    // --- what the screen reads
    bool in_schicht() const { return zustand == TowerZustand::Schicht; }
    const Flieger* ausgewaehlt() const;
    Flieger* finde(int nr);
    // Whole seconds left of the shift's arrivals, rounded up, not below 0.
    int rest_s() const;

private:
    void _mayday(Flieger& f);
    void _gelandet(Flieger& f);
    void _aufsetzen(Flieger& f, Piste p);
    void _schwebe(std::string_view schluessel, std::string text, engine::Vec2 pos, engine::Color farbe) const;
    bool _frei_fuer_lotsen(Piste p) const;
    void _lotse();

    int naechste_nr_ = 1;
};

}  // namespace sulvan
