#pragma once
// The radio tower's model: three ageing antennas that carry the fees of the city's radio
// devices, the capped cash box, lightning from the harbour's storms, ospreys nesting on the
// masts, and the interference hunt on the spectrum. Rules, coins and save keys live here; the
// screen draws the model and turns clicks into its operations.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "districts/frame/viertel_modell.h"
#include "engine/geometry.h"
#include "engine/random.h"

namespace sulvan {

namespace funk {

inline constexpr double GEBUEHR_PRO_GERAET_H = 1.0;  // coins per device and hour at full signal
inline constexpr double KASSE_MAX = 300.0;
inline constexpr double ALTERN_PRO_H = 0.02;      // health lost per hour
inline constexpr double BLITZ_PRO_H = 1.0 / 8.0;  // lightning chance per hour, catch-up only
inline constexpr double NEST_PRO_H = 1.0 / 5.0;
inline constexpr double PREIS_UMSIEDELN = 5;
inline constexpr double LOHN_STOERER = 10;
inline constexpr engine::Rect SPEKTRUM{330, 478, 620, 170};
inline constexpr double F_VON = 420.0, F_BIS = 440.0;  // band shown on the spectrum, MHz

inline constexpr double GESUND_MIN = 0.05;  // ageing stops here
inline constexpr double BLITZ_SCHADEN = 0.6;
inline constexpr double BLITZ_REST = 0.08;     // a strike leaves at least this much
inline constexpr double SIGNAL_VOLL_AB = 0.5;  // below this health the signal drops
inline constexpr double HEIL_AB = 0.95;        // from here an antenna counts as repaired
inline constexpr double REPARATUR_MIN = 2;
inline constexpr double REPARATUR_PRO_SCHADEN = 20;  // coins for a fully worn antenna
inline constexpr double SATELLIT_FAKTOR = 2;         // a radio satellite counts double, no antenna
inline constexpr int PLATTFORMEN_MAX = 3;

// Interference hunt, in MHz and real seconds.
inline constexpr double TREFFER_MHZ = 0.8, HEISS_MHZ = 2.5, WARM_MHZ = 6.0;
inline constexpr double QUELLE_VON = 421.5, QUELLE_BIS = 438.5;
inline constexpr double KOEDER_VON = 421.0, KOEDER_BIS = 439.0;
inline constexpr int QUELLEN = 5;
inline constexpr double STOER_START_S = 200, STOER_MIN_S = 180, STOER_MAX_S = 360;
inline constexpr double FUND_S = 5;
inline constexpr int SPUR_PUNKTE = 181;
inline constexpr float HINWEIS_X_MIN = 400, HINWEIS_X_MAX = 880;

// The osprey flies in from just right of the screen to a point above its antenna.
inline constexpr engine::Vec2 ADLER_START{1360, 120};
inline constexpr float ADLER_TEMPO = 220, ADLER_UEBER = 40;

// Click areas around an antenna's centre.
inline constexpr float NEST_UEBER = 44, NEST_RADIUS = 34;
inline constexpr engine::Rect ANTENNEN_BOX{-34, -46, 68, 92};

inline constexpr int AUFTRAEGE = 3;

struct AntennenOrt {
    std::string_view name;
    engine::Vec2 pos;                         // centre on the screen
    std::array<std::string_view, 3> viertel;  // districts it serves ("" for none)
};

inline constexpr int ANTENNEN_ZAHL = 3;
inline constexpr std::array<AntennenOrt, ANTENNEN_ZAHL> ANTENNEN{{
    {"A", {620, 218}, {"laternen", "park", ""}},
    {"B", {684, 315}, {"strand", "hafen", ""}},
    {"C", {614, 408}, {"hain", "farm", "ranch"}},
}};
inline constexpr std::string_view RAKETE = "rakete";  // billed without an antenna

// Every district the tower bills: the antennas' districts, then the rocket base.
inline constexpr int BILLED = 8;
inline constexpr std::array<std::string_view, BILLED> ABGERECHNET{"laternen", "park", "strand", "hafen",
                                                                  "hain",     "farm", "ranch",  "rakete"};
// The control panel's lines, in their order.
inline constexpr std::array<std::string_view, 7> LEITSTAND{"laternen", "strand", "hain",  "farm",
                                                           "ranch",    "hafen",  "rakete"};

}  // namespace funk

inline constexpr const char* FUNK_DATEI = "funkturm.json";

struct Antenne {
    double gesund = 1.0;  // 0.05 .. 1
    bool nest = false;
};

struct Stoerung {
    double f0 = 430;                 // the source, MHz
    int quelle = 0;                  // kind of source 0..4
    std::array<double, 2> koeder{};  // decoy peaks, MHz
};

struct Fund {
    int quelle = 0;
    double rest = 0;  // seconds the source board still shows
};

struct Adler {
    engine::Vec2 pos;
    int ziel = 0;  // antenna it flies to
};

// What one simulation step did.
struct FunkBericht {
    int blitze = 0;
    int nester = 0;
};

// Devices per billed district, in the order of funk::ABGERECHNET.
using Geraete = std::array<int, funk::BILLED>;

class FunkModell : public ViertelModell {
public:
    explicit FunkModell(uint64_t seed = engine::Random::entropy_seed());

    // --- saved state
    std::array<Antenne, funk::ANTENNEN_ZAHL> antennen{};
    int plattformen = 0;
    double kasse = 0;
    int64_t gefunden = 0;

    // --- live state (not saved)
    std::optional<Stoerung> stoerung;
    double stoer_takt = funk::STOER_START_S;
    std::optional<Fund> fund;
    std::optional<Adler> adler;
    std::array<float, funk::SPUR_PUNKTE> spur{};  // spectrum trace, 0 bottom .. 1 top
    engine::Random zufall;

    // --- state and save
    void _neu() override;
    void aus_json(const Json& d) override;
    void nach_json(Json& d) const override;

    // --- rules
    int _geraete(std::string_view id) const;  // 0 for a district that is missing
    int _alle_geraete() const;
    double _signal(int i) const;
    double _einnahmen_pro_h() const;
    // The fees for given device counts (the catch-up holds them fixed).
    double _einnahmen_pro_h(const Geraete& g) const;
    Geraete geraete_jetzt() const;

    // --- simulation (hours of game time)
    FunkBericht _simuliere(double stunden, bool live);
    void _simuliere(double h) override { bericht_ = _simuliere(h, true); }
    void _vor_aufholen(double weg_h) override;
    void _aufhol_schritt(double h, AufholSummen& s) override;
    // [cash gained, strikes, nests], as the welcome-back text uses them after the duration.
    std::vector<double> _aufhol_summen(const AufholSummen& s) override;
    void _animiere(double dt) override;
    void _live(double dt) override;

    // --- player operations (false: refused, nothing changed)
    // A left press no control took: the spectrum, then each antenna's nest and body.
    bool klick(engine::Vec2 pos);
    // Tunes the receiver to f MHz; true for a hit. False without an interference or off target
    // (a miss leaves a floating hint).
    bool _peile(double f);
    bool umsiedeln(int i);
    bool reparieren(int i);
    bool _kasse_holen();
    bool kann_umsiedeln(int i) const;
    bool kann_reparieren(int i) const;  // worn and affordable
    int reparatur_preis(int i) const;
    bool kann_kasse_holen() const { return kasse >= 1; }

    // --- contract values
    bool _auftrag_erfuellt(int nr) const override;
    KartenStatus karten_status() const override;
    std::vector<std::string> selbsttest() override;
    void setze_nachbarn(const Nachbarschaft& n) override;

    // --- for the screen
    double spektrum_pegel(double f, double rauschen) const;
    static double frequenz_bei(float x);
    static float x_bei(double f);
    bool sturm_jetzt() const;

private:
    static bool _gueltig(int i) { return i >= 0 && i < funk::ANTENNEN_ZAHL; }
    void _neue_stoerung();
    void _blitz();
    void _nest(bool live);
    void _schwebe(std::string_view key, std::string text, engine::Vec2 pos, engine::Color farbe) const;
    void _ansage(std::string_view key) const;
    void _leere_live();

    const Wetter* wetter_ = nullptr;
    std::vector<std::pair<std::string, const FunkQuelle*>> quellen_;
    std::array<const FunkQuelle*, funk::BILLED> abgerechnet_{};  // resolved once per neighbourhood
    bool sturm_vorher_ = false;  // storm seen at the previous live step; a start counts as calm
    FunkBericht bericht_;        // of the last live step, announced in _live
    engine::Random rauschen_;    // the spectrum's noise, apart from the rules' draws
    Geraete aufhol_geraete_{};   // device counts held through a catch-up
};

}  // namespace sulvan
