#pragma once
// The ranch's model: hens, cows and cattle around one feed trough, the nest, the feed
// automaton, the store of eggs, milk and beef with its drifting prices, the trip to the market,
// the tutorial tasks, the bot's chores and the own keys of ranch.json. No drawing, no widgets.
//
// It offers the restaurant its store through the frame's Lager interface and the radio tower
// its one radio device (the automaton). The screen draws it and turns clicks into its
// operations, which refuse (false, nothing changed) when their condition fails.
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
#include "districts/frame/markt_offen.h"
#include "districts/frame/nachbarn.h"
#include "districts/frame/viertel_modell.h"
#include "engine/geometry.h"
#include "engine/random.h"
#include "engine/task.h"
#include "online/markt_haken.h"

namespace sulvan {

namespace ranch {

struct PreisListe {
    double huhn, kuh, kalb, automat, futter;
};
inline constexpr PreisListe PREISE{15, 60, 30, 150, 10};

struct Grenzen {
    int huhn, kuh, rind;  // cattle counts calves too
};
inline constexpr Grenzen MAX{6, 3, 2};

inline constexpr double EI_ALLE_MIN = 20;
inline constexpr double MILCH_ALLE_MIN = 30;
inline constexpr double RIND_WACHSEN_MIN = 90;
inline constexpr int RIND_FLEISCH = 5;
inline constexpr int NEST_MAX = 30;

// Share of a full trough one animal eats per hour.
struct Verbrauch {
    double huhn, kuh, rind;
};
inline constexpr Verbrauch FRISST_PRO_H{0.05, 0.15, 0.12};

// The three goods of the store, in the order the market trip and the store line take them.
enum Gut { EI = 0, MILCH = 1, RIND = 2 };
inline constexpr int GUETER = 3;
inline constexpr std::array<std::string_view, GUETER> WAREN{"ei", "milch", "rind"};
// The good of a ware name, -1 for a ware the ranch does not hold.
int gut_von(std::string_view ware);

struct Spanne {
    int min, max;
};
inline constexpr std::array<Spanne, GUETER> PREIS_SPANNE{{{1, 2}, {3, 4}, {6, 9}}};
inline constexpr std::array<int, GUETER> START_PREIS{1, 3, 7};
inline constexpr double PREIS_TAKT_START = 0.4;
inline constexpr double PREIS_TAKT_MIN = 0.3, PREIS_TAKT_MAX = 0.7;

inline constexpr double TROG_LEER_BIS = 0.05;    // the trough picture shows empty from here down
inline constexpr double TROG_KNAPP = 0.15;       // level bar and caption turn red from here down
inline constexpr double TROG_NACHFUELLEN = 0.1;  // the bot refills, the map calls for care
inline constexpr double TROG_FAST_VOLL = 0.95;   // the player's filling refuses from here up
inline constexpr int NEST_PFLEGE_AB = 3;         // eggs that call for the player (and the "!")

// Screen geometry the rules use.
inline constexpr engine::Vec2 NEST{170, 520};
inline constexpr engine::Vec2 TROG{380, 540};
inline constexpr std::array<float, 3> KUH_X{640, 830, 1020};
inline constexpr float KUH_Y = 640;
inline constexpr std::array<float, 2> RIND_X{1000, 1160};
inline constexpr float RIND_Y = 515;

// Hit areas of the clicks.
inline constexpr float NEST_KLICK_R = 75, NEST_KLICK_HOEHE = 40;
inline constexpr float TROG_KLICK_BREITE = 80, TROG_KLICK_OBEN = 70, TROG_KLICK_UNTEN = 20;
inline constexpr float TIER_KLICK_BREITE = 90;
inline constexpr float KUH_KLICK_OBEN = 490, KUH_KLICK_UNTEN = 650;
inline constexpr float RIND_KLICK_OBEN = 385, RIND_KLICK_UNTEN = 525;

// Hens walking on the ground (display only).
inline constexpr float HUHN_START_MIN = 80, HUHN_START_MAX = 420;
inline constexpr float HUHN_ZIEL_MIN = 60, HUHN_ZIEL_MAX = 440;
inline constexpr float HUHN_TEMPO = 40;  // px per second
inline constexpr double HUHN_WARTET_MIN = 1, HUHN_WARTET_MAX = 4;

inline constexpr int AUFTRAEGE = 3;

// Goods sent to the market whose answer has not come: saved under the id they were offered
// with, so the next start can ask the server what became of them.
}  // namespace ranch

struct Huhn {
    double t = ranch::EI_ALLE_MIN;  // minutes until the next egg
    // Display only, not saved: where she stands, where she walks, how long she still stands.
    float x = 0, ziel = 0;
    double pick = 0;
    bool links = false;  // facing left
};

struct Kuh {
    double t = ranch::MILCH_ALLE_MIN;  // minutes until she can be milked again
    bool bereit = false;
};

struct Rind {
    double wachs = 0;  // 0 a new calf, 1 grown (ready for the butcher)
};

// What one simulation step did; the catch-up adds these up for the welcome-back window.
struct RanchBericht {
    int eier = 0;           // laid into the nest
    int kuehe_bereit = 0;   // cows that became ready to milk
    int gewachsen = 0;      // calves grown up
    int nachgefuellt = 0;   // refills by the automaton
    double hunger_min = 0;  // minutes the animals stood at an empty trough
};

// Where the welcome-back totals sit in the frame's record.
enum RanchSumme { S_EIER = 0, S_KUEHE = 1, S_GEWACHSEN = 2, S_NACHGEFUELLT = 3, S_HUNGER_MIN = 4 };

class RanchModell : public ViertelModell, public Lager {
public:
    explicit RanchModell(uint64_t seed = engine::Random::entropy_seed());
    ~RanchModell() override;

    // --- saved state
    std::vector<Huhn> huehner;
    std::vector<Kuh> kuehe;
    std::vector<Rind> rinder;
    int eier_im_nest = 0;
    double futter = 0;
    bool automat = false;
    std::array<int64_t, ranch::GUETER> lager{};
    std::array<int, ranch::GUETER> preis = ranch::START_PREIS;
    int64_t verkauft = 0;
    OffeneMarktAngebote markt_offen{"ranch"};  // goods out on offers still waiting for an answer

    // --- live state (not saved)
    double preis_takt = ranch::PREIS_TAKT_START;
    bool auf_markt = false;  // a trip of this run waits for the market
    engine::Random zufall;

    // The market hooks. Default: the city's online part (an offer is refused and a question
    // has no answer when there is none).
    MarktHaken markt;
    MarktFrage markt_frage;
    // Where the bot's chores are reported. Default: the city's ledger.
    std::function<void(std::string_view was, int64_t n)> bot_bericht;

    // --- the store, which the restaurant takes from
    Lager* als_lager() override { return this; }
    std::vector<std::string> waren() const override;
    int64_t menge(std::string_view ware) const override;
    int64_t nimm(std::string_view ware, int64_t n) override;
    int64_t lege_zurueck(std::string_view ware, int64_t n) override;

    // --- state and save
    void _neu() override;
    void aus_json(const Json& d) override;
    void nach_json(Json& d) const override;
    bool hat_daten() const override { return !huehner.empty() || !kuehe.empty(); }

    // --- simulation (hours of game time)
    void _simuliere(double stunden) override { simuliere_mit_bericht(stunden); }
    RanchBericht simuliere_mit_bericht(double stunden);
    void _aufhol_schritt(double stunden, AufholSummen& s) override;
    // [eggs laid, cows ready, calves grown, refills, hungry minutes]
    std::vector<double> _aufhol_summen(const AufholSummen& s) override;
    void _bot() override;
    bool _auftrag_erfuellt(int nr) const override;

    // --- player actions (false: refused, nothing changed); each saves
    bool sammle_eier();
    bool fuettere();
    bool melke(int kuh);
    bool zum_metzger(int rind);
    bool kaufe(std::string_view art);  // "huhn", "kuh", "kalb", "automat"
    bool kann_kaufen(std::string_view art) const;
    // Takes the whole store to the market, good by good; the answers come frames later.
    bool zum_markt();
    bool kann_zum_markt() const { return !auf_markt && lager_wert() > 0; }
    // Asks the market, once per run, about the offers an earlier run left open: known ones stand
    // on the market (their money comes through it), unknown ones come back into the store.
    void klaere_markt();
    // A left press no control took: nest, trough, cows, cattle, in this order.
    bool klick(engine::Vec2 pos);

    // --- what the screen and the map read
    int64_t lager_wert() const;      // the store at its prices
    double verbrauch_pro_h() const;  // share of a trough eaten per hour
    bool hungrig() const { return futter <= 0; }
    static bool ausgewachsen(const Rind& r) { return r.wachs >= 1.0; }
    KartenStatus karten_status() const override;
    int funk_geraete() const override { return automat ? 1 : 0; }
    std::vector<std::string> selbsttest() override;

    // A new hen at a random place, her first egg 10 to 20 minutes away.
    Huhn neues_huhn();
    // The hens walk and peck (display only; the screen calls it while it is shown and running).
    void bewege_huehner(double dt);

private:
    void _melde(std::string_view key, std::initializer_list<Arg> werte, engine::Vec2 pos);
    void _setze_huhn_ort(Huhn& h);
    void _fuelle_trog();
    bool _automat_fuellt();
    engine::Async<void> _fahre_zum_markt();

    engine::TaskGroup aufgaben_;  // the market trip, cancelled with the model
};

}  // namespace sulvan
