#pragma once
// The park's model: the 1000-metre run as a steppable game (speed, jump, obstacles, coin arcs,
// pull-up bars, hearts, the finish), the breath that refills by wall-clock hours, the bottle,
// the records with the daily bonus, and the keys of park.json. No drawing and no widgets: the
// screen draws what it finds here and turns keys and clicks into the operations below, which
// refuse (false, nothing changed) where the rules say no.
//
// The park has nothing that runs in the background: _simuliere does nothing, the run and the
// breath move in _live, which the frame calls every frame, shown or not.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "districts/frame/viertel_modell.h"
#include "engine/random.h"

namespace engine {
class Clock;
}

namespace sulvan {

namespace park {
inline constexpr double SCHWERKRAFT = 2000;  // px/s²
inline constexpr double SPRUNG = -760;       // take-off speed, px/s (up is negative)
inline constexpr double TEMPO_START = 280;   // px/s
inline constexpr double TEMPO_MAX = 760;
inline constexpr double TEMPO_ZUWACHS = 9;  // px/s more each second
inline constexpr int PUSTE_MAX = 3;
inline constexpr double PUSTE_ALLE_H = 1.0;  // wall-clock hours per breath
inline constexpr double STATION_ALLE_M = 250;
inline constexpr int STATION_ZIEL = 12;  // taps for a good pull-up stop
inline constexpr double STATION_S = 4.0;
inline constexpr double PX_PRO_M = 40;
inline constexpr double ZIEL_M = 1000;
inline constexpr int ZIEL_BONUS = 15;
inline constexpr int STATION_BONUS = 5;
inline constexpr int TAGES_BONUS = 20;
inline constexpr double PREIS_FLASCHE = 25;
inline constexpr int HERZEN_MAX = 3;
inline constexpr double SCHUTZ_S = 1.3;  // no hits for this long after one
inline constexpr double ERSTES_HINDERNIS_S = 1.5;
inline constexpr double NACH_STATION_S = 2.2;  // track kept free after a bar
inline constexpr double GANS_EXTRA = 60;       // a goose walks toward the runner, px/s

// Screen geometry the rules use (1280 x 720 canvas).
inline constexpr double BODEN_Y = 652;  // ground line
inline constexpr double LAEUFER_X = 230;
inline constexpr double LAEUFER_HOEHE = 128;
inline constexpr double LAEUFER_HALB = 22;     // hit box half width
inline constexpr double LAEUFER_OBEN = 108;    // hit box top above the feet
inline constexpr double LAEUFER_UNTEN = 4;     // hit box bottom above the feet
inline constexpr double MUENZ_RAND = 10;       // a coin is caught this far outside the box
inline constexpr double RECK_GRIFF = 10;       // a bar stops her this far ahead of her x
inline constexpr double HINDERNIS_HALB = 26;   // obstacle hit box half width
inline constexpr double HINDERNIS_LUECKE = 6;  // its top lies this far below its height
inline constexpr double ZIEL_X = 1320, RECK_X = 1360, HINDERNIS_X = 1340;
// The finish is placed while still 26.25 m ahead, at the right edge of the screen.
inline constexpr double ZIEL_VORLAUF_PX = 1050;
inline constexpr double WEG_X = -120;        // things left of this are gone
inline constexpr double BOGEN_CHANCE = 0.3;  // an obstacle brings a coin arc
inline constexpr int BOGEN_MIN = 2, BOGEN_MAX = 4;
inline constexpr double BOGEN_ABSTAND = 160, BOGEN_SCHRITT = 46;
inline constexpr double BOGEN_H_MIN = 90, BOGEN_H_MAX = 190, BOGEN_WELLE = 30;
inline constexpr double LUECKE_MIN = 1.0, LUECKE_MAX = 2.0;
inline constexpr double LANDE_PX = 170;   // track after a jump to land on
inline constexpr double SPRUNG_S = 0.76;  // time in the air, -2 * SPRUNG / SCHWERKRAFT
// Frames longer than this are run in several steps, so nothing is jumped through on a hitch.
inline constexpr double TEILSCHRITT_S = 0.05;
inline constexpr engine::Vec2 FLASCHE_TEXT_POS{640, 520};  // over the board's bottle button
}  // namespace park

inline constexpr const char* PARK_DATEI = "park.json";

enum class ParkZustand { Bereit, Lauf, Station, Ende };
// "bereit", "lauf", "station", "ende"
std::string_view zustand_text(ParkZustand z);

// What lies on the track: the five obstacles (in the order they are drawn from), then the rest.
enum class DingArt { Bank, Stamm, Pfuetze, Gans, Huetchen, Muenze, Reck, Ziel };

struct Hindernis {
    std::string_view name;
    double hoehe;  // px
};
inline constexpr std::array<Hindernis, 5> HINDERNISSE{
    {{"bank", 58}, {"stamm", 40}, {"pfuetze", 16}, {"gans", 62}, {"huetchen", 40}}};

// "bank" ... "huetchen", "muenze", "reck", "ziel"
std::string_view ding_name(DingArt a);
bool ist_hindernis(DingArt a);
// Height of an obstacle, 0 for the other things.
double ding_hoehe(DingArt a);

struct ParkDing {
    DingArt art = DingArt::Muenze;
    double x = 0;
    double hoehe = 0;  // a coin's height above the ground
    bool weg = false;  // a collected coin, or a bar whose stop has begun
};

// An axis-aligned box in screen pixels: [links, rechts) x [oben, unten).
struct Kasten {
    double links = 0, rechts = 0, oben = 0, unten = 0;
    bool trifft(const Kasten& k) const {
        return links < k.rechts && k.links < rechts && oben < k.unten && k.oben < unten;
    }
    bool enthaelt(double x, double y) const { return x >= links && x <= rechts && y >= oben && y <= unten; }
};

// The last run's result as the board shows it.
struct EndeWerte {
    int meter = 0;
    int muenzen = 0;        // coins of the run (collected plus pull-up bonuses)
    int strecken_lohn = 0;  // metres / 100
    int bonus = 0;          // the daily bonus
    bool rekord = false;    // a new all-time record
    bool ziel = false;      // reached the finish
    bool jubel() const { return rekord || ziel; }
};

class ParkModell : public ViertelModell {
public:
    explicit ParkModell(uint64_t seed = engine::Random::entropy_seed());

    // --- saved
    int puste = park::PUSTE_MAX;
    double puste_seit = 0;  // Unix seconds: start of the running refill interval
    int rekord = 0;         // metres
    int tagesrekord = 0;
    std::string rekord_tag;  // local date "YYYY-MM-DD" of tagesrekord
    int laeufe = 0;
    int geschafft = 0;

    // --- one run (not saved)
    ParkZustand zustand = ParkZustand::Bereit;
    double tempo = park::TEMPO_START;
    double strecke = 0;    // px
    double y = 0, vy = 0;  // height above the ground (negative is up) and its speed
    bool am_boden = true;
    int herzen = park::HERZEN_MAX;
    double unverwundbar = 0;
    int gesammelt = 0;
    double naechstes_ding = park::ERSTES_HINDERNIS_S;
    double naechste_station = park::STATION_ALLE_M;  // metres
    double station_rest = 0;
    int station_tipps = 0;
    bool ziel_gesetzt = false;
    std::vector<ParkDing> dinge;
    EndeWerte ende_werte;
    double seit_treffer = 1e9;  // seconds since the last hit (the stumble picture)
    engine::Random zufall;

    // The local date comes from this clock; without one (model tests, the self-check's
    // scratch copy) the date is taken in UTC.
    void setze_uhr(const engine::Clock* uhr) { uhr_ = uhr; }

    // --- contract
    void _neu() override;
    void aus_json(const Json& d) override;
    void nach_json(Json& d) const override;
    void _simuliere(double /*h*/) override {}
    void _live(double dt) override;
    KartenStatus karten_status() const override;
    std::vector<std::string> selbsttest() override;

    // --- the rules, also called on their own by tests
    void fuelle_puste();  // breath back by whole wall-clock hours
    void pruefe_tag();    // a new local day clears the day's record
    void lauf_schritt(double dt);
    void station_schritt(double dt);

    // --- player operations (false: refused, nothing changed)
    bool kann_starten() const;
    bool starte();
    bool springe();  // only from the ground, while running
    bool tippe();    // one tap at a pull-up bar
    bool kann_flasche() const;
    bool flasche();
    // Space, Up or W: start on the board, jump while running, tap at a bar.
    bool taste();
    // A left press on the track: jump or tap, only in a run.
    bool klick();
    // The park is being hidden: a run ends and is paid, the board after a run goes back.
    void verstecke();
    bool escape_erlaubt() const { return zustand != ParkZustand::Lauf; }

    // --- what the screen reads
    bool im_lauf() const { return zustand == ParkZustand::Lauf || zustand == ParkZustand::Station; }
    int meter() const;              // whole metres of this run
    std::string musik() const;      // "park_lauf" while running, else silence
    int minuten_bis_puste() const;  // whole minutes to the next breath, at least 1
    Kasten laeufer_kasten() const;
    static Kasten hindernis_kasten(const ParkDing& d);
    std::string heute() const;

private:
    void _setze_ding(DingArt art, double x, double hoehe = 0);
    void _platziere();
    void _beruehre();
    void _beende(bool im_ziel);
    void _schwebe(std::string_view schluessel, std::string text, engine::Color farbe) const;

    const engine::Clock* uhr_ = nullptr;
};

}  // namespace sulvan
