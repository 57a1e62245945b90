#pragma once
// The orange grove's model: five tree places, growth from sapling to ripe tree, water and the
// irrigation, oranges that rot when left too long, the parrot, the orange store with its
// drifting price and its sale, the tutorial, the bot's chores and the keys of hain.json. Plain
// state and operations, no drawing, so it runs without a window; the frame drives it.
//
// The restaurant takes oranges through the Lager interface (als_lager). A sale leaves the store
// at the press; while the market answers, the oranges wait in `markt_offen` under an id of their
// own, which is saved, so a game closed in that moment settles them with the server at its next
// start (klaere_markt) instead of keeping them twice.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/format.h"
#include "districts/frame/markt_offen.h"
#include "districts/frame/viertel_modell.h"
#include "engine/random.h"
#include "engine/task.h"
#include "online/markt_haken.h"

namespace sulvan {

namespace hain {
inline constexpr int FRUECHTE = 8;
inline constexpr double DURST_PRO_H = 0.12;
inline constexpr double DURSTIG = 0.2;
inline constexpr double FAUL_AB_H = 8.0;
inline constexpr double PREIS_SETZLING = 10;
inline constexpr double PREIS_BEWAESSERUNG = 120;
inline constexpr int PREIS_MIN = 1, PREIS_MAX = 4;  // the price's span
inline constexpr int PREIS_START = 3;
inline constexpr double PREIS_TAKT_START = 0.5;
inline constexpr double PREIS_TAKT_MIN = 0.3, PREIS_TAKT_MAX = 0.8;
inline constexpr double MAX_WEG_H = 24.0 * 14.0;
inline constexpr double WASSER_NEU = 0.8;  // a tree made for a stage
inline constexpr double DAUER_FAKTOR_MIN = 0.8, DAUER_FAKTOR_MAX = 1.2;
inline constexpr double GIESSEN_UNTER = 0.95;  // a click waters a tree below this
inline constexpr double BOT_GIESST_UNTER = 0.3;
inline constexpr int PLAETZE = 5;
inline constexpr int AUFTRAEGE = 3;

// Screen geometry the rules use.
inline constexpr float BODEN_Y = 612;
inline constexpr std::array<float, PLAETZE> PLATZ_X{120, 335, 550, 765, 980};
inline constexpr float BAUM_HOEHE = 262;
inline constexpr float KRONE_ANTEIL = 0.62f;
inline constexpr float PLATZ_HALB = 100;  // a place's click area, left and right
inline constexpr float PLATZ_OBEN = 350, PLATZ_UNTEN = 632;
inline constexpr float KISTE_X = 1150;

// The parrot and the animations, in pixels and real seconds.
inline constexpr engine::Vec2 PAPAGEI_START{-60, 180};
inline constexpr float PAPAGEI_TEMPO = 160, PAPAGEI_NAH = 8;
inline constexpr engine::Vec2 PAPAGEI_VERSATZ{20, -20};  // from the crown point
inline constexpr double PAPAGEI_KLAU_S = 4;
inline constexpr float PAPAGEI_KLICK_R = 40;
inline constexpr double PAPAGEI_LOHN = 2;
inline constexpr double EREIGNIS_START_S = 60, EREIGNIS_MIN_S = 90, EREIGNIS_MAX_S = 220;
inline constexpr double FLUG_TEMPO = 1.4;  // share of the arc per second
inline constexpr double FLUG_ABSTAND_S = 0.08;
inline constexpr double SPRITZER_S = 0.8;
}  // namespace hain

inline constexpr const char* HAIN_DATEI = "hain.json";

enum class Stufe { Leer, Setzling, Jung, Bluete, Reif, Blatt };
std::string_view stufe_text(Stufe s);
// Known names only; anything else is an empty place.
Stufe stufe_aus_text(std::string_view s);
// Hours a tree spends in a growing stage (0 for an empty place and a ripe tree).
double dauer_h(Stufe s);
// The stage that follows a growing one (an empty place and a ripe tree stay as they are).
Stufe naechste(Stufe s);

struct Baum {
    Stufe stufe = Stufe::Leer;
    double rest_h = 0;  // hours left in a growing stage
    double wasser = 0;  // 0..1
    int fruechte = 0;   // oranges, only while ripe
    double reif_h = 0;  // hours ripe, less one for every rotted orange

    bool leer() const { return stufe == Stufe::Leer; }
    bool durstig() const { return !leer() && wasser < hain::DURSTIG; }
    bool erntereif() const { return stufe == Stufe::Reif && fruechte > 0; }
};

// What one simulation step did.
struct HainBericht {
    int gereift = 0;
    int verfault = 0;
};

struct Papagei {
    engine::Vec2 pos = hain::PAPAGEI_START;
    int ziel = 0;  // place of its tree
    bool angekommen = false;
    double gewartet = 0;  // seconds at the tree
    bool fliegt_weg = false;
};

// An orange on its way from a tree to the crate.
struct FliegendeOrange {
    engine::Vec2 von;
    double t = 0;  // 0..1 along the arc; below 0 it waits for its turn
};

struct Spritzer {
    engine::Vec2 pos;
    double rest = hain::SPRITZER_S;
};

class HainModell : public ViertelModell, public Lager {
public:
    explicit HainModell(uint64_t seed = engine::Random::entropy_seed());
    HainModell(const HainModell&) = delete;
    HainModell& operator=(const HainModell&) = delete;

    // --- saved state
    std::array<Baum, hain::PLAETZE> baeume{};
    int64_t lager = 0;  // oranges in the store
    int preis = hain::PREIS_START;
    double preis_takt = hain::PREIS_TAKT_START;
    bool bewaesserung = false;
    int64_t verkauft = 0;
    OffeneMarktAngebote markt_offen{"hain"};  // oranges out on offers still waiting for an answer

    // --- live state (not saved)
    int auswahl = -1;
    bool auf_markt = false;
    std::optional<Papagei> papagei;
    double ereignis_takt = hain::EREIGNIS_START_S;
    std::vector<FliegendeOrange> fliegend;
    std::vector<Spritzer> spritzer;
    engine::Random zufall;

    // The market the sale goes to (default: the city's).
    MarktHaken markt;
    MarktFrage markt_frage;

    // --- state and save
    void _neu() override;
    void aus_json(const Json& d) override;
    void nach_json(Json& d) const override;
    bool hat_daten() const override;
    // A tree made for a stage: its duration times a random factor, water 0.8, full if ripe.
    Baum _baum(Stufe s);

    // --- simulation (hours of game time)
    void _simuliere(double stunden) override;
    HainBericht _schritt(double stunden);
    void _aufhol_schritt(double stunden, AufholSummen& s) override;
    // [trees ripened, oranges rotted, trees thirsty now, price], as the welcome-back text uses them.
    std::vector<double> _aufhol_summen(const AufholSummen& s) override;
    void _bot() override;

    // --- player actions (false: refused, nothing changed)
    // A left press no control took: the parrot, then a place (select, harvest or water).
    bool klick(engine::Vec2 pos);
    bool ernten(int platz);
    bool giessen(int platz);
    bool kann_pflanzen() const;
    bool pflanzen();
    bool bewaesserung_kaufen();
    bool kann_verkaufen() const { return lager > 0 && !auf_markt; }
    // Starts a sale of the whole store; the answer comes frames later.
    bool verkaufen();
    // Asks the server about offers whose answer never came; run once at the start.
    void klaere_markt();

    // --- live frame (real seconds)
    void _animiere(double dt) override;
    void _live(double dt) override;

    // --- tasks and contract values
    bool _auftrag_erfuellt(int nr) const override;
    // Where the tutorial's arrow points (its tip), none for a task without a target.
    std::optional<engine::Vec2> hilfe_ziel() const;
    KartenStatus karten_status() const override;
    int funk_geraete() const override;
    std::vector<std::string> selbsttest() override;
    Lager* als_lager() override { return this; }

    // --- the store as the restaurant sees it
    std::vector<std::string> waren() const override { return {"orange"}; }
    int64_t menge(std::string_view ware) const override;
    int64_t nimm(std::string_view ware, int64_t n) override;
    int64_t lege_zurueck(std::string_view ware, int64_t n) override;

    // --- geometry shared with the screen
    static engine::Vec2 krone(int platz);
    static float hoehe(Stufe s);  // drawn height of a tree in that stage
    int durstige() const;

private:
    Baum& _platz(int i) { return baeume[static_cast<size_t>(i)]; }
    const Baum& _platz(int i) const { return baeume[static_cast<size_t>(i)]; }
    static bool _gueltig(int i) { return i >= 0 && i < hain::PLAETZE; }
    void _melde(std::string_view key, std::initializer_list<Arg> werte, engine::Vec2 pos, bool gut,
                bool ansage = false) const;
    engine::Async<void> _verkaufe(OffenesMarktAngebot a);
    void _papagei_live(double dt);
    void _papagei_kommt();

    engine::TaskGroup aufgaben_;  // sale and settling coroutines, cancelled with the model
};

}  // namespace sulvan
