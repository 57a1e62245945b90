#pragma once
// The harbour's model: three electric crab boats, their trips, batteries and radios, the crab
// store and its drifting price, the storm that the other districts read, the pelican and the
// gull, the tutorial tasks, the bot's chores and the save keys of hafen.json. Plain state and
// operations, no drawing and no widgets, so it runs without a window.
//
// The district screen owns one model and plugs it into the district frame:
//   _neu              -> _neu()
//   _aus_json(d)      -> aus_json(d)          (own keys and "angeln")
//   _nach_json(d)     -> nach_json(d)
//   _vor_aufholen     -> leise = true; summen_ = {}      (the screen's own HafenSummen)
//   _aufhol_schritt   -> _aufhol_schritt(h, summen_)
//   _aufhol_summen    -> leise = false; setze_anzeige(); summen_liste(summen_)
//   _simuliere(h)     -> bericht = _simuliere(h)
//   _bot()            -> _bot()
//   _live(dt)         -> _live(dt, zeit, bericht)   (announcements, floating texts, animals)
//   _animiere(dt)     -> _animiere(dt)
//   _auftrag_erfuellt -> _auftrag_erfuellt(nr)
// It keeps `auftrag` of the model in step with the frame's field, sets `bei_speichern` to the
// district's save, points `angel` at its fishing game before the file is read, and shows what
// collects in `meldungen` (then clears it).
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/format.h"
#include "core/json_lesen.h"
#include "engine/geometry.h"
#include "engine/random.h"
#include "engine/task.h"

namespace sulvan {

namespace hafen {
inline constexpr double PREIS_KOEDER = 5;
inline constexpr double FAHRT_H_MIN = 1.0, FAHRT_H_MAX = 2.0;
inline constexpr double FAHRT_ERSTE_H = 0.05;  // the tutorial's first trip: three minutes
inline constexpr int FANG_MIN = 5, FANG_MAX = 10;
inline constexpr double AKKU_PRO_FAHRT_MIN = 0.55, AKKU_PRO_FAHRT_MAX = 0.7;
inline constexpr double AKKU_MIN = 0.6;        // least charge to leave
inline constexpr double AKKU_REST = 0.05;      // a trip never drains below this
inline constexpr double AKKU_VOLL_AB = 0.99;   // from here on a boat does not charge
inline constexpr double LADEN_PRO_H = 2.0;
inline constexpr double TALER_VOLLADUNG = 10;
inline constexpr double PREIS_FUNK = 50;
inline constexpr int PREIS_MIN = 2, PREIS_MAX = 5;
inline constexpr double PREIS_TAKT_MIN = 0.3, PREIS_TAKT_MAX = 0.8;
inline constexpr double STURM_ALLE_H = 6.0;
inline constexpr double STURM_WARNUNG_H = 0.25;
inline constexpr double STURM_DAUER_H = 0.5;
inline constexpr double FUNK_RUF_REST_H = 0.2;  // a radio boat called home has at most this left
inline constexpr double FUNK_RUF_ANTEIL = 0.7;  // and keeps this share of its catch
inline constexpr int FUNK_RUF_MIN_FANG = 2;
inline constexpr int BOOTE = 3;
inline constexpr int AUFTRAEGE = 3;

// Screen geometry the rules use.
inline constexpr float WASSER_Y = 694, STEG_Y = 548;
inline constexpr std::array<float, BOOTE> BOOT_X{230, 560, 890};
inline constexpr float BOOT_BREITE = 250;
inline constexpr float BOOT_OBEN = 514, BOOT_UNTEN = 714;
inline constexpr float KISTE_X = 1150;

// Pelican and gull, in pixels and real seconds.
inline constexpr engine::Vec2 PELIKAN_START{1360, 260};
inline constexpr engine::Vec2 PELIKAN_ZIEL{1040, 548};
inline constexpr float PELIKAN_TEMPO = 180, PELIKAN_NAH = 8;
inline constexpr double PELIKAN_KLAU_S = 4;
inline constexpr float PELIKAN_KLICK_R = 60, PELIKAN_KLICK_HOEHE = 50;
inline constexpr double PELIKAN_LOHN = 2;
inline constexpr double EREIGNIS_START_S = 70, EREIGNIS_MIN_S = 90, EREIGNIS_MAX_S = 200;
inline constexpr double MOEWE_START_S = 8, MOEWE_MIN_S = 15, MOEWE_MAX_S = 45;
inline constexpr float MOEWE_LINKS = -120, MOEWE_RECHTS = 1400;
inline constexpr float MOEWE_WEG_LINKS = -160, MOEWE_WEG_RECHTS = 1440;
inline constexpr float MOEWE_Y_MIN = 120, MOEWE_Y_MAX = 330;
inline constexpr float MOEWE_TEMPO_MIN = 110, MOEWE_TEMPO_MAX = 170;
inline constexpr float MOEWE_KLICK_R = 50;
inline constexpr double MOEWE_LOHN = 1;
inline constexpr double ANZEIGE_TEMPO = 0.35;  // boats glide out and back per second
}  // namespace hafen

inline constexpr const char* HAFEN_DATEI = "hafen.json";

enum class BootZustand { Hafen, Draussen, Fang };
std::string_view zustand_text(BootZustand z);
// "hafen", "draussen", "fang"; anything else counts as at the jetty.
BootZustand zustand_aus_text(std::string_view s);

struct Boot {
    BootZustand zustand = BootZustand::Hafen;
    double rest_h = 0;   // hours of the trip left; below zero while a storm keeps it out
    int fang = 0;        // crabs aboard, decided at departure
    bool funk = false;   // radio on board
    double akku = 1.0;   // 0..1
    bool laedt = false;  // at its charging post
    double anzeige = 0;  // display value: 1 at sea, 0 at the jetty (not saved)
};

// What one simulation step did.
struct HafenBericht {
    std::array<int, hafen::BOOTE> heim_fang{-1, -1, -1};  // catch of each boat that came home, else -1
    int heim = 0;
    int verloren = 0;
    int gerettet = 0;
    bool warnung = false;
    bool sturm = false;
};

// Totals of the offline catch-up (a fixed record, so the steps allocate nothing).
struct HafenSummen {
    int64_t heim = 0, stuerme = 0, gerettet = 0, verloren = 0;
};

struct Pelikan {
    engine::Vec2 pos;
    bool am_steg = false;
    double gewartet = 0;   // seconds at the jetty
    bool fliegt_weg = false;
};

struct Moewe {
    engine::Vec2 pos;
    float tempo = 0;       // px per second, negative: flying left
    double phase = 0;
};

// A floating text or an announcement for the screen to show.
struct HafenMeldung {
    std::string schluessel;
    std::string text;      // filled in the language of the moment
    engine::Vec2 pos;
    bool ansage = false;   // hint line instead of a floating text
    bool gut = true;       // a gain (else a loss or a warning)
};

class AngelnModell;

class HafenModell {
public:
    explicit HafenModell(uint64_t seed = engine::Random::entropy_seed());
    HafenModell(const HafenModell&) = delete;
    HafenModell& operator=(const HafenModell&) = delete;

    // --- saved state
    std::array<Boot, hafen::BOOTE> boote{};
    int64_t lager = 0;      // crabs in the store; the restaurant lowers it and then saves
    int preis = 3;
    double preis_takt = 0.5;
    double sturm_in_h = 3.0;
    int64_t verkauft = 0;
    int auftrag = 0;
    // The fishing game, owned by the screen. Its record "angeln" goes through it when set;
    // without one the record is kept as read, so nothing of it is lost.
    AngelnModell* angel = nullptr;
    Json angeln = Json::object();

    // --- live state (not saved)
    int auswahl = 0;
    bool auf_markt = false;
    int64_t markt_menge = 0;  // crabs out of the store while an offer waits
    std::optional<Pelikan> pelikan;
    double ereignis_takt = hafen::EREIGNIS_START_S;
    std::optional<Moewe> moewe;
    double moewe_takt = hafen::MOEWE_START_S;
    std::vector<HafenMeldung> meldungen;
    // Set during the catch-up: no texts and no saves from the steps and the bot.
    bool leise = false;
    engine::Random zufall;

    // The district's save (file, then the city); called after every action.
    std::function<void()> bei_speichern;
    // Offers goods on the player market; true when the server took them. Default: the city's
    // online part, refused when there is none.
    std::function<engine::Async<bool>(std::string ware, int64_t menge, double preis)> markt;

    double& muenzen();  // the city's shared balance (one of its own while no city runs)

    // --- weather, read by other districts every frame
    bool _sturm() const { return sturm_in_h <= 0 && sturm_in_h > -hafen::STURM_DAUER_H; }
    bool _warnung() const { return sturm_in_h <= hafen::STURM_WARNUNG_H && sturm_in_h > 0; }

    // --- state
    void _neu();
    void aus_json(const Json& d);
    void nach_json(Json& d) const;

    // --- simulation (hours of game time)
    HafenBericht _simuliere(double stunden);
    void _aufhol_schritt(double stunden, HafenSummen& s);
    // [boats home, storms, boats saved, boats lost, price], as the welcome-back text uses them.
    std::vector<double> summen_liste(const HafenSummen& s) const;
    void _bot();
    // The step and, while the city's bot is hired, its chores (live and catch-up alike).
    HafenBericht schritt(double stunden);

    // --- player actions (false: refused, nothing changed)
    bool rausfahren(int slot);
    bool ausladen(int slot);
    bool laden(int slot);
    bool funk_kaufen(int slot);
    // Starts a sale of the whole store; the answer comes frames later.
    bool verkaufen();
    double ladekosten(int slot) const;
    bool kann_rausfahren(int slot) const;
    bool kann_laden(int slot) const;

    // --- live frame (real seconds)
    void _animiere(double dt);
    void setze_anzeige();  // display values straight to the boats' states (after a catch-up)
    void _live(double dt, double zeit, const HafenBericht& b);
    // A left press no control took: pelican, gull, then the boats.
    bool klick(engine::Vec2 pos);

    // --- tasks and contract values
    bool _auftrag_erfuellt(int nr) const;
    std::optional<int> hilfe_slot() const;
    int karten_pflege() const;
    bool karten_ereignis() const;
    int funk_geraete() const;
    std::vector<std::string> selbsttest();

private:
    Boot& _boot(int slot) { return boote[static_cast<size_t>(slot)]; }
    const Boot& _boot(int slot) const { return boote[static_cast<size_t>(slot)]; }
    double _kasse() const;
    static bool _gueltig(int slot) { return slot >= 0 && slot < hafen::BOOTE; }
    void _melde(std::string_view key, std::initializer_list<Arg> werte, engine::Vec2 pos, bool gut,
                bool ansage = false);
    void _speichern();
    engine::Async<void> _verkaufe(int64_t menge, int p);
    void _pelikan_live(double dt);
    void _moewe_live(double dt, double zeit);

    double muenzen_ohne_stadt_ = 0;
    engine::TaskGroup aufgaben_;  // the sale's coroutine, cancelled with the model
};

}  // namespace sulvan
