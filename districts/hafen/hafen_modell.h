#pragma once
// The harbour's model: three electric crab boats, their trips, batteries and radios, the crab
// store and its drifting price, the storm that the other districts read, the pelican and the
// gull, the tutorial tasks, the bot's chores and the save keys of hafen.json. Plain state and
// operations, no drawing and no widgets, so it runs without a window.
//
// It offers the city its weather (the storm the beach, the apartments, the radio tower, the
// rocket base and the fishing game read) and its crab store (the restaurant's) through the
// frame's neighbour interfaces. The screen draws it and turns clicks into its operations.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/format.h"
#include "core/json_lesen.h"
#include "districts/frame/markt_offen.h"
#include "districts/frame/nachbarn.h"
#include "districts/frame/viertel_modell.h"
#include "engine/clock.h"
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
inline constexpr double AKKU_MIN = 0.6;       // least charge to leave
inline constexpr double AKKU_REST = 0.05;     // a trip never drains below this
inline constexpr double AKKU_VOLL_AB = 0.99;  // from here on a boat does not charge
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
    double gewartet = 0;  // seconds at the jetty
    bool fliegt_weg = false;
};

struct Moewe {
    engine::Vec2 pos;
    float tempo = 0;  // px per second, negative: flying left
    double phase = 0;
};

class AngelnModell;

class HafenModell : public ViertelModell, public Wetter, public Lager {
public:
    explicit HafenModell(uint64_t seed = engine::Random::entropy_seed());
    ~HafenModell() override;

    // --- saved state
    std::array<Boot, hafen::BOOTE> boote{};
    int64_t lager = 0;  // crabs in the store; the restaurant lowers it and then saves
    int preis = 3;
    double preis_takt = 0.5;
    double sturm_in_h = 3.0;
    int64_t verkauft = 0;
    // The fishing game (mit_angeln). Its record "angeln" goes through it when set; without one
    // the record is kept as read, so nothing of it is lost.
    AngelnModell* angel = nullptr;
    // Gives the harbour its fishing game, tied to the harbour's storm and save.
    void mit_angeln(const engine::Clock& uhr);
    Json angeln = Json::object();

    // --- live state (not saved)
    int auswahl = 0;
    bool auf_markt = false;
    // Crabs out of the store on offers still waiting for the market's answer (saved as open
    // offers, never as still in store).
    OffeneMarktAngebote markt_offen{"hafen"};
    std::optional<Pelikan> pelikan;
    double ereignis_takt = hafen::EREIGNIS_START_S;
    std::optional<Moewe> moewe;
    double moewe_takt = hafen::MOEWE_START_S;
    engine::Random zufall;

    // Offers goods on the player market under the offer's id; true when the server took them.
    // And whether the server holds an offer an earlier run sent. Default: the city's online
    // part (refused, no answer, when there is none).
    MarktHaken markt;
    MarktFrage markt_frage;

    // --- weather, read by other districts every frame
    bool _sturm() const override { return sturm_in_h <= 0 && sturm_in_h > -hafen::STURM_DAUER_H; }
    bool _warnung() const override { return sturm_in_h <= hafen::STURM_WARNUNG_H && sturm_in_h > 0; }
    const Wetter* als_wetter() const override { return this; }

    // --- the crab store and the fishing crate, which the restaurant takes from
    Lager* als_lager() override { return this; }
    std::vector<std::string> waren() const override;
    int64_t menge(std::string_view ware) const override;
    int64_t nimm(std::string_view ware, int64_t n) override;
    int64_t lege_zurueck(std::string_view ware, int64_t n) override;

    // --- state
    void _neu() override;
    void aus_json(const Json& d) override;
    void nach_json(Json& d) const override;
    bool hat_daten() const override { return true; }

    // --- simulation (hours of game time)
    void _simuliere(double stunden) override { bericht_ = simuliere_mit_bericht(stunden); }
    HafenBericht simuliere_mit_bericht(double stunden);
    void _vor_aufholen(double /*weg_h*/) override { summen_ = {}; }
    void _aufhol_schritt(double stunden, AufholSummen& /*s*/) override { _aufhol_schritt(stunden, summen_); }
    void _aufhol_schritt(double stunden, HafenSummen& s);
    std::vector<double> _aufhol_summen(const AufholSummen& /*s*/) override;
    // [boats home, storms, boats saved, boats lost, price], as the welcome-back text uses them.
    std::vector<double> summen_liste(const HafenSummen& s) const;
    void _bot() override;
    // The step and, while the city's bot is hired, its chores (live and catch-up alike).
    HafenBericht schritt(double stunden);

    // --- player actions (false: refused, nothing changed)
    bool rausfahren(int slot);
    bool ausladen(int slot);
    bool laden(int slot);
    bool funk_kaufen(int slot);
    // Starts a sale of the whole store; the answer comes frames later.
    bool verkaufen();
    // Settles the offers an earlier run left open (once, after the start): those the server
    // holds count as sold, the others come back into the store.
    void klaere_markt();
    double ladekosten(int slot) const;
    bool kann_rausfahren(int slot) const;
    bool kann_laden(int slot) const;

    // --- live frame (real seconds)
    void _animiere(double dt) override;
    void setze_anzeige();  // display values straight to the boats' states (after a catch-up)
    // Announcements of the last step, the animals and the live events.
    void _live(double dt) override;
    void _live(double dt, double zeit, const HafenBericht& b);
    // A left press no control took: pelican, gull, then the boats.
    bool klick(engine::Vec2 pos);

    // --- tasks and contract values
    bool _auftrag_erfuellt(int nr) const override;
    std::optional<int> hilfe_slot() const;
    int karten_pflege() const;
    bool karten_ereignis() const;
    KartenStatus karten_status() const override { return {karten_pflege(), karten_ereignis()}; }
    int funk_geraete() const override;
    std::vector<std::string> selbsttest() override;

private:
    // The count behind a ware: the crab store, a kind of the fishing crate, or none.
    int64_t* _bestand(std::string_view ware);
    Boot& _boot(int slot) { return boote[static_cast<size_t>(slot)]; }
    const Boot& _boot(int slot) const { return boote[static_cast<size_t>(slot)]; }
    static bool _gueltig(int slot) { return slot >= 0 && slot < hafen::BOOTE; }
    void _melde(std::string_view key, std::initializer_list<Arg> werte, engine::Vec2 pos, bool gut,
                bool ansage = false);
    engine::Async<void> _verkaufe(OffenesMarktAngebot a);
    void _pelikan_live(double dt);
    void _moewe_live(double dt, double zeit);

    std::unique_ptr<AngelnModell> eigene_angel_;
    HafenBericht bericht_{};  // of the last live step, announced by _live
    HafenSummen summen_{};
    engine::TaskGroup aufgaben_;  // the sale's coroutine, cancelled with the model
};

}  // namespace sulvan
