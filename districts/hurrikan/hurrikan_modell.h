#pragma once
// The hurricane drill's model: a 75-second storm on the quay as a steppable game. Loose objects
// appear, wobble, slide and fly away; a click drops a sandbag on one and pays a wage; a good
// quota pays a bonus; the first two drills of an hour pay in full, later ones a third.
//
// Nothing runs between drills: no simulation in game hours, no catch-up, no tasks, no bot. The
// drill moves in _live, which the frame calls every frame; only the record and the starts of
// the last hour are saved. No drawing and no widgets: the screen draws what it finds here.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "districts/frame/viertel_modell.h"
#include "engine/geometry.h"
#include "engine/random.h"

namespace sulvan {

namespace hurrikan {

// One kind of loose object: its picture and the size it is drawn at (the width follows the
// picture's proportions, so the click box matches what the player sees).
struct DingArt {
    std::string_view art;
    std::string_view bild;
    float hoehe;
    float breite;
};
inline constexpr std::array<DingArt, 6> DINGE{{
    {"stuhl", "bilder/sprites/h_stuhl.png", 131, 108},
    {"tonne", "bilder/sprites/h_tonne.png", 125, 94},
    {"surfbrett", "bilder/sprites/h_surfbrett.png", 188, 68},
    {"topf", "bilder/sprites/h_topf.png", 100, 96},
    {"schirm", "bilder/sprites/h_schirm.png", 188, 148},
    {"flamingo", "bilder/sprites/h_flamingo.png", 156, 124},
}};
inline constexpr std::string_view SANDSACK_BILD = "bilder/sprites/h_sandsack.png";
inline constexpr engine::Vec2 SANDSACK_GROESSE{62, 78};

inline constexpr double DAUER = 75;    // seconds of a drill
inline constexpr float BODEN_Y = 552;  // the quay line, where the objects stand
inline constexpr std::array<float, 8> PLAETZE{110, 255, 400, 545, 690, 835, 980, 1125};
inline constexpr double LOHN_DING = 0.5;  // per secured object
struct BonusStufe {
    double quote;  // reached from this quota on
    int taler;
};
inline constexpr std::array<BonusStufe, 2> BONUS{{{0.9, 15}, {0.75, 8}}};  // the first reached applies
inline constexpr int VOLLE_EINSAETZE = 2;                                  // drills per hour at full pay
inline constexpr double UEBERSTUNDEN = 1.0 / 3.0;                          // the pay factor beyond them
inline constexpr double STUNDE_S = 3600;

inline constexpr double ERSTER_SPAWN_S = 0.4;
inline constexpr double SPAWN_ENDE_S = 72;                         // nothing new in the last three seconds
inline constexpr double SPAWN_TAKT_S = 2.6, SPAWN_TAKT_ZUG = 1.6;  // 2.6 s down to 1.0 s
inline constexpr double DREIER_AB_WIND = 0.45, DREIER_CHANCE = 0.25;
inline constexpr double BLITZ_RATE = 0.12;   // flashes per second
inline constexpr double PLATZ_ABSTAND = 10;  // a slot is taken by an object this close
inline constexpr double WACKEL_S = 2.8, WACKEL_ZUG = 1.8, WACKEL_STREUUNG = 0.3;
inline constexpr double STEHT_S = 0.5, RUTSCH_S = 1.0, GESICHERT_S = 1.4;
inline constexpr double RUTSCH_TEMPO = 40, RUTSCH_ZUG = 160;   // px/s, and more per second
inline constexpr double FLUG_VX_MIN = 420, FLUG_VX_MAX = 620;  // to the left
inline constexpr double FLUG_VY_MIN = 260, FLUG_VY_MAX = 420;  // upwards
inline constexpr double FLUG_SCHWERE = 120;                    // px/s²
inline constexpr double FLUG_DREHUNG = -6;                     // rad/s
inline constexpr double WEG_RAND = -150;                       // off the screen left or above
inline constexpr float KLICK_RAND = 22;                        // a click this far outside the picture still counts
inline constexpr float LOHN_TEXT_HOEHE = 150;                  // the wage rises from this far above the quay
inline constexpr double WIND_RUHE = 0.3;                       // the wind the screen shows between drills
}  // namespace hurrikan

enum class DingPhase { Steht, Wackelt, Rutscht, Fliegt, Gesichert, Weg };
// "steht", "wackelt", "rutscht", "fliegt", "gesichert", "weg"
std::string_view phase_text(DingPhase p);

struct Ding {
    size_t art = 0;  // index into DINGE
    float x = 0;     // its slot
    DingPhase phase = DingPhase::Steht;
    double pt = 0;            // seconds in the phase
    double w = 0;             // wobble time before it slides
    double dx = 0;            // slide offset, negative to the left
    engine::Vec2 pos{}, v{};  // while flying
    double rot = 0;
    // Still on the quay and not yet secured: a click can save it.
    bool sicherbar() const {
        return phase == DingPhase::Steht || phase == DingPhase::Wackelt || phase == DingPhase::Rutscht;
    }
    // The picture box on the quay: feet at (x + dx, BODEN_Y).
    engine::Rect box() const;
};

class HurrikanModell : public ViertelModell {
public:
    explicit HurrikanModell(uint64_t seed = engine::Random::entropy_seed());

    // --- saved
    int rekord = 0;                        // most objects secured in one drill
    std::vector<double> einsaetze_stunde;  // Unix times of the starts in the last hour

    // --- the drill
    bool laeuft = false;
    bool ergebnis = false;  // the result is on show
    double t = 0;           // seconds into the drill
    std::vector<Ding> dinge;
    double spawn_rest = 0;
    int gerettet = 0;
    int verloren = 0;
    double verdient = 0;  // wages of this drill
    int bonus = 0;
    double blitz = 0;     // 0..1, the lightning flash
    double faktor = 1.0;  // pay factor of the running drill, fixed at its start
    engine::Random zufall;

    // --- contract
    void _neu() override;
    void aus_json(const Json& d) override;
    void nach_json(Json& d) const override;
    void _simuliere(double /*h*/) override {}  // nothing happens between drills
    void _animiere(double dt) override;        // the flash fades, drill or not
    void _live(double dt) override;            // the running drill, and its end
    std::vector<std::string> selbsttest() override;

    // --- rules
    // Drops the starts older than an hour; 1.0 while fewer than two remain, else a third.
    double _tarif();
    // Starts in the last hour (without dropping any), and the full-pay drills left in it.
    int starts_der_stunde() const;
    int volle_uebrig() const;
    bool voller_lohn() const { return volle_uebrig() > 0; }
    double wind() const;  // 0 at the start, 1 at the end of a drill
    // Seconds left for the status line, never below 0 (the drill runs on past its time until
    // the quay is clear).
    int sekunden_uebrig() const;
    // Share secured of what came: gerettet / max(1, gerettet + verloren).
    double quote() const;
    // All that came is secured or gone: with the time up, the drill is over.
    bool kai_leer() const;

    // --- player actions (false: refused, nothing changed)
    bool starte();
    void schritt(double delta);
    bool sichere_bei(engine::Vec2 punkt);
    // The abort button, the window's map button and Escape: a running drill stops and is saved
    // (wages paid stay paid, no bonus). True when a drill was stopped; the screen leaves either way.
    bool _abbrechen();
    // Hiding drops a running drill without a save; showing clears the result.
    void setze_aktiv(bool an);

    void _ende();

private:
    void _spawne();
    void _neues_ding();
    void _bewege(Ding& d, double delta);
    bool _platz_frei(float x) const;
};

// A wage in short form: whole when within 0.01 of a whole number, else one decimal.
std::string _zahl(double v);

}  // namespace sulvan
